// What covers a cell's floor: rock candy, jelly and milk.
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/blocks/RockCandy.h"
#include "board/cells/Sides.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"

namespace Fizzgrove {
namespace {

// Seconds the cell waits, already marked as painted, before the blob of PaintJellyFirst appears.
constexpr float kFirstJellyDelaySeconds = 1;
constexpr float kFirstJellyArcHeight = 300;
// A control value of the curve, not the size reached. On a quadratic curve the blob is largest at
// t = 0.5, with 0.25 * 1 + 0.5 * 3 + 0.25 * 1 = 2 times its normal size.
constexpr float kFirstJellyPeakScale = 3;
constexpr float kJamSplashSeconds = 1.9f;
constexpr float kMilkStepSeconds = 0.12f;

// The straight fill is drawn coming from the bottom, the diagonal one from the bottom right.
float MilkInflowDegrees(Side side) { return TurnTowards(side) - (Utils::IsDiagonalSide(side) ? 45 : 0); }

// Runs from a timer, when the game may already be gone, hence the check of main. The count stops
// at 0.
void EndMilkEffect() {
  if (const auto game = GameMain::main) game->fillingMilkEffectCount = std::max(0, game->fillingMilkEffectCount - 1);
}

}  // namespace

void Slot::GenerateRockCandy(int level) {
  const auto item = ContentAssistant::main->GetItem("RockCandy", object());
  rockCandy = item ? item->Get<RockCandy>() : nullptr;
  if (rockCandy) rockCandy->SetLevel(level);
}

// Crush answers whether this hit calls for a new look at the gingerbread men. Other hits, and
// cells without rock candy, skip that check.
void Slot::RockCandyCrush() {
  if (rockCandy && rockCandy->Crush()) GameMain::main->CheckRescueGingerMan(x, y);
}

void Slot::RockCandyRemove() {
  if (rockCandy) rockCandy->Remove();
}

// A rock candy that is still linked but has come down to level 0 counts as gone.
bool Slot::IsExistRockCandy() const { return rockCandy && rockCandy->Level() > 0; }

void Slot::GenerateJellyLayer() {
  JellyLayer = ContentAssistant::main->GetItem("JellyLayer", object())->Get<SpriteRenderer>();
  JellyLayer->SetEnabled(false);
}

// Marks the cell as painted, if it can take jelly.
bool Slot::TakeJelly() {
  // Refusing a painted cell keeps the goal from being counted twice for it. The flag is set before
  // the picture appears, so a second call during the delay is refused too.
  if (MapData::main->target != GoalTarget::Jelly || IsPaintedJelly || isRailRoad) return false;
  return IsPaintedJelly = true;
}

void Slot::PaintJelly(bool decreaseCollect) {
  if (!TakeJelly()) return;
  if (decreaseCollect) GameMain::main->DecreaseCollect(CollectBlockType::Jelly, false, true);
  // The effect goes back to its pool after the same delay that brings up the jelly picture, so the
  // one takes over from the other.
  ReturnToPool(SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::JellyLayerMake, object()),
               delayPaintJellyTime);
  SoundSFX::PlayCap(SFXIndex::JellyMake);
  Invoke(delayPaintJellyTime, {this, &Slot::ShowJelly});
}

// Unlike PaintJelly, this path leaves the goal's count as it is.
void Slot::PaintJellyFirst() {
  if (TakeJelly()) StartRoutine(ThrowFirstJelly());
}

// A blob leaps from the goal's icon onto the cell.
Routine Slot::ThrowFirstJelly() {
  co_await WaitSeconds(kFirstJellyDelaySeconds);
  SoundSFX::PlayCap(SFXIndex::JellyMake);
  const auto blob = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::JamShootPurple, object());
  const Vec2 start = CPanelGameUI::Instance()->GetCollectObjectGameCameraPosition(CollectBlockType::Jelly);

  // Progress runs from 0 to 1 at jellyEffectSpeed per second, so a speed of 2 takes half a second.
  // If the blob is lost, the loop ends early and the cell still gets its splash and its jelly.
  for (float t = 0; t < 1 && blob; t += Time::Delta() * jellyEffectSpeed) {
    blob->SetPosition(Utils::Bezier(t, start, Position() + Vec2(0, kFirstJellyArcHeight), Position()));
    blob->SetLocalScale(Utils::Bezier(t, Vec2(1), Vec2(kFirstJellyPeakScale), Vec2(1)));
    co_await NextFrame();
  }

  ReturnToPool(blob);
  SpawnStringEffect::Show(SpawnStringEffectType::JamSpreadPurple, Position(), kJamSplashSeconds);
  SoundSFX::PlayCap(SFXIndex::JamDrop);
  ShowJelly();
  isFirstJellyComplete = true;
}

void Slot::ShowJelly() {
  if (JellyLayer) JellyLayer->SetEnabled(true);
}

