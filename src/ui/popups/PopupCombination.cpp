/*
 * Reads the attributes in Configure, finds the description in Awake, and in Start adds the
 * background, fills the texts and sets up the close button. The base class goes first in Configure
 * and Awake but last in Start, when the background is already in place. If the manager names no
 * background, there is no title or close button, yet the description is still filled.
 */
#include "ui/popups/PopupCombination.h"

#include "frame/texts/LocalizingText.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

// With neither a key nor a plain text, the label keeps what its template says.
void Fill(Ref<Text> label, const std::string& serverKey, const std::string& plainText) {
  if (!label) return;
  if (!serverKey.empty()) {
    UGuiExtension::SetLangValue(label, serverKey);
  } else if (!plainText.empty()) {
    label->SetText(plainText);
  }
}

}  // namespace

void PopupCombination::Configure(const Properties& properties) {
  Popup::Configure(properties);
  properties.Read("keyTextTitle", keyTextTitle);
  properties.Read("keyTextDesc", keyTextDesc);
  properties.Read("strTitle", strTitle);
  properties.Read("strDesc", strDesc);
  properties.Read("showBGImage", showBGImage);
  properties.Read("showCloseButton", showCloseButton);
}

void PopupCombination::Awake() {
  Popup::Awake();
  TextDesc = Find<Text>("Desc");
}

void PopupCombination::Start() {
  if (const std::string& name = PopupManager::Instance().PrefabCombinationBG; !name.empty()) {
    const Ref<SceneObject> background = Instantiate(name, object());
    // First among the siblings means drawn first, so the popup's own content lies over it.
    background->SetAsFirstSibling();
    if (const Ref<Button> button = background->GetInChildren<Button>()) SetUpCloseButton(button);
    Fill(background->GetInChildren<Text>(), keyTextTitle, strTitle);
  }
  Fill(TextDesc, keyTextDesc, strDesc);
  Popup::Start();
}

void PopupCombination::SetUpCloseButton(Ref<Button> button) {
  if (showCloseButton) {
    button->onClick.Add({this, &Popup::OnEventClose});
  } else {
    SetActive(button, false);
    PopupManager::Instance().DisableBackCloseEvent();
  }
  TweenScaleObject(button->object(), 0.3f, tweeningMaxDelay + totalListDelay + 0.1f);
}

}  // namespace Fizzgrove
