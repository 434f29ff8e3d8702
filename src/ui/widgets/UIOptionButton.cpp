/*
 * On a press, cancels the booster if there is a game that allows it, then opens the settings popup
 * in the configured form.
 */
#include "ui/widgets/UIOptionButton.h"

#include "lobby/popups/PopupSetting.h"
#include "play/GameMain.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

void UIOptionButton::Awake() {
  object()->GetInChildren<Button>(true)->onClick.Add({this, &UIOptionButton::OnPressMainButton});
}

void UIOptionButton::OnPressMainButton() {
  if (GameMain::main && GameMain::main->CanIWait()) UIManager::Instance().CancelBooster();
  // Open may yield nothing, in which case the press ends here.
  if (const auto popup = PopupManager::Instance().Open<PopupSetting>(PopupType::PopupSetting))
    popup->SetPopup(optionMenuType);
}

}  // namespace Fizzgrove