void Slot::GenerateEmptyLayer() {
  struct Look {
    std::string_view key;
    float scale;
  };
  constexpr Look kLooks[] = {{"JellyLayer", 1}, {"Obstacle_D_Blank", 1}, {"Obstacle_pastrybag_tray", 1.1f}};
  // The index counts from 1: 3 picks the last look, at scale 1.1. Any number outside 1 to 3 leaves
  // the cell without an empty layer, which the enable and disable methods below accept.
  if (jellyModeTileTestLogicIndex < 1 || jellyModeTileTestLogicIndex > std::ssize(kLooks)) return;

  const Look& look = kLooks[jellyModeTileTestLogicIndex - 1];
  const auto item = ContentAssistant::main->GetItem(look.key, object());
  item->SetLocalScale(look.scale);
  item->SetSortingLayer("Floor");
  EmptyLayer = item->GetInChildren<SpriteRenderer>();
  DisableEmptyLayer();
}

void Slot::EnableEmptyLayer() {
  if (EmptyLayer) EmptyLayer->SetEnabled(true);
}

void Slot::DisableEmptyLayer() {
  if (EmptyLayer) EmptyLayer->SetEnabled(false);
}

// The road asks again in every frame until the cell is full, and so finds each side that starts to feed it.
void Slot::FillMilk() {
  if (IsFilledSweet) return;
  for (Side side : TakeMilkInflows()) ShowMilkInflow(side);
  // The filling routine starts once for each cell. Later calls made before the cell is full can
  // only add inflow effects from new sides.
  if (milkFill_) return;
  Invoke(0, {this, [this] { isFillSweet = true; }});
  milkFill_ = StartRoutine(FillWithMilk());
}

// The sides from which milk newly comes in: the straight ones, or failing those the diagonal ones.
std::vector<Side> Slot::TakeMilkInflows() {
  std::vector<Side> inflows;
  const auto take = [&](Side side) {
    // fillingSide outlasts the call, so a side is reported once, however many frames ask.
    if (std::ranges::count(fillingSide, side) > 0) return;
    fillingSide.push_back(side);
    inflows.push_back(side);
  };
  const auto isFull = [&](Side side) { return nearSlot[side] && nearSlot[side]->IsFilledSweet; };
  const auto isFilling = [&](Side side) { return nearSlot[side] && nearSlot[side]->isFillSweet; };

  const MapBoardData* data = LiveBoardData();
  // The entrance cell is fed by the gate itself, so it needs no full neighbour to begin.
  if (data && x == data->gateEnterX && y == data->gateEnterY) take(BoardManager::GetGateDirection(x, y));
  for (Side side : Utils::straightSides) {
    if (isFull(side)) take(side);
  }
  // Only sides that are new in this call count here. Once the straight ones have been taken, a
  // later call goes on to the diagonals.
  if (!inflows.empty()) return inflows;
  for (Side side : Utils::slantedSides) {
    // A full diagonal neighbour is not enough: one of the two straight neighbours beside that
    // corner must have begun to fill. For the bottom left, that is the bottom or the left one.
    if (isFull(side) && (isFilling(Utils::SideHorizontal(side)) || isFilling(Utils::SideVertical(side)))) take(side);
  }
  return inflows;
}

void Slot::ShowMilkInflow(Side side) {
  using enum SpawnStringEffectType;
  const auto type = Utils::IsDiagonalSide(side) ? FillingSweetMilkDiagonal : FillingSweetMilk;
  const auto effect = SpawnStringEffect::Show(type, Position(), fillingMilkEffectTime);
  if (!effect) return;
  effect->SetRotation(MilkInflowDegrees(side));
  // Counted only once an effect exists, and taken off by the timer below after the effect's own
  // duration, so each rise has one matching fall.
  ++GameMain::main->fillingMilkEffectCount;
  BoardManager::main->Invoke(fillingMilkEffectTime, EndMilkEffect);  // The board outlives the cell.
}

Routine Slot::FillWithMilk() {
  ShowMilk(false);
  co_await WaitSeconds(kMilkStepSeconds);
  fillMilkFrameCount = 1;
  co_await WaitSeconds(kMilkStepSeconds);
  ShowMilk(true);
  // Set after two steps, 0.24 seconds from the start. Neighbours test this flag before they take
  // milk from here, so it sets the pace at which milk moves from cell to cell.
  IsFilledSweet = true;
  const MapBoardData* data = LiveBoardData();
  if (data && data->IsExitPosition(x, y)) BoardManager::main->StartEffectMarzipathGateFillMilk(false);
}

void Slot::ShowMilk(bool isShown) {
  if (!MilkLayer) return;
  MilkLayer->SetEnabled(isShown);
  // The layer's first child is a separate object that disabling the renderer does not hide, so it
  // is switched as well. A milk layer must have that child.
  MilkLayer->object()->Child(0)->SetActive(isShown);
}

}  // namespace Fizzgrove
