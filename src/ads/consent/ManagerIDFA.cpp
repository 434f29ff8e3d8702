/*
 * Holds one manager for the game's lifetime and lets ShowIDFA either answer its caller at once or
 * keep the callback for later. Awake wires the prompt, then loads its texts and puts them on the
 * widgets. ReqCheckGameServer fetches the status that ShowIDFA reads, so an answer counts only for
 * calls made after it has arrived.
 */
#include "ads/consent/ManagerIDFA.h"

#include "analytics/AttributionManager.h"

namespace Fizzgrove {
namespace {

// Both Chinese and ChineseSimplified read CN_S, and a language without a case here reads the US
// column.
const char* ColumnFor(Language language) {
  switch (language) {
    case Language::Chinese:
    case Language::ChineseSimplified: return "CN_S";
    case Language::ChineseTraditional: return "CN_T";
    case Language::German: return "DE";
    case Language::Japanese: return "JP";
    case Language::Korean: return "KR";
    default: return "US";
  }
}

}  // namespace

void ManagerIDFA::Configure(const Properties& properties) {
  properties.Read("useServerCheck", useServerCheck);
  properties.Read("useAutoPopup", useAutoPopup);
  properties.Read("stuidoID", stuidoID);
  properties.Read("projectID", projectID);
  properties.Read("langType", langType);
}

void ManagerIDFA::Awake() {
  instance = this;
  Scenes::KeepAcrossScenes(object());
  popup = Require("Prompt");
  OnClick("GoSetting", {this, &ManagerIDFA::MoveSetting});
  OnClick("Cancel", {this, &ManagerIDFA::ClosePopup});
  // The import comes first: RefreshTextUI looks its texts up in localizedDic, and with an empty
  // one the widgets would show bare keys such as "txtTitle".
  ImportLocalizedJson();
  RefreshTextUI();
}

void ManagerIDFA::ShowIDFA(engine::Action<bool> callBackResult) {
  // IsIos14 tests instance first, so the later uses of instance in this condition never meet a
  // null. Without an answer, or with status 0, the caller hears true inside this call.
  if (IsIos14() && instance->resIdfa && instance->resIdfa->status != 0) {
    instance->OnCallBackResult = std::move(callBackResult);
    return;
  }
  if (instance && !instance->isIos14) AttributionManager::InitAttribution_Dev();
  callBackResult(true);
}

void ManagerIDFA::ShowPopup() {
  if (instance) instance->popup->SetActive(true);
}

void ManagerIDFA::MoveSetting() { Application::OpenUrl("app-settings:root=NOTIFICATIONS_ID"); }

Routine ManagerIDFA::ReqCheckGameServer() {
  // The old answer goes before the request starts. A failed request therefore leaves resIdfa
  // empty, which ShowIDFA treats as no reason to wait.
  resIdfa.reset();
  const HttpFields form = {{"studio_id", stuidoID}, {"app_key", projectID}};
  const HttpTransfer request = Http::Send(HttpRequest::Post(Settings::Text("tracking.statusUrl"), form));
  co_await request;
  if (request.Response().Ok()) resIdfa = Json::Parse<ResIDFA>(request.Response().body);
}

void ManagerIDFA::ImportLocalizedJson() {
  using LocalizedList = std::map<std::string, std::vector<Localized>>;
  // A missing resource or an unreadable list ends as an empty map, and the loop then adds nothing.
  auto lists = Json::Parse<LocalizedList>(Resources::LoadText("IDFA_Localized").value_or("")).value_or(LocalizedList());
  // When two entries share an IndexName, try_emplace keeps the first.
  for (Localized& entry : lists["localizedTemp"]) localizedDic.try_emplace(entry["IndexName"], entry);
}

void ManagerIDFA::RefreshTextUI() {
  const std::pair<const char*, const char*> texts[] = {{"Cancel/Label", "txtCancel"},
                                                       {"Title", "txtTitle"},
                                                       {"Description", "txtDesc"},
                                                       {"GoSetting/Label", "txtGoSetting"}};
  for (const auto& [widget, key] : texts) Require<Text>(widget)->SetText(GetIdfaLocalText(key));
}

std::string ManagerIDFA::GetIdfaLocalText(const std::string& key) const {
  if (!localizedDic.contains(key)) return key;
  const Localized& texts = localizedDic.at(key);
  const auto text = texts.find(ColumnFor(langType));
  // A known key without a text in the chosen column gives an empty string; it falls back neither
  // to the US column nor to the key.
  return text == texts.end() ? "" : text->second;
}

}  // namespace Fizzgrove
