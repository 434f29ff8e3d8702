// Who the player is and when they came: the device, the country, the logins and the A/B group.

#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "data/StoredTime.h"
#include "net/NetRequests.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

constexpr const char* KEY_DEVICE_ID = "Device";
constexpr const char* kCountryKey = "CountryCode";
// The two start keys differ. This one is rewritten at every start as text, while the next changes
// only when a start counts as a login and holds a UTC time in binary form.
constexpr const char* kLastStartKey = "LastLoginDateTime";
constexpr const char* kLastCountedStartKey = "LastLoginTime";
constexpr const char* kLoginCountKey = "DailyLoginCount";
constexpr const char* kSessionStartKey = "SessionStartDateTime";
constexpr const char* kSessionEndKey = "SessionEndDateTime";
constexpr const char* kDailyBonusKey = "LastDailyBonus";
constexpr const char* kReviewKey = "LastReview";
constexpr const char* kLobbyGroupKey = "AbTestType";
constexpr const char* k2x2GroupKey = "AbTestType_2X2";
constexpr const char* kNewLobbyPlayerKey = "NewLobbyPlayer";
constexpr const char* kNewLobbyPopupKey = "NewLobbyPopUp";
constexpr const char* kLobbySwitchCountKey = "SwichUICnt";

std::optional<DateTime> TimeOf(const PrefSpace& prefs, const char* key) {
  return StoredTime::Parse(prefs.GetString(key));
}

// The clock is read once and the same moment is both stored and returned, so a field set from the
// result agrees with the preferences.
DateTime StoreNow(PrefSpace& prefs, const char* key) {
  const DateTime now = Clock::Now();
  prefs.SetString(key, StoredTime::ToText(now));
  return now;
}

// The test's name decides the key. A name that matches neither stores nothing.
void StoreGroup(const std::string& testName, const std::string& group) {
  if (testName == "UI/UX") Prefs::Plain().SetString(kLobbyGroupKey, group);
  if (testName == "2X2") Prefs::Plain().SetString(k2x2GroupKey, group);
}

}  // namespace

// Looks in memory, then in the preferences, and only then makes an id from the device's own id and
// the UTC seconds. It is stored at once, since an id made at another second would differ and later
// runs must find the same one.
std::string PlayerDataManager::GetDeviceID() {
  if (deviceID.empty()) deviceID = Prefs::Plain().GetString(KEY_DEVICE_ID);
  if (deviceID.empty()) {
    deviceID = fmt::format("{}-{}", Application::DeviceId(), Clock::UtcNow().UnixSeconds());
    Prefs::Plain().SetString(KEY_DEVICE_ID, deviceID);
  }
  return deviceID;
}

void PlayerDataManager::LoadCountryCode() {
  countryCode = Prefs::Protected().GetString(kCountryKey);
  // The look-up runs on while loading continues, so countryCode stays empty until an answer comes.
  // After a failure nothing is stored, and the next start asks again.
  if (countryCode.empty()) StartRoutine(LookUpCountry());
}

Routine PlayerDataManager::LookUpCountry() {
  const std::string key = Codec::UrlEncode(Settings::Text("geoIp.key"));
  const HttpTransfer lookup =
      Http::Send(HttpRequest::Get(Settings::Text("geoIp.host") + "json/?fields=49155&key=" + key));
  co_await lookup;
  const HttpResponse& response = lookup.Response();
  if (!response.Ok()) {
    // The error may quote the address, key and all.
    Log::Error(key.empty() ? response.error : Strings::Replace(response.error, key, "***"));
  } else if (const auto location = Json::Parse<LocationData>(response.body)) {
    countryCode = location->countryCode;
    Prefs::Protected().SetString(kCountryKey, countryCode);
  }
}

// The absence of an earlier start time is what marks a first install. The old time must be read
// before the present one overwrites it, so lastLoginDateTime holds the previous start, not this
// one.
void PlayerDataManager::LoadLastLoginDateTime() {
  const auto lastStart = TimeOf(Prefs::Plain(), kLastStartKey);
  IsFirstAppInstall = !lastStart;
  if (lastStart) IsFirstSession = false;
  lastLoginDateTime = lastStart.value_or(Clock::Now());
  StoreNow(Prefs::Plain(), kLastStartKey);
}

void PlayerDataManager::LoadLoginTime() {
  PrefSpace& prefs = Prefs::Protected();
  DailyLoginCount = prefs.GetInt(kLoginCountKey);
  const DateTime lastCounted = StoredTime::FromBinaryUtc(prefs.GetLong(kLastCountedStartKey));
  // A start counted on Monday at 10:00 makes one on Tuesday at 09:00 return here, while one at
  // 11:00 counts. The mark moves only with a counted start. If every start moved it, a player who
  // opens the game every few hours would never reach 24 hours. UTC keeps a change of time zone
  // from altering the span.
  if (Clock::UtcNow() < lastCounted.AddDays(1)) return;
  prefs.SetInt(kLoginCountKey, ++DailyLoginCount);
  prefs.SetLong(kLastCountedStartKey, StoredTime::ToBinaryUtc(Clock::UtcNow()));
}

