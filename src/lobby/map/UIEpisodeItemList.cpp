/*
 * Builds one episode's strip and opens or folds it. SetData fills the header, while the level
 * balls exist only from Unfold until the end of Fold, so their list is empty on a folded strip.
 * tweenState guards the two animations: OnPressButton starts one only when the other has finished,
 * and the tweens' completion callbacks set the resting state.
 */
#include "lobby/map/UIEpisodeItemList.h"

#include "data/PlayerDataManager.h"
#include "events/trophies/TrophyManager.h"
#include "frame/SoundSFX.h"
#include "frame/texts/LocalizingStringManager.h"
#include "lobby/SceneLobby.h"
#include "lobby/map/UILevelBall.h"

namespace Fizzgrove {
namespace {

constexpr int kLevels = SceneLobby::_levelNumPerEpisode;
constexpr float kOpenHeight = 716;
constexpr float kResizeSeconds = 0.5f;
constexpr float kArrowSeconds = 0.4f;
constexpr float kRangeTextLeft = -288;
constexpr float _trophyNumDistance = 100;

}  // namespace

void UIEpisodeItemList::Configure(const Properties& properties) {
  properties.Read("themes", themes_);
  ImageEpisodeState = Require<Image>("State");
  // The size at this moment is taken as the folded one, to which Fold returns.
  baseSizeDelta = object()->SizeDelta();
}

void UIEpisodeItemList::Awake() {
  InjectableBehaviour::Awake();
  OnClick("Header", {this, [this] { OnPressButton(false); }});
}

// Levels and episodes both count from 1: at twenty levels each, episode 3 begins at (3 - 1) * 20 +
// 1 = 41.
int UIEpisodeItemList::FirstLevel() const { return (EpisodeNo - 1) * kLevels + 1; }

// An episode unlocks when the player reaches its first level, so episode 3 is locked at level 40
// and open at 41.
bool UIEpisodeItemList::IsLocked() const { return PlayerDataManager::Instance().CurrentLevelNo < FirstLevel(); }

void UIEpisodeItemList::SetData(int episodeNo) {
  EpisodeNo = episodeNo;
  const int first = FirstLevel(), last = first + kLevels - 1;
  const auto title = Require<Text>("EpisodeNo"), range = Require<Text>("LevelRange");
  for (const auto& text : {title, range}) LocalizingStringManager::Instance().SetFont(text);
  title->SetText(Localized("LOBBY_EPISODE_PREFIX") + std::to_string(episodeNo));
  range->SetText(fmt::format("{} ~ {} {}", first, last, Localized("LOBBY_LEVELS")));

  const Ref<SceneObject> trophies = Require("Trophies");
  trophies->Require<Text>("Count")->SetText(
      fmt::format("{}/{}", _trophyManager->GetClearNumberInRange(first, last), kLevels));
  trophies->SetActive(_trophyManager->GetTrophyState() == TrophyManager::TrophyState::Avaliable);
  // Keeps the trophy count just right of the range text, whose width depends on the language, so
  // the text has to be set first. A width of 200 gives x = 200 - 288 + 100 = 12.
  trophies->SetLocalPosition(
      {range->PreferredSize().x + kRangeTextLeft + _trophyNumDistance, trophies->LocalPosition().y});

  // The landscapes repeat: with four themes, episode 5 takes index (5 - 1) % 4 = 0 again. At least
  // one theme is required.
  Require<Image>("Landscape")->SetSprite(themes_.at((episodeNo - 1) % themes_.size()));
  ImageEpisodeState->SetSprite(IsLocked() ? "lobby/episode_lock" : "lobby/episode_arrow");
  UpdateBalls();
}

void UIEpisodeItemList::UpdateBalls() {
  int level = FirstLevel();
  for (const auto& ball : listObjLevelBalls) ball->UpdateUI(level++);
}

void UIEpisodeItemList::OnPressButton(bool doNotTween) {
  // Presses during a tween are ignored. Unfolding while the strip still closes would add new balls
  // to the old ones, and the closing callback would then destroy both sets.
  const bool isMoving = tweenState == EpisodeItemTweenState::Opening || tweenState == EpisodeItemTweenState::Closing;
  if (IsLocked() || isMoving) return;
  SoundSFX::Play(SFXIndex::ButtonClick);
  if (IsOpened()) {
    Fold();
  } else {
    Unfold(doNotTween);
  }
}

void UIEpisodeItemList::Unfold(bool atOnce) {
  for (const auto& place : Require("Places")->Children()) {
    listObjLevelBalls.push_back(Instantiate<UILevelBall>("LevelBall", place));
  }
  UpdateBalls();
  Tweens::Rotate(ImageEpisodeState->object(), -90, kArrowSeconds);
  tweenState = EpisodeItemTweenState::Opening;
  const Tween resize = Tweens::SizeDelta(object(), {baseSizeDelta.x, kOpenHeight}, kResizeSeconds)
                           .OnComplete({this, [this] { tweenState = EpisodeItemTweenState::Open; }});
  // Only the resize is cut short; the arrow still turns at its usual pace.
  if (atOnce) resize.Kill(true);
}

void UIEpisodeItemList::Fold() {
  tweenState = EpisodeItemTweenState::Closing;
  Tweens::Rotate(ImageEpisodeState->object(), 0, kArrowSeconds);
  const auto onFolded = [this] {
    // The balls stay visible while the strip shrinks. Emptying the list along with their
    // destruction keeps UpdateBalls from reaching dead balls.
    for (const auto& ball : std::exchange(listObjLevelBalls, {})) Destroy(ball->object());
    tweenState = EpisodeItemTweenState::Close;
  };
  Tweens::SizeDelta(object(), baseSizeDelta, kResizeSeconds).OnComplete({this, onFolded});
}

void UIEpisodeItemList::StartTrophyAnimation(int level) {
  // Level 45 gives index (45 - 1) % 20 = 4, the fifth ball. On a folded strip the list is empty
  // and null is passed, and the routine still runs its other steps.
  const int index = (level - 1) % kLevels;
  StartRoutine(UILevelBall::CoPlayTrophyEarnAnimation(index < std::ssize(listObjLevelBalls) ? listObjLevelBalls[index]
                                                                                            : nullptr));
}

}  // namespace Fizzgrove
