// The template names of the three pools. A type that is not listed here has a template of its own name.
#include "board/BoardManager.h"
#include "board/spawn/SpawnStringBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "frame/GamePools.h"

namespace Fizzgrove {
namespace {

// Holds one template name for each number below Type::Max. The constructor first gives each type
// its own enum name and then lets the rows replace some of them, so only names that differ need a
// row. Type has to be an enum that counts from 0 and has a Max.
template <typename Type>
class NameTable {
 public:
  // A name that ends in "{letter}" or "{color}" stands for six types, from red on.
  NameTable(std::initializer_list<std::pair<Type, std::string_view>> rows) {
    // Numbers that no type uses end up with an empty name, which the lookup treats as not set.
    for (int i = 0; i < kCount; ++i) names_[i] = EnumName<0, kCount - 1>(static_cast<Type>(i));
    for (const auto& [first, pattern] : rows) {
      // Only a closing brace at the very end makes a row cover six types. "EffBomb{letter}" on
      // BombRed fills 6 to 11, with the letter taken from chipTypesSimple by colour.
      const int variants = pattern.ends_with('}') ? kChipColorCount : 1;
      for (int color = 0; color < variants; ++color) {
        // `at` throws if a row runs past Max, so a wrong base shows up when the table is built
        // rather than writing outside the array. Both arguments are offered to each pattern, which
        // uses the one it names.
        names_.at(static_cast<int>(first) + color) =
            fmt::format(fmt::runtime(pattern), fmt::arg("letter", BoardManager::chipTypesSimple[color]),
                        fmt::arg("color", BoardManager::chipTypes[color]));
      }
    }
  }

  // The view points into the table's own strings. It stays valid after the call because the tables
  // below are static.
  std::string_view operator[](Type type) const {
    const int index = static_cast<int>(type);
    if (index >= 0 && index < kCount && !names_[index].empty()) return names_[index];
    Log::Warning("not set string type");
    return {};
  }

