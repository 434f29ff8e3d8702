/*
 * Breaks cloth buttons and unpicks the threads between them. The last hit on a button sends a
 * removal out on each straight side, and it runs on in that direction from cell to cell until it
 * meets a button that still has levels. For each side dicYarnImg holds the half thread drawn in
 * this cell and dicYarn the next cell along.
 */
#include "board/blocks/threads/Yarn.h"

#include "board/BusyHold.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/effects/Effects.h"

namespace Fizzgrove {
namespace {

constexpr int kTopButtonLevel = 3;
constexpr float kThreadOffset = 17;  // From the cell's centre to that of a half thread.
constexpr float kSnapSeconds = 0.1f;

}  // namespace

void Yarn::CreateYarn(Side side) {
  if (dicYarnImg.contains(side)) return;
  const Ref<SceneObject> thread = ContentAssistant::main->GetItem("YarnImg", object());
  thread->SetLocalPosition(kThreadOffset * Vec2(Utils::SideOffsetX(side), Utils::SideOffsetY(side)));
  thread->SetLocalRotation(Utils::SideOffsetY(side) != 0 ? 270 : 0);
  dicYarnImg[side] = thread;
}

void Yarn::CreateClothButton(int level) {
  // Other levels are ignored, so a piece of thread stays at 0.
  if (level < 1 || level > kTopButtonLevel) return;
  clothButtonLevel = level;
  if (dicClothButton.contains(level)) return;
  dicClothButton[level] = ContentAssistant::main->GetItem(fmt::format("ribbon_0{}_before", level), object());
}

// The first link for a side stands; emplace ignores a later one.
void Yarn::SetSideYarn(Side side, Ref<Yarn> yarn) { dicYarn.emplace(side, yarn); }
void Yarn::RemoveYarnPath(Side side) { StartRoutine(ProcessRemoveYarnPath(side)); }
void Yarn::CrushClothButtonAllLevel() { StartRoutine(ProcessCrushClothButtonAllLevel()); }

void Yarn::BlockCrush(int, int) {
  if (clothButtonLevel < 1 || destroying) return;
  RemoveButtons();
  --clothButtonLevel;
  StartRoutine(ProcessCrushClothButton());
}

Routine Yarn::ProcessCrushClothButton() {
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreak);
  // The level has already dropped: a hit on 3 plays RemoveClothButtonHP1 + 2, and button 2 appears
  // a second later, unless the whole block began to break meanwhile.
  Effects::ShowOn(SpawnStringEffectType::RemoveClothButtonHP1 + clothButtonLevel, object()->Parent(),
                  clothButtonLevel == 0 ? 1.5f : 1);
  if (clothButtonLevel > 0) {
    co_await WaitSeconds(1);
    if (!destroying) CreateClothButton(clothButtonLevel);
    co_return;
  }
  const BusyHold busy(&GameMain::matching, BusyNote::Of(*object()));
  co_await WaitSeconds(0.5f);
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreakFinal);
  for (const Side side : Utils::straightSides) RemoveYarnPath(side);
}

Routine Yarn::ProcessRemoveYarnPath(Side side) {
  const BusyHold busy(&GameMain::matching, BusyNote::Of(*object()));
  co_await WaitSeconds(kSnapSeconds);
  if (dicYarn.contains(side)) SnapThread(side);
  co_await WaitSeconds(kSnapSeconds);
  // A side with no link stops here, so the cell is given up only by a path that leads somewhere.
  if (!dicYarn.contains(side)) co_return;

  const Side back = Utils::MirrorSide(side);
  const Ref<Yarn> next = dicYarn.at(side);
  DestroyBlock();
  if (!next) co_return;
  // The thread between two cells is drawn in halves. A path to the right has snapped this cell's
  // right half and now takes the left half of the next.
  next->SnapThread(back);
  if (next->clothButtonLevel == 0) {
    next->RemoveYarnPath(side);
  } else if (next->dicYarnImg.empty()) {
    // That was the button's last thread, so it breaks whatever its level.
    next->CrushClothButtonAllLevel();
  } else {
    // The button keeps its other threads. Dropping this link stops its own removal from coming
    // back this way later.
    next->dicYarn.erase(back);
  }
}

Routine Yarn::ProcessCrushClothButtonAllLevel() {
  using enum SpawnStringEffectType;
  const BusyHold busy(&GameMain::matching, BusyNote::Of(*object()));
  // Set first, so that further hits are refused and a button due to be redrawn stays away.
  destroying = true;
  RemoveButtons();
  const auto effect = clothButtonLevel == 1   ? RemoveClothButtonHP1
                      : clothButtonLevel == 2 ? RemoveClothButtonHP2Finish
                                              : RemoveClothButtonHP3Finish;
  // Shown on the parent because it outlasts this object, which goes after 0.5 + 0.2 + 0.3 = 1
  // second.
  Effects::ShowOn(effect, object()->Parent(), clothButtonLevel == kTopButtonLevel ? 1.433f : 1.5f);
  co_await WaitSeconds(0.5f);
  SoundSFX::PlayCap(SFXIndex::ClothButtonBreakFinal);
  co_await WaitSeconds(0.2f);
  DestroyBlock();
}

void Yarn::SnapThread(Side side) {
  // Taking the entry out means a thread snaps once, and lets the path see when a button has none
  // left.
  const auto thread = dicYarnImg.extract(side);
  if (!thread) return;
  SpawnStringEffect::Show(SpawnStringEffectType::RemoveYarn, thread.mapped()->Position(), 5);
  SoundSFX::PlayCap(SFXIndex::YarnBreak);
  Destroy(thread.mapped());
}

void Yarn::RemoveButtons() {
  for (const auto& [level, button] : std::exchange(dicClothButton, {})) Destroy(button);
}

void Yarn::DestroyBlock() {
  // Several paths can end here for the same cell, and only the first may free it.
  if (slot->block != this) return;
  LeaveCell();
  // The unpicking of its other threads runs on this object too, and has a step or two to go.
  Utils::DisableAllSpriteRenderer(object());
  Destroy(object(), 3 * kSnapSeconds);
}

}  // namespace Fizzgrove
