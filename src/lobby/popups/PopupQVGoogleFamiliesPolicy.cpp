#include "lobby/popups/PopupQVGoogleFamiliesPolicy.h"

#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "frame/texts/LocalizingStringManager.h"
#include "frame/texts/TextTable.h"
#include "net/WireRecord.h"

namespace Morvane::QV {

using namespace Fizzgrove;

namespace {

constexpr std::string_view kAgeKey = "VGFP_Ages";
constexpr std::string_view kYearKey = "VGFP_InputtedYear";
// Older than anyone has lived, and far from the top of an int once the years since the answer are added.
constexpr int kMostAge = 150;
// The years that a date can be written in; one outside them counts as the present year, as a missing one does.
constexpr engine::Bounds<int> kYearRange{1, 9999};

struct POPUP_SHOWN_STATUS {
  enum Order { kAsk = 1, kShutDown = 2, kAskAfterFirstRun = 3 };

  int popup_on_android = 0;
  int popup_on_ios = 0;
  std::string string_en, string_kr;

  // The two texts are not shown (the question's own come from the game's text table), so they are cut rather than
  // refused: a long one does not keep the question from being asked.
  WIRE_CHECKED("age gate status", WIRE_NUMBER(popup_on_android, kAsSent), WIRE_NUMBER(popup_on_ios, kAsSent),
               WIRE_CUT_TEXT(string_en, kMostProseBytes), WIRE_CUT_TEXT(string_kr, kMostProseBytes))
};

// The game's fonts have no Arabic or Thai letters, and a question in English is better than a row of boxes.
Language ReadableLanguage() {
  const Language language = LocalizingStringManager::Instance().SystemLanguage;
  return language == Language::Arabic || language == Language::Thai ? Language::English : language;
}

HttpTransfer RequestStatus() {
  return Http::Send(HttpRequest::Post(
      Settings::Text("ageGate.host") + "common/gg_family",
      {{"studio_id", Settings::Text("ageGate.studioId", "qv")}, {"app_id", Settings::Text("ageGate.projectId", "0")}}));
}

}  // namespace

void PopupQVGoogleFamiliesPolicy::Awake() {
  Scenes::KeepAcrossScenes(object());
  ObjView = Require("View");
  ButtonAccept = Require<Button>("Accept");
  OnClick("Accept", {this, &PopupQVGoogleFamiliesPolicy::OnPressAccept});
  OnClick("PrivacyPolicy", &PopupQVGoogleFamiliesPolicy::OnPressOutLinkPP);
  OnClick("TermsOfService", &PopupQVGoogleFamiliesPolicy::OnPressOutLinkTS);
  Require<InputField>("Age")->onValueChanged.Add({this, &PopupQVGoogleFamiliesPolicy::OnInputAgeChanged});
}

void PopupQVGoogleFamiliesPolicy::Start() {
  ObjView->SetActive(false);
  age = engine::Bounded("preferences", kAgeKey, Prefs::Plain().GetInt(kAgeKey), {0, kMostAge});
  const bool answered = age != 0;
  const int year = Clock::Now().Year();
  const int storedYear =
      engine::BoundedOr("preferences", kYearKey, Prefs::Plain().GetInt(kYearKey, year), kYearRange, year);
  if (answered) age += std::max(0, year - storedYear);
  StartRoutine(CheckServer(answered));
}

Routine PopupQVGoogleFamiliesPolicy::CheckServer(bool valueCheckOnly) {
  const HttpTransfer transfer = RequestStatus();
  co_await transfer;
  const HttpResponse& reply = transfer.Response();
  if (!reply.body.empty()) Log::Info(reply.body);
  if (const auto status = reply.Ok() ? Json::Parse<POPUP_SHOWN_STATUS>(reply.body) : std::nullopt) {
    using enum POPUP_SHOWN_STATUS::Order;
    const int order = status->popup_on_android;
    ShowPopup = order == kAsk || (order == kAskAfterFirstRun && !PlayerDataManager::Instance().IsFirstAppInstall);
    ShutDown = order == kShutDown;
  }
  if (ShowPopup && !valueCheckOnly) {
    Ask();
  } else {
    OnPressAccept();
  }
}

void PopupQVGoogleFamiliesPolicy::Ask() {
  ObjView->SetActive(true);
  AppEventManager::Instance().SendAppEventAgeGateStart();
  for (const auto& text : ObjView->GetAllInChildren<Text>(true)) LocalizingStringManager::Instance().SetFont(text);
  TextTable texts;
  texts.Load(TextTable::kAgeGate, ReadableLanguage());
  for (const auto& [widget, key] :
       {std::pair{"Question", "TITLE"}, {"Reason", "DESC"}, {"Accept/Label", "PP_BUTTON_NAME"}}) {
    if (const std::string* text = texts.Find(key)) Require<Text>(widget)->SetText(*text);
  }
  ButtonAccept->SetInteractable(false);
  Require<InputField>("Age")->Focus();
}

void PopupQVGoogleFamiliesPolicy::OnInputAgeChanged(const std::string& text) {
  age = Strings::ToInt(text).value_or(0);
  ButtonAccept->SetInteractable(age > 0);
}

void PopupQVGoogleFamiliesPolicy::OnPressAccept() {
  if (ShowPopup) {
    Prefs::Plain().SetInt(kAgeKey, age);
    Prefs::Plain().SetInt(kYearKey, Clock::Now().Year());
    AppEventManager::Instance().SendAppEventAgeGateResponse(age);
  }
  acceptEvent();
  Destroy(object());
}

void PopupQVGoogleFamiliesPolicy::OnPressOutLinkPP() { Application::OpenUrl(Settings::Text("ageGate.privacyUrl")); }

void PopupQVGoogleFamiliesPolicy::OnPressOutLinkTS() { Application::OpenUrl(Settings::Text("ageGate.termsUrl")); }

}  // namespace Morvane::QV
