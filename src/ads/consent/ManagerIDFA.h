#pragma once

#include <map>
#include <optional>
#include <string>

#include "frame/Prelude.h"
#include "frame/texts/Language.h"
#include "net/WireRecord.h"

namespace Fizzgrove {

// The prompt that explains the tracking permission on the phones that ask for one. This build never needs it, so
// ShowIDFA lets the game go on at once. Attributes: useServerCheck, useAutoPopup, stuidoID, projectID,
// langType.
class ManagerIDFA : public Behaviour {
 public:
  // Only the status decides. The app name is not read, so a long one is cut rather than refused: it does not let the
  // game go on while the server holds it.
  struct ResIDFA {
    int id = 0;
    std::string app_name;
    int status = 0;  // Not 0: the prompt must be answered first.

    WIRE_CHECKED("tracking status", WIRE_NUMBER(id, kAsSent), WIRE_CUT_TEXT(app_name, kMostNameBytes),
                 WIRE_NUMBER(status, kAsSent))
  };

  // Answers whether the game may go on.
  static void ShowIDFA(engine::Action<bool> callBackResult);
  static bool IsIos14() { return instance && instance->isIos14; }
  static bool CheckVersionIOS14() { return false; }
  static void ShowPopup();

  void ClosePopup() { popup->SetActive(false); }
  void MoveSetting();
  void SendCallBack(bool rst) { OnCallBackResult(rst); }
  void RequestAuthorization() {}
  void Action() {}
  Routine ReqCheckGameServer();
  void ImportLocalizedJson();
  void RefreshTextUI();
  // An unknown key gives itself.
  std::string GetIdfaLocalText(const std::string& key) const;

  void Configure(const Properties& properties) override;
  void Awake() override;

  static inline Ref<ManagerIDFA> instance;
  bool useServerCheck = true;  // These two are for the phones that ask; this build reads neither.
  bool useAutoPopup = true;
  std::string stuidoID = "qv";
  std::string projectID = Settings::Text("tracking.projectId");
  Language langType = Language::English;
  bool isIos14 = false;
  std::optional<ResIDFA> resIdfa;

 private:
  // One key's texts, by the resource's column names.
  using Localized = std::map<std::string, std::string>;

  Ref<SceneObject> popup;
  engine::Action<bool> OnCallBackResult;
  std::map<std::string, Localized> localizedDic;
};

}  // namespace Fizzgrove
