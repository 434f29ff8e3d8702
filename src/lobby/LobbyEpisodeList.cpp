// The lobby's world map: the list of episodes.

#include "ads/feed/QVCrossPromotion.h"
#include "data/PlayerDataManager.h"
#include "lobby/LobbyDataManager.h"
#include "lobby/SceneLobby.h"
#include "lobby/map/UIEpisodeItemList.h"
#include "lobby/map/UILevelBall.h"
#include "lobby/widgets/DynamicScrollRect.h"
#include "net/GameDataLoadManager.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

// Levels count from 1 and episodes in `listObj` from 0. With 20 levels to an episode, level 20
// would give 0 and level 21 would give 1.
int EpisodeIndexOf(int level) { return (level - 1) / SceneLobby::_levelNumPerEpisode; }

}  // namespace

void SceneLobby::LoadLevelBallList() {
  RemoveLevelBall();
  GameDataLoadManager::Instance().LobbyLoadedLevelBallCount = ServerDataTable::MAX_LEVEL;
  // The division rounds down, so levels beyond the last full episode get no entry. Episode 1
  // reuses the template itself, and the others are copies of it.
  for (int episode = 1; episode <= ServerDataTable::MAX_LEVEL / _levelNumPerEpisode; ++episode) {
    const auto entry =
        episode == 1 ? BaseEpisodeListItem : Instantiate(BaseEpisodeListItem, LevelBallScrollRect->content);
    listObj.push_back(entry->Get<UIEpisodeItemList>());
    listObj.back()->SetData(episode);
  }
  BaseEpisodeListItem->SetActive(!listObj.empty());
  // The footer must go behind the new entries before the promotion banner is placed, because that
  // step may count back from the last sibling.
  Require("MapFooter")->SetAsLastSibling();
  if (QVCrossPromotion::Instance().IsEnable) CompletedQVCrossProtmotion();
}

void SceneLobby::RemoveLevelBall() {
  // The list is emptied before anything is destroyed. The template is kept, since the next load
  // copies it again.
  for (const auto& entry : std::exchange(listObj, {})) {
    if (BaseEpisodeListItem != entry->object()) Destroy(entry->object());
  }
}

void SceneLobby::CompletedQVCrossProtmotion() {
  const int level = PlayerDataManager::Instance().CurrentLevelNo;
  if (level > ServerDataTable::MAX_LEVEL - _levelNumPerEpisode) {
    // In the last episode the banner goes just before the last sibling, the footer. In the first
    // episode it stays where it is.
    QVCPBannerListItem->SetSiblingIndex(QVCPBannerListItem->Parent()->ChildCount() - 2);
  } else if (level > _levelNumPerEpisode) {
    QVCPBannerListItem->SetSiblingIndex(EpisodeIndexOf(level));
  }
}

void SceneLobby::SetEpisodeElement(int FocusLevelIndex) {
  const int focus = EpisodeIndexOf(FocusLevelIndex);
  for (int index = 0; index < std::ssize(listObj); ++index) {
    // Only entries whose state differs from the wanted one are pressed, so the focused episode
    // ends up open and the others closed.
    if (listObj[index]->IsOpened() != (index == focus)) listObj[index]->OnPressButton(true);
  }
  const Ref<SceneObject> content = LevelBallScrollRect->content;
  LevelBallScrollRect->StopMovement();
  // Opening and closing entries changes the content's height, so it is laid out before it is
  // measured.
  content->Get<LayoutGroup>()->LayOut();
  const float lastScroll = std::max(0.0f, content->Size().y - LevelBallScrollRect->object()->Size().y);
  // With entries 100 high, focus 3 asks for 300, but content of 900 in a view of 700 can scroll
  // only 200, so 200 is used.
  content->SetAnchoredPosition({0, std::min(_episodeItemListYSize * static_cast<float>(focus), lastScroll)});
}

void SceneLobby::PlayTrophyAcquireAnimation() {
  const int level = LobbyDataManager::LastTrophyChallengeLv;
  if (level >= 1 && EpisodeIndexOf(level) < std::ssize(listObj)) {
    listObj[EpisodeIndexOf(level)]->StartTrophyAnimation(level);
  } else {
    // No entry holds the level, as with the initial 0, so the animation runs without a level ball.
    StartRoutine(UILevelBall::CoPlayTrophyEarnAnimation({}));
  }
}

void SceneLobby::LoadLevelBall() {
  if (scrollView) scrollView->listMaxCount = ServerDataTable::MAX_LEVEL / cellCnt;
}

}  // namespace Fizzgrove