void PlayerDataManager::SetSessionStartDateTimeString() { StoreNow(Prefs::Plain(), kSessionStartKey); }

void PlayerDataManager::SetSessionEndDateTimeString() { StoreNow(Prefs::Plain(), kSessionEndKey); }

std::string PlayerDataManager::GetSessionStartDateTimeString() const {
  return Prefs::Plain().GetString(kSessionStartKey);
}

std::string PlayerDataManager::GetSessionEndDateTimeString() const { return Prefs::Plain().GetString(kSessionEndKey); }

void PlayerDataManager::LoadLastDailyBonusDate() {
  // Without a readable time the last bonus is taken to be a day old, so a player who never had one
  // is not treated as having just received it.
  lastRecvDailyBonusDateTime = TimeOf(Prefs::Protected(), kDailyBonusKey).value_or(Clock::Now().AddDays(-1));
}

void PlayerDataManager::SetDailyBonusReceived() {
  lastRecvDailyBonusDateTime = StoreNow(Prefs::Protected(), kDailyBonusKey);
  needsServerSync = true;
}

// Loads the time of the last review. When none can be read, the present is stored as if a review
// had just been given, so the wait for the next one runs from the first start.
void PlayerDataManager::LoadFirstInstallDate() {
  if (const auto lastReview = TimeOf(Prefs::Protected(), kReviewKey)) {
    lastReviewDateTime = *lastReview;
  } else {
    SetReviewReceived();
  }
}

void PlayerDataManager::SetReviewReceived() { lastReviewDateTime = StoreNow(Prefs::Protected(), kReviewKey); }

// Whoever first met the new lobby always gets it. Older players keep their choice.
void PlayerDataManager::LoadUserType() {
  // IsFirstAppInstall holds only during the first run, and the stored flag carries the answer into
  // later ones. It has to be read before FirstNewLobbyPlayer overwrites it below.
  const bool isNew = IsFirstAppInstall || GetNewLobbyPlayer();
  const std::string chosen = GetAbTest_Type();
  FirstNewLobbyPlayer(isNew);
  if (isNew) {
    adtest_type = "b";
  } else {
    // An older player with "b" stored keeps "b", and one with nothing stored gets "a".
    // SaveNewLobby then stores the outcome, so the next start finds a choice.
    adtest_type = chosen.empty() ? "a" : chosen;
  }
  SaveNewLobby();
}

void PlayerDataManager::SaveNewLobby() { Prefs::Plain().SetString(kLobbyGroupKey, adtest_type); }

std::string PlayerDataManager::GetAbTest_Type() const { return Prefs::Plain().GetString(kLobbyGroupKey); }

void PlayerDataManager::FirstNewLobbyPlayer(bool isNew) { Prefs::Protected().SetBool(kNewLobbyPlayerKey, isNew); }

bool PlayerDataManager::GetNewLobbyPlayer() const { return Prefs::Protected().GetBool(kNewLobbyPlayerKey); }

void PlayerDataManager::NewLobbyPopup(bool isOpen) { Prefs::Protected().SetBool(kNewLobbyPopupKey, isOpen); }

bool PlayerDataManager::GetNewLobbyPopup() const { return Prefs::Protected().GetBool(kNewLobbyPopupKey); }

void PlayerDataManager::SetSwichUICnt() { Prefs::Protected().SetInt(kLobbySwitchCountKey, GetSwichUICnt() + 1); }

int PlayerDataManager::GetSwichUICnt() const { return Prefs::Protected().GetInt(kLobbySwitchCountKey); }

// The test is over, and both groups have the 2x2 match.
bool PlayerDataManager::Get2X2AB_Test() {
  // Fills in group "a" only where none is stored, and a group given earlier stays. The answer does
  // not depend on it.
  if (Prefs::Plain().GetString(k2x2GroupKey).empty()) Prefs::Plain().SetString(k2x2GroupKey, "a");
  return true;
}

void PlayerDataManager::SaveAbTest_Type() {
  // The request is sent only when the server table has ABTEST_ON at 1. The answer arrives later in
  // callBackAbTest.
  if (ServerDataTable::Instance().ABTEST_ON == 1) NetRequestAbTest::Request({this, &PlayerDataManager::callBackAbTest});
}

void PlayerDataManager::callBackAbTest(const ResPacketAbTest* res) {
  // Without a usable answer the player is stored in group "a" of the test named by the server
  // table. The type in memory stays as it was, and no event is sent.
  if (!res || res->IsError()) return StoreGroup(ServerDataTable::Instance().ABTEST_NAME, "a");
  const PacketDataABTestInfo& info = res->m_ABTEST_INFO.abtest_info;
  // Must be set before SaveAbTest, which takes the group from this field and only the test's name
  // from its argument.
  adtest_type = info.abtest_type;
  AppEventManager::Instance().SendAppEvenABTest(adtest_type);
  SaveAbTest(info.abtest_name);
}

void PlayerDataManager::SaveAbTest(const std::string& name) { StoreGroup(name, adtest_type); }

}  // namespace Fizzgrove
