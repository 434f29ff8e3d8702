/*
 * Turns sound indices into clip names through one table and hands the clips to Audio. The Play
 * that takes an index is PlayPitch at pitch 1; PlayPitch and PlayCap check the table first, and
 * for an index without a clip they log a line and return an empty Sound. PlayCapDelay ends in
 * PlayCap, so its lookup happens when the delay is over, not when it is called. The Play that
 * takes a clip name bypasses the table.
 */
#include "frame/SoundSFX.h"

#include "frame/util/DictEnumKeyGenericVal.h"

namespace Fizzgrove {
namespace {

// The table is built at the first call, not at program start, so it does not depend on the order
// in which static objects of different files are initialised. Later calls return the same
// read-only object. Its views point at string literals, which last for the whole run, so ClipOf
// can hand them out without copying.
const DictEnumKeyGenericVal<std::string_view>& Clips() {
  using enum SFXIndex;
  // The names go to Audio unchanged, spellings such as "missmatch" and "chocolet" included, so
  // correcting one here alone would ask for a different clip. Several indices may share a clip, as
  // the GameStartGoalTarget ones do; each keeps its own row, so one can be given another sound
  // without touching the rest. An index left out still compiles and only shows up as a log line
  // when it is played.
  static const DictEnumKeyGenericVal<std::string_view> dicString = {
      {Combo_1, "MZ_ingame_sfx_combo_01"},
      {Combo_2, "MZ_ingame_sfx_combo_02"},
      {Combo_3, "MZ_ingame_sfx_combo_03"},
      {Combo_4, "MZ_ingame_sfx_combo_04"},
      {Combo_5, "MZ_ingame_sfx_combo_05"},
      {Combo_6, "MZ_ingame_sfx_combo_06"},
      {Combo_7, "MZ_ingame_sfx_combo_07"},
      {Combo_8, "MZ_ingame_sfx_combo_08"},
      {Combo_9, "MZ_ingame_sfx_combo_09"},
      {Combo_10, "MZ_ingame_sfx_combo_10"},
      {Shuffle, "MZ_ingame_sfx_shuffle"},
      {SlidePopupShow, "MZ_ingame_sfx_slide_in"},
      {SlidePopupHide, "MZ_ingame_sfx_slide_out"},
      {ZoomPopupShow, "MZ_ingame_sfx_zoom_in"},
      {ZoomPopupHide, "MZ_ingame_sfx_zoom_out"},
      {GameClearPopupStar1, "MZ_ingame_sfx_Star_1"},
      {GameClearPopupStar2, "MZ_ingame_sfx_Star_2"},
      {GameClearPopupStar3, "MZ_ingame_sfx_Star_3"},
      {GameClearPopupScoreCountEnd, "MZ_ingame_sfx_count_end"},
      {GameClearPopupScoreCountLoop, "MZ_ingame_sfx_count_loop"},
      {BlockRemove, "MZ_ingame_sfx_block_clear"},
      {BlockDrop, "MZ_ingame_sfx_block_move"},
      {BlockMismatch, "MZ_ingame_sfx_block_missmatch"},
      {SweetFestivalFireworks, "MZ_ingame_sfx_SF"},
      {GameFailPopup, "MZ_ingame_bgm_gameover"},
      {GameItemButtonClickHammer, "MZ_ingame_item_mh"},
      {GameItemButtonClickCandyBomb, "MZ_ingame_item_cb"},
      {GameItemUseHammer, "MZ_ingame_item_hammer"},
      {GameItemUseCandyBomb, "MZ_ingame_item_cb_used"},
      {RescueBlockRemove, "MZ_ingame_obj_ginger_S"},
      {GingerManRemove, "MZ_ingame_obj_ginger_L"},
      {Fusion, "MZ_ingame_sfx_fusion"},
      {HVBombRemoveRand1of2, "MZ_ingame_sfx_14_1"},
      {HVBombRemoveRand2of2, "MZ_ingame_sfx_14_2"},
      {RainbowBombDamagedBlock, "MZ_ingame_sfx_15_boom"},
      {RainbowBombThrowEffect, "MZ_ingame_sfx_15_firework"},
      {RainbowBombEnd, "MZ_ingame_sfx_15_end"},
      {RainbowBombLoop, "MZ_ingame_sfx_15_loop"},
      {RainbowBombStart, "MZ_ingame_sfx_15_start"},
      {CandyBombStart, "MZ_ingame_sfx_22_start"},
      {CandyBombRemove, "MZ_ingame_sfx_22_end"},
      {CandyBombRollingLoop, "MZ_ingame_sfx_22_loop"},
      {CandyBombCandyBombMixRollingEnd, "MZ_ingame_sfx_2222_end"},
      {CandyBombCandyBombMixRollingLoop, "MZ_ingame_sfx_2222_loop"},
      {SimpleBombRemove, "MZ_ingame_sfx_33"},
      {SimpleSimpleBombMix, "MZ_ingame_sfx_3333"},
      {HVBombSimpleBombMix, "MZ_ingame_sfx_4133"},
      {HVBombMix, "MZ_ingame_sfx_4141"},
      {RainbowRainbowBombMix, "MZ_ingame_sfx_5151"},
      {ClickBlock, "MZ_ingame_sfx_click"},
      {BlockSwap, "MZ_ingame_sfx_move"},
      {MakeDailyRewardBuffItem, "MZ_ingame_daily_block"},
      {Collect, "MZ_ingame_sfx_collect"},
      {CollectFly, "MZ_ingame_obj_mission_fly"},
      {CollectGet, "MZ_ingame_obj_mission_get"},
      {Bomb2x2Start, "sfx_2x2_start"},
      {Bomb2x2End, "sfx_2x2_explosion"},
      {ChocolateJailRemove, "MZ_ingame_obj_chocolet"},
      {CrackerRemove, "MZ_ingame_obj_cracker"},
      {JellyMake, "MZ_ingame_obj_jelly"},
      {DigBlock, "MZ_ingame_obj_diggingblock_s"},
      {DigLastBlock, "MZ_ingame_obj_diggingblock"},
      {Dig5Move, "MZ_ingame_sfx_5move"},
      {DigLine, "MZ_ingame_sfx_exblock"},
      {SweetFestivalStart, "MZ_ingame_bgm_SF"},
      {SweetFestivalLoop, "MZ_ingame_bgm_SF_loop"},
      {SweetFestivalEnd, "MZ_ingame_bgm_SF_end"},
      {GameStartGoalTargetNormal, "MZ_ingame_bgm_mode_FE"},
      {GameStartGoalTargetMarzipath, "MZ_ingame_bgm_mode_FE"},
      {GameStartGoalTargetBringDown, "MZ_ingame_bgm_mode_FE"},
      {GameStartGoalTargetGingerman, "MZ_ingame_bgm_mode_FE"},
      {GameStartGoalTargetVS, "MZ_ingame_bgm_mode_FE"},
      {GameStartGoalTargetBonus, "MZ_ingame_bgm_mode_FE"},
      {GameStartGoalTargetJelly, "MZ_ingame_bgm_mode_FE"},
      {GameStartGoalTargetDigging, "MZ_ingame_bgm_mode_FE"},
      {ButtonClick, "MZ_lobby_sfx_click"},
      {PopupHideAfterClick, "MZ_lobby_sfx_popup_close"},
      {GetCoinStart, "MZ_ingame_buy_coin_start"},
      {GetCoinEnd, "MZ_ingame_buy_coin_end"},
      {BuyBooster, "MZ_ingame_buy_item"},
      {IncreaseBooster, "MZ_ingame_sfx_5move_Fin"},
      {PopupOpenEffectHigh, "MZ_lobby_sfx_popup_high"},
      {PopupOpenEffectMid, "MZ_lobby_sfx_popup_mid"},
      {PopupOpenEffectLow, "MZ_lobby_sfx_popup_low"},
      {PopupOpenEffectSlide, "MZ_lobby_sfx_popup_slide"},
      {DailyBonusGet, "MZ_Lobby_sfx_dailybonus_get"},
      {SpecificLevelBonus, "MZ_Lobby_sfx_goalbox"},
      {BoosterRocket, "MZ_ingame_item_rocket_used"},
      {SlotGameStart, "QV_lobby_slot_reel_start"},
      {SlotGameReelStop, "QV_lobby_slot_reel_stop"},
      {SlotGameReward, "QV_lobby_slot_reward"},
      {SlotGameLuckySlot, "QV_lobby_slot_lucky"},
  };
  return dicString;
}

// Used by the methods that play by index, before they look up the clip, so that the empty name
// which ClipOf gives for a missing row does not reach Audio from them.
bool HasClipElseLog(SFXIndex index) {
  if (Clips().ContainsKey(index)) return true;
  Log::Info("not set sound index");
  return false;
}

}  // namespace

// Quiet, unlike HasClipElseLog: an index without a row answers an empty view and logs nothing.
// Combo_3, for example, answers "MZ_ingame_sfx_combo_03".
std::string_view SoundSFX::ClipOf(SFXIndex index) { return Clips().ContainsKey(index) ? Clips().Get(index) : ""; }

Sound SoundSFX::Play(SFXIndex index, bool loop, float delay, Action<> endCallBack) {
  return PlayPitch(index, loop, delay, 1, std::move(endCallBack));
}

// Neither checks the name nor logs, so an empty or unknown one goes to Audio as it is. Pitch is
// not set here and keeps the default of the options.
Sound SoundSFX::Play(std::string_view clipName, bool loop, float delay, Action<> endCallBack) {
  return Audio::Play(clipName, {.loop = loop, .delay = delay, .onEnd = std::move(endCallBack)});
}

Sound SoundSFX::PlayPitch(SFXIndex index, bool loop, float delay, float pitch, Action<> endCallBack) {
  // On this path endCallBack is dropped without being called, so a caller must not make its
  // progress depend on the callback for an index that may have no clip.
  if (!HasClipElseLog(index)) return {};
  return Audio::Play(ClipOf(index), {.loop = loop, .delay = delay, .pitch = pitch, .onEnd = std::move(endCallBack)});
}

Sound SoundSFX::PlayCap(SFXIndex index, std::string_view cappedId) {
  if (!HasClipElseLog(index)) return {};
  const std::string_view clip = ClipOf(index);
  // Without an id the group comes from the clip's name. An id that is given is used as it stands,
  // so different clips can be played under one cap by passing the same id.
  return Audio::PlayCapped(clip, cappedId.empty() ? Audio::GroupOf(clip) : std::string(cappedId));
}

// cappedId is a string by value, where PlayCap takes a view, because the lambda runs after this
// call has returned and the caller's text may be gone by then; the lambda keeps its own copy.
void SoundSFX::PlayCapDelay(Ref<Behaviour> behaviour, float delay, SFXIndex index, std::string cappedId) {
  // With a null behaviour nothing is scheduled and nothing is logged. The Sound from PlayCap is
  // discarded, so the caller gets no handle to stop it.
  if (behaviour) behaviour->Invoke(delay, {behaviour, [index, cappedId] { PlayCap(index, cappedId); }});
}

}  // namespace Fizzgrove
