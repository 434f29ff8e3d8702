/*
 * Cuts the knots of a ribbon chain and then rolls the chain up from the place of the last cut.
 * BlockCrush serves both as the hit and as the relay: a piece that goes sets startDir and
 * CanRemoveRibbon on its neighbours and crushes them in turn. checkRemove keeps the removal from
 * turning back. Initialize empties the links, so the chain must be joined up after it.
 */
#include "board/blocks/threads/Ribbon.h"

#include "board/BoardManager.h"
#include "board/BusyHold.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/effects/Effects.h"

namespace Fizzgrove {
namespace {

using Effect = SpawnStringEffectType;

constexpr float kRollSeconds = 0.15f;  // Across one cell.
constexpr float kLastKnotSeconds = 1.167f;

struct Shape {
  std::string_view picture;
  float degrees;
  Effect removal;
};

const Shape& ShapeOf(const std::string& ribbonName) {
  static const std::map<std::string, Shape> kShapes{
      {"H", {"board/ribbon_straight", 0, Effect::RemoveRibbonHV}},
      {"V", {"board/ribbon_straight", 90, Effect::RemoveRibbonHV}},
      {"TR", {"board/ribbon_corner", 0, Effect::RemoveRibbonCorner}},
      {"TL", {"board/ribbon_corner", 90, Effect::RemoveRibbonCornerReverse}},
      {"BL", {"board/ribbon_corner", 180, Effect::RemoveRibbonCorner}},
      {"BR", {"board/ribbon_corner", 270, Effect::RemoveRibbonCornerReverse}},
      {"SR", {"board/ribbon_end", 0, Effect::RemoveRibbonEdge}},
      {"ST", {"board/ribbon_end", 90, Effect::RemoveRibbonEdge}},
      {"SL", {"board/ribbon_end", 180, Effect::RemoveRibbonEnd}},
      {"SB", {"board/ribbon_end", 270, Effect::RemoveRibbonEnd}}};
  // An unknown name is treated as "H", so the lookup can't throw.
  return kShapes.at(kShapes.contains(ribbonName) ? ribbonName : "H");
}

// A knot lies across its ribbon, and so does whatever stands in for it.
void RotateKnot(Ref<SceneObject> knot, const std::string& ribbonName) {
  if (knot) knot->SetLocalRotation(ribbonName == "V" ? 90 : 0);
}

}  // namespace

void Ribbon::Initialize(const std::string& ribbonName) {
  BlockInterface::Initialize();
  nextRibbon = prevRibbon = {};
  curRibbonName = ribbonName;
  Require<SpriteRenderer>("Picture")->SetSprite(ShapeOf(ribbonName).picture);
  Require("Picture")->SetLocalRotation(ShapeOf(ribbonName).degrees);
}

// The rolling sound loops, so it has to be stopped when the piece goes.
void Ribbon::OnDestroy() { loopSound.Stop(); }

void Ribbon::CreateKnot(int level, const std::string& ribbonName) {
  knotLevel = level;
  if (dicKnot.contains(level)) return;
  dicKnot[level] = ContentAssistant::main->GetItem(fmt::format("Obstacle_Knot_{}", level), object());
  RotateKnot(dicKnot[level], ribbonName);
}

// With prevRibbon A and no nextRibbon, a walk that comes from A gets null, which marks the end of
// the chain. A start that is neither link gets prevRibbon.
Ref<Ribbon> Ribbon::GetOtherRibbon(Ref<Ribbon> start) const {
  if (prevRibbon != start) return prevRibbon;
  return nextRibbon != start ? nextRibbon : Ref<Ribbon>();
}

void Ribbon::BlockCrush(int, int) {
  if (knotLevel > 0) {
    // The map is emptied as well, or CreateKnot could take an old entry for the knot it has to
    // make.
    for (const auto& [level, knot] : std::exchange(dicKnot, {})) Destroy(knot);
    --knotLevel;
    StartRoutine(RemoveKnotEffect());
  } else if (std::exchange(CanRemoveRibbon, false)) {
    StartRoutine(RemoveRibbonEffect());
  }
}

Routine Ribbon::RemoveKnotEffect() {
  SoundSFX::PlayCap(SFXIndex::RibbonCut);
  // knotLevel is already the level after the hit. A hit on level 3 leaves 2, plays RemoveKnotHP1 +
  // 2 and draws knot 2 after 0.75 seconds. If the last knot is cut but the chain may not go yet,
  // the piece stays as bare ribbon.
  if (knotLevel > 0 || !BoardManager::CheckCanRemoveRibbonBlock(slot->x, slot->y, this)) {
    const float seconds = knotLevel == 0 ? 1 : 0.75f;
    RotateKnot(Effects::ShowOn(Effect::RemoveKnotHP1 + knotLevel, slot->object(), seconds), curRibbonName);
    co_await WaitSeconds(seconds);
    if (knotLevel > 0) CreateKnot(knotLevel, curRibbonName);
    co_return;
  }
  const BusyHold busy(&GameMain::matching, BusyNote::Of(*object()));
  // Set before the wait, so that no neighbour starts a second removal of this piece.
  checkRemove = true;
  BoardManager::ReplaceRibbonLink(slot->x, slot->y, this);
  Utils::DisableAllSpriteRenderer(object());
  RotateKnot(Effects::ShowOn(Effect::RemoveRibbonStart, slot->object(), kLastKnotSeconds), curRibbonName);
  co_await WaitSeconds(kLastKnotSeconds);
  // The neighbours come first, because their direction is worked out from this piece's slot, which
  // the next call gives up.
  RemoveNextRibbon();
  RemoveCurrentRibbon();
}

Routine Ribbon::RemoveRibbonEffect() {
  const BusyHold busy(&GameMain::matching, BusyNote::Of(*object()));
  // One slotoffset from the cell's centre, on the side the removal came from; the roll moves in
  // from there.
  const Vec2 entry =
      slot->Position() + BoardManager::slotoffset * Vec2(Utils::SideOffsetX(startDir), Utils::SideOffsetY(startDir));
  if (const auto roll = SpawnStringEffect::Show(Effect::RemoveRibbonRolling, entry, kRollSeconds)) {
    Tweens::Move(roll, slot->Position(), kRollSeconds).SetEase(Ease::Linear);
  }
  loopSound = SoundSFX::Play(SFXIndex::RibbonRoll, /*loop=*/true);
  co_await WaitSeconds(kRollSeconds);

  Effects::ShowOn(ShapeOf(curRibbonName).removal, slot->object(), 1);
  // The names that begin with S are the ends of the chain, where the roll finishes.
  if (curRibbonName.starts_with('S')) Effects::ShowOn(Effect::RemoveRibbonRollingEnd, slot->object(), 1);
  RemoveNextRibbon();
  RemoveCurrentRibbon();
}

void Ribbon::RemoveNextRibbon() {
  for (const Ref<Ribbon> neighbour : {prevRibbon, nextRibbon}) {
    if (!neighbour || neighbour->checkRemove) continue;
    // Direction and permission must be in place before BlockCrush, which acts on them. A neighbour
    // that still has a knot loses a level instead.
    neighbour->startDir = GetDirectionStartEffect(*neighbour);
    neighbour->CanRemoveRibbon =
        BoardManager::CheckCanRemoveRibbonBlock(neighbour->slot->x, neighbour->slot->y, neighbour);
    neighbour->checkRemove = true;
    neighbour->BlockCrush(-1, -1);
  }
}

void Ribbon::RemoveCurrentRibbon() {
  LeaveCell();
  Destroy(object());
}

// Gives the side of the neighbour on which this piece lies. From (4,2) to a neighbour at (3,2) the
// offset is (1,0). The clamp cuts longer gaps to one step, and x wins if both differ: (2,-1) also
// becomes (1,0).
Side Ribbon::GetDirectionStartEffect(const Ribbon& neighbour) const {
  const BoardPosition offset = slot->Cell() - neighbour.slot->Cell();
  return Utils::SideOfStep(std::clamp(offset.x, -1, 1), offset.x != 0 ? 0 : std::clamp(offset.y, -1, 1));
}

}  // namespace Fizzgrove
