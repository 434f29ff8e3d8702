/*
 * Connects the settings layout to the player's stored sound options, the audio and the ways out.
 * Awake finds the widgets and binds the handlers, OnEnable copies the stored options into the
 * toggles, and SetPopup fills in the texts and picks the exit button. The stored flags mean "sound
 * on" while the toggles mean "sound off", so each copy between the two is negated, and the
 * handlers save at once.
 */
#include "lobby/popups/PopupSetting.h"

#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "frame/BuildNumber.h"
#include "frame/GlobalSetting.h"
#include "frame/SoundSFX.h"
#include "frame/scenes/SceneControlManager.h"
#include "lobby/popups/ButtonLinkToCSUrl.h"
#include "play/GameMain.h"
#include "shop/IAPManager.h"

namespace Fizzgrove {

void PopupSetting::Awake() {
  Popup::Awake();
  ToggleSoundBGMButton = Require<Toggle>("MusicSwitch");
  ToggleSoundEffectButton = Require<Toggle>("EffectsSwitch");
  ToggleSoundBGMButton->onValueChanged.Add({this, &PopupSetting::OnToggleSoundBGMButton});
  ToggleSoundEffectButton->onValueChanged.Add({this, &PopupSetting::OnToggleSoundEffectButton});
  OnClick("Help", {this, &PopupSetting::OnHelpButtonClicked});
  OnClick("ExitGame", {this, &PopupSetting::OnPressTitle});
  OnClick("LeaveLevel", {this, &PopupSetting::OnPressGameQuit});
  OnClick("CopyId", {this, &PopupSetting::OnCopyDeviceIdButtonClicked});
  OnClick("Restore", {this, &PopupSetting::OnRestoreButtonClicked});
  Require("Restore")->SetActive(false);  // This platform's store restores by itself.
}

void PopupSetting::OnEnable() {
  Popup::OnEnable();
  ToggleSoundBGMButton->SetIsOn(!PlayerDataManager::Instance().IsOnSoundBGM, false);
  ToggleSoundEffectButton->SetIsOn(!PlayerDataManager::Instance().IsOnSoundEffect, false);
}

void PopupSetting::SetPopup(UIOptionButton::OptionMenuType type) {
  Require<Text>("DeviceId")->SetText(PlayerDataManager::GetDeviceID());
  Require<Text>("Version")->SetText(fmt::format("Ver : {}-{}.{}", GlobalSetting::ConfigData.AppVersion,
                                                BuildNumber::GetJenkinsBuildVersion(), BuildNumber::GetGitLashHash()));
  // At most one exit is offered: Lobby shows ExitGame, Game shows LeaveLevel, and a type that is
  // neither hides both.
  Require("ExitGame")->SetActive(type == OptionMenuType::Lobby);
  Require("LeaveLevel")->SetActive(type == OptionMenuType::Game);
}

void PopupSetting::OnToggleSoundBGMButton(bool changed) {
  SoundSFX::Play(SFXIndex::ButtonClick);
  PlayerDataManager::Instance().IsOnSoundBGM = !changed;
  // Switching the toggle on passes true, which stores IsOnSoundBGM as false and sets the volume to
  // 0.
  Audio::SetMusicVolume(changed ? 0 : 1);
  PlayerDataManager::Instance().SaveOptionSound();
}

void PopupSetting::OnToggleSoundEffectButton(bool changed) {
  PlayerDataManager::Instance().IsOnSoundEffect = !changed;
  Audio::MuteEffects(changed);
  if (changed) Audio::StopEffects();
  PlayerDataManager::Instance().SaveOptionSound();
  // The click comes last here, unlike in the music handler: played earlier, it would be among the
  // effects that StopEffects ends, and when effects are switched back on it has to follow the
  // unmute.
  SoundSFX::Play(SFXIndex::ButtonClick);
}

void PopupSetting::OnPressTitle() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  Application::Quit();
}

void PopupSetting::OnPressGameQuit() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  // Without a game, or while its first board is still being set up, the button does nothing beyond
  // its click.
  if (!GameMain::main || GameMain::main->isFirstBoardSetting) return;
  if (ZNTimer::Instance().CheckBlockCollect()) OnEventClose();
  if (SceneControlManager::Instance().CurrentSceneType == SceneType::Game) GameMain::main->OnPressButtonExit();
}

void PopupSetting::OnHelpButtonClicked() { ButtonLinkToCSUrl::OnPressButton(); }

void PopupSetting::OnRestoreButtonClicked() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  IAPManager::Instance().RestorePurchases();
}

void PopupSetting::OnCopyDeviceIdButtonClicked() { Application::SetClipboard(PlayerDataManager::GetDeviceID()); }

}  // namespace Fizzgrove
