/*
 * Dresses the upright HUD for the kind of level and slides its plates in. Start picks the pictures
 * from the level's number, and the first ShowUITween parks the plates through InitUITween before
 * sending them to their places. The board is centred between two anchors.
 */
#include "play/hud/InGameUIOrientationPortrait.h"

#include "data/PlayerDataManager.h"
#include "events/trophies/TrophyManager.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/hud/HudParts.h"

namespace Fizzgrove {

void InGameUIOrientationPortrait::Configure(const Properties& properties) {
  InGameUIOrientationVariable::Configure(properties);
  AnchorBoardPositionTop = Require("BoardTop");
  AnchorBoardPositionBottom = Require("BoardBottom");
  TweenValueCollectInfo.widget = Require("GoalPlate");
  TweenValueLevelInfo.widget = Require("LevelTag");
  TweenValueScoreInfo.widget = Require("ScorePlate");
  TweenValueMoveInfo.widget = Require("MoveInfo");
  for (const Properties& row : properties.Rows()) {
    skins_.push_back({Require<Image>(row.Get<std::string>("image")), row.Get<const Sprite*>("hard"),
                      row.Get<const Sprite*>("trophy"), row.Get<bool>("hardOnly")});
  }
}

void InGameUIOrientationPortrait::Start() {
  InGameUIOrientationVariable::Start();
  // Init reads the level's number, so without level data the layout keeps the pictures it came
  // with.
  if (MapData::main) Init();
}

void InGameUIOrientationPortrait::Init() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  const int level = MapData::main->gid;
  const bool hard = IsHardLevel(level), trophy = _trophyManager->IsTrophyMode(level);
  // The box belongs to the level the player has reached, not to a replay: with CurrentLevelNo at
  // 30 it shows on level 30 but not on 20.
  Require("RewardBox")->SetActive(hard && !player.AllLevelCleared && level == player.CurrentLevelNo);
  for (const Skin& skin : skins_) {
    // Trophy pictures win over hard ones. In trophy mode level 20 changes every image and level 21
    // all but the hardOnly ones; outside it, level 21 changes none.
    if (hard || (trophy && !skin.hardOnly)) skin.image->SetSprite(trophy ? skin.trophy : skin.hard);
  }
}

void InGameUIOrientationPortrait::InitUITween() {
  InGameUIOrientationVariable::InitUITween();
  TweenValueScoreInfo.Park({-420, 0});
  TweenValueLevelInfo.Park({-420, 0});
  TweenValueCollectInfo.Park({420, 0});
  TweenValueMoveInfo.Park({0, 260});
}

void InGameUIOrientationPortrait::ShowUITween() {
  // Must precede the base call, which sets this flag and parks the plates through the virtual
  // InitUITween.
  if (isShowUITween) return;
  SetActive(GameMain::main->UIGameCamera, true);
  InGameUIOrientationVariable::ShowUITween();
  for (const Slide& slide : {TweenValueScoreInfo, TweenValueCollectInfo, TweenValueLevelInfo}) {
    slide.Return(0.8f, Ease::OutQuart);
  }
  TweenValueMoveInfo.Return(0.9f, Ease::OutBack);
  // The board's anchors lie outside what is zoomed, so the board is placed right meanwhile.
  Tweens::Scale(Require("Widgets"), 1.3f, 0.8f).From().SetDelay(0.1f);
}

// Takes x from the top anchor alone and y halfway between both: 4 and -6 give -1.
Vec2 InGameUIOrientationPortrait::GetBoardPosition() const {
  const Vec2 top = GetGameCameraPosition(AnchorBoardPositionTop);
  return {top.x, (top.y + GetGameCameraPosition(AnchorBoardPositionBottom).y) / 2};
}

}  // namespace Fizzgrove
