/*
 * Turns a blank button into a booster of one kind. ForceStart adds the component for the type and
 * names the object after it, and from then on a press is handed to that component. ForceStart has
 * to run before the first press, because the press handler uses `booster` without checking it.
 */
#include "play/boosters/ButtonBooster.h"

#include "play/boosters/BoosterCandyPack.h"
#include "play/boosters/BoosterLineBomb.h"
#include "play/boosters/BoosterMagicHammer.h"
#include "play/boosters/BoosterShuffle.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

namespace {

Ref<Booster> AddBooster(SceneObject& button, BoosterType type) {
  switch (type) {
    case BoosterType::CandyPack: return button.Add<BoosterCandyPack>();
    case BoosterType::Shuffle: return button.Add<BoosterShuffle>();
    case BoosterType::HBomb: return button.Add<BoosterHBomb>();
    case BoosterType::VBomb: return button.Add<BoosterVBomb>();
    // A kind without a case of its own becomes a magic hammer.
    default: return button.Add<BoosterMagicHammer>();
  }
}

}  // namespace

void ButtonBooster::Awake() { Get<Button>()->onClick.Add({this, &ButtonBooster::UseBoosterInterface}); }

void ButtonBooster::ForceStart(BoosterType type) {
  booster = AddBooster(*object(), type);
  object()->name = "Booster" + ToString(booster->boosterType);
}

void ButtonBooster::UseBoosterInterface() {
  UIManager::Instance().shakeSelectedBooster = false;
  booster->UseBooster();
}

}  // namespace Fizzgrove