 private:
  // Max itself is not a type with a name; the last valid index is Max - 1.
  static constexpr int kCount = static_cast<int>(Type::Max);
  std::array<std::string, kCount> names_;
};

// An empty name ends here without a message, as the table has already logged it. A name without a
// template is logged here instead of being passed to the pool.
Ref<SceneObject> Spawn(Ref<Pool> pool, std::string_view name, Ref<SceneObject> parent) {
  if (!pool || name.empty()) return {};
  if (Layouts::HasTemplate(name)) return pool->Spawn(name, parent);
  Log::Warning("no pool has a template \"{}\"", name);
  return {};
}

// A failed spawn passes through as an empty reference, which ReturnToPool ignores. With `seconds`
// at 0 or below the effect goes back at once, so the caller then gets an object that has already
// been returned.
Ref<SceneObject> ShowFor(Ref<SceneObject> effect, Vec2 position, float seconds) {
  if (effect) effect->SetPosition(position);
  ReturnToPool(effect, seconds);
  return effect;
}

}  // namespace

std::string_view SpawnStringBlock::Get(Type type) {
  using enum SpawnStringBlockType;
  // Built on the first call and kept from then on. Types without a row, such as the plus-move
  // chips, use their enum name as the template's name.
  static const NameTable<Type> kNames = {
      {SimpleBlockRed, "EffSimple{letter}"},
      {BombRed, "EffBomb{letter}"},
      {HBombRed, "EffHBomb{letter}"},
      {VBombRed, "EffVBomb{letter}"},
      {RainbowBomb, "EffRainbow"},
      {RainbowBombUse, "EffRainbowUse"},
      {BombMakeRed, "EffBombMake{letter}"},
      {HBombMakeRed, "EffHBombMake{letter}"},
      {VBombMakeRed, "EffVBombMake{letter}"},
      {RainbowBombMake, "EffRainbowMake"},
      {RainbowRainbowMixMake, "EffRainbowRainbowMixMake"},
      {Chip2x2Red, "Eff2x2{letter}"},
      {Chip2x2MakeRed, "Eff2x2Make{letter}"},
  };
  return kNames[type];
}

std::string_view SpawnStringEffect::Get(Type type) {
  using enum SpawnStringEffectType;
  // The jam rows have no placeholder, so they rename purple alone and the other five jam colours
  // keep their enum names. The candy tails use "{color}", and so take the words of chipTypes
  // instead of the letters.
  static const NameTable<Type> kNames = {
      {SimpleChipCrushRed, "EffSimpleRemove{letter}"},
      {BombCrushRed, "EffBombRemove{letter}"},
      {HBombCrushRed, "EffHBombRemove{letter}"},
      {VBombCrushRed, "EffVBombRemove{letter}"},
      {RainbowThrow, "EffRainbowThrow"},
      {BombBombMixCrush, "EffBombBombMix"},
      {HBombBombMixCrush, "EffHBombBombMix"},
      {VBombBombMixCrush, "EffVBombBombMix"},
      {HVBombMixCrush, "EffHVBombMix"},
      {RainbowRainbowMixRemove, "EffRainbowRainbowMixRemove"},
      {JamShootPurple, "Eff_jam_yellow_attack"},
      {JamSpreadPurple, "Eff_jam_yellow_damage"},
      {BringDownEffectLight, "Eff_bd_light"},
      {BringDownEffectSwallowHat, "Obstacle_bd_cap"},
      {BringDownEffectSwallowBag, "Obstacle_bd_bag"},
      {BringDownEffectSwallowShoes, "Obstacle_bd_shoes"},
      {BringDownEffectTrail, "Eff_bd_taillight"},
      {BringDownUIEffectDecrease, "Eff_Collect_Obastacle"},
      {CandyCollectTailRed, "Eff_Collect_{color}"},
      {CandyCollectTailBlockRed, "Eff_Collect_block_{color}"},
      {CollectMakeRainbowBlock, "CollectMakeSpecialRainbowBlock"},
      {TextEffect5Move, "Eff_txt_5move"},
      {TextEffectShuffle, "Eff_txt_shuffle"},
      {TextEffectSweetParty, "Eff_txt_sweet_party"},
      {JellyLayerMake, "Eff_Jam_make"},
      {ChocolateJailMake, "Obstacle_chocolatejail_make"},
      {CollectBonusReward, "Eff_gauge_item"},
      {SuccessBuyMove, "Eff_Success_Buy_Move"},
      {SuccessBuyMagicHammer, "Eff_Success_Buy_magic_hammer"},
      {SuccessBuyCandyPack, "Eff_Success_Buy_candy_pack"},
      {SuccessBuyBoosterHBomb, "Eff_Success_Buy_H_Bomb"},
      {SuccessBuyBoosterVBomb, "Eff_Success_Buy_V_Bomb"},
      {TextEffectAddStuffs, "Eff_text_add_stuffs"},
      {UIEffectAddMove, "Eff_move_booster"},
      {RainbowIdleAnimation, "Eff_Rainbow_idle"},
      {FXGetBlock, "FX_Get_Block"},
      {Chip2x2CrushRed, "Eff2x2Remove{letter}"},
      {Chip2x2HoveringRed, "Eff2x2Hovering{letter}"},
  };
  return kNames[type];
}

std::string_view SpawnStringGamePlaying::Get(Type type) {
  using enum SpawnStringGamePlayingType;
  // Each type of this pool has a row, so none falls back on its enum name; a type added without
  // one would.
  static const NameTable<Type> kNames = {
      {MovableBoardEffect, "Eff_board_light_04"},
      {BossCursorAppear, "Eff_Boss_stick_appear"},
      {BossCursor, "Eff_Boss_stick"},
      {BossAttack, "Eff_witch_hit"},
      {CrowMove, "Eff_Crow_move"},
      {CrowBeAttacked, "Eff_Crow_attack"},
      {CrowRemove, "Eff_Crow_remove"},
      {MagicalCrowMove, "Eff_MC_move"},
      {MagicalCrowBeAttacked, "Eff_MC_attack"},
      {MagicalCrowRemove, "Eff_MC_remove"},
      {MagicalCrowAttack, "Eff_MC_hit"},
      {MagicalCrowAttackedBlock, "Eff_MC_magic"},
      {EffectDiggingCollect, "Effect_Digging_Collect"},
      {EffectDiggingCollectTreasureG1, "Effect_Digging_Collect_Treasure_G1"},
      {EffectDiggingCollectTreasureG2, "Effect_Digging_Collect_Treasure_G2"},
      {EffectDiggingCollectTreasureG3, "Effect_Digging_Collect_Treasure_G3"},
      {PocketCollect, "Obstacle_Pocket_collect_02"},
  };
  return kNames[type];
}

Ref<SceneObject> SpawnStringBlock::GetSpawnBlockObject(Type type, Ref<SceneObject> parent) {
  return Spawn(GamePools::PoolGameBlocks(), Get(type), parent);
}

Ref<SceneObject> SpawnStringEffect::GetSpawnEffectObject(Type type, Ref<SceneObject> parent) {
  return Spawn(GamePools::PoolGameEffect(), Get(type), parent);
}

Ref<SceneObject> SpawnStringGamePlaying::GetSpawnObject(Type type, Ref<SceneObject> parent) {
  return Spawn(GamePools::PoolGamePlaying(), Get(type), parent);
}

// Spawns without a parent, since the position is given in world coordinates. An effect that cannot
// be spawned comes back empty.
Ref<SceneObject> SpawnStringEffect::Show(Type type, Vec2 position, float seconds) {
  return ShowFor(GetSpawnEffectObject(type), position, seconds);
}

Ref<SceneObject> SpawnStringGamePlaying::Show(Type type, Vec2 position, float seconds) {
  return ShowFor(GetSpawnObject(type), position, seconds);
}

}  // namespace Fizzgrove
