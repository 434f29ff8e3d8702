/*
 * Separates the two ways out of the question: OK still has to pass ConfirmLeaving, while closing
 * clears isGameEnd so that play can go on.
 */
#include "play/popups/PopupGameQuit.h"

#include "frame/SoundSFX.h"
#include "play/GameMain.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

void PopupGameQuit::Awake() {
  LevelLossPopup::Awake();
  OnClick("Stay", {this, &PopupGameQuit::OnEventClose});
}

void PopupGameQuit::OnEventOK() {
  if (ConfirmLeaving()) LevelLossPopup::OnEventOK();
}

void PopupGameQuit::OnEventClose() {
  GameMain::main->isGameEnd = false;
  SoundSFX::Play(SFXIndex::PopupHideAfterClick);
  // The base class's OnEventClose is not called; the manager closes the popup directly.
  PopupManager::Instance().Close();
}

}  // namespace Fizzgrove
