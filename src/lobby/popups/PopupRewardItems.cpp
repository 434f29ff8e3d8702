/*
 * Shows received rewards in a row of cells and can double a single reward for a watched ad. Each
 * form of SetData first calls SetGrid, which resets the notice and the visible cells, and then
 * fills the cells and, in some forms, sets the buttons. The reward kept by SetItem serves the coin
 * effect in Start and the grant after the ad. A doubled reward is shown in a second popup of the
 * same type.
 */
#include "lobby/popups/PopupRewardItems.h"

#include "ads/AdNetworkManager.h"
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "events/quests/DailyQuestManager.h"
#include "frame/SoundSFX.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/UIOverlayEffectManager.h"

namespace Fizzgrove {
namespace {

constexpr float kHalfCellWidth = 100;
constexpr float kClaimDelaySeconds = 2;

// Tells the items whose amount is worth showing as "x 3"; for others the form of SetData with a
// buff time hides the amount.
bool IsCounted(ServerItemIndex item) {
  using enum ServerItemIndex;
  constexpr std::array kCounted = {Coin,         BoosterHammer,      BoosterCandyPack, BoosterHBomb,
                                   BoosterVBomb, PreBoosterPlusMove, PreBoosterHBomb,  PreBoosterSimpleBomb};
  return std::ranges::count(kCounted, item) > 0;
}

void ShowPicture(Ref<SceneObject> cell, ServerItemIndex item) {
  cell->Require<Image>("Icon")->SetSprite(UIManager::Instance().GetServerRewardItemTypeSprite(item));
}

}  // namespace

void PopupRewardItems::Awake() {
  Popup::Awake();
  gridRoot = Require("Cells");
  items = gridRoot->Children();
  ObjButtonClaim = Require("Claim");
  ObjButtonRewardVideoAD = Require("DoubleByAd");
  ObjUserCSRewardPanel = Require("Notice");
  OnClick("Claim", {this, &PopupRewardItems::OnPressClaim});
  OnClick("DoubleByAd", {this, &PopupRewardItems::OnPressDoubleRewardForWatchAD});
}

void PopupRewardItems::Start() {
  Popup::Start();
  SoundSFX::Play(SFXIndex::DailyBonusGet);
  UIOverlayEffectManager::Instance().ShowEffectRibbonFireworks();
  // Relies on SetData having run before Start. Only the first cell is looked at, so coins in a
  // later cell bring no effect.
  if (firstReward_.item_index == ServerItemIndex::Coin) {
    UIManager::Instance().ShowGetCoinEffect(object(), {0, 100}, {}, firstReward_.value);
  }
}

void PopupRewardItems::SetData(std::span<const RewardItemData> data) {
  // Rewards beyond the number of cells in the layout are not shown: with six cells, eight rewards
  // fill six. This form leaves the two buttons as they are.
  const int count = static_cast<int>(std::min(data.size(), items.size()));
  SetGrid(count);
  for (int cell = 0; cell < count; ++cell) SetItem(cell, data[cell]);
}

void PopupRewardItems::SetData(ServerItemIndex item_index, int value, bool enableRewardVideoAD) {
  SetGrid(1);
  SetItem(0, {item_index, value});
  SetButtons(enableRewardVideoAD);
}

void PopupRewardItems::SetData(bool /*isMove*/, ServerItemIndex item_index, int value, int moveCount,
                               bool enableRewardVideoAD) {
  SetGrid(1);
  // The extra count makes the "Moves" text appear beside the amount; the other forms leave it
  // hidden.
  SetItem(0, {item_index, value}, moveCount);
  SetButtons(enableRewardVideoAD);
}

void PopupRewardItems::SetData(ServerItemIndex item_index, int value, int /*buffTimeSec*/) {
  SetGrid(1);
  // Fills the cell without SetItem, so this reward is not recorded for the coin effect or for
  // doubling.
  ShowPicture(items[0], item_index);
  const auto amount = items[0]->Require<Text>("Amount");
  amount->SetText(fmt::format("x {}", value));
  SetActive(amount, IsCounted(item_index));
}

void PopupRewardItems::SetDataUserCSReward(ServerItemIndex item_index, int value, const std::string& csRewardMessage) {
  SetGrid(1);
  SetItem(0, {item_index, value});
  // Has to follow SetGrid, which hides this panel.
  ObjUserCSRewardPanel->SetActive(true);
  ObjUserCSRewardPanel->Require<Text>("Message")->SetText(csRewardMessage);
  ObjButtonRewardVideoAD->SetActive(false);
}

void PopupRewardItems::SetGrid(int count) {
  ObjUserCSRewardPanel->SetActive(false);
  for (int cell = 0; cell < std::ssize(items); ++cell) items[cell]->SetActive(cell < count);
  if (count > 0)
    gridRoot->SetLocalPosition({-kHalfCellWidth * static_cast<float>(count - 1), gridRoot->LocalPosition().y});
}

void PopupRewardItems::SetItem(int cell, RewardItemData reward, std::optional<int> moveCount) {
  // Each call overwrites this, so after several cells it holds the last reward, while firstReward_
  // holds the one in cell 0. For a single reward the two are the same.
  recvedRewardItemData = reward;
  if (cell == 0) firstReward_ = reward;
  ShowPicture(items[cell], reward.item_index);
  items[cell]->Require<Text>("Amount")->SetText(
      PlayerDataManager::GetRewardCountValue(reward.item_index, reward.value));
  const auto moves = items[cell]->Require<Text>("Moves");
  SetActive(moves, moveCount.has_value());
  if (moveCount) moves->SetText(PlayerDataManager::GetRewardCountValue(reward.item_index, *moveCount));
}

void PopupRewardItems::SetButtons(bool enableRewardVideoAD) {
  ObjButtonRewardVideoAD->SetActive(enableRewardVideoAD);
  ObjButtonClaim->SetActive(!enableRewardVideoAD);
  // While the ad is on offer, the claim button comes only after two seconds; without the offer it
  // shows at once.
  if (enableRewardVideoAD) Invoke(kClaimDelaySeconds, {this, [this] { ObjButtonClaim->SetActive(true); }});
}

void PopupRewardItems::OnEventClose() {
  Popup::OnEventClose();
  _dailyQuestManager->CheckDailyQuestClearAlert(DailyQuestAlertType::InGame);
  UIManager::holdOnUpdateCoin = false;
}

void PopupRewardItems::OnPressDoubleRewardForWatchAD() {
  AdNetworkManager::Instance().ShowRewardAd(AdsEventType::RewardDouble, AdAccessedBy::Double_Reward,
                                            {this, &PopupRewardItems::ReceiveRewardWatchAD});
}

void PopupRewardItems::ReceiveRewardWatchAD(bool success) {
  // A cancelled ad leaves this popup open with its buttons, so the reward can still be claimed.
  if (!success) return AppEventManager::Instance().SendAppEventRewardAdCanceled(AdAccessedBy::Double_Reward);
  // A local copy, because the reward is needed once more after this popup has closed.
  const std::array reward = {recvedRewardItemData};
  AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::Double_Reward);
  // Grants the shown value one more time, so a reward of 50 adds another 50.
  PlayerDataManager::Instance().RewardServerItem(reward[0].item_index, reward[0].value,
                                                 ItemEarnedBy::Daily_Bonus_Double_Watch_AD);
  // Calls the base version on purpose of order: the quest alert and the release of
  // holdOnUpdateCoin in this class's own OnEventClose are left to the close of the popup opened
  // next.
  Popup::OnEventClose();
  const auto again = PopupManager::Instance().Open<PopupRewardItems>(
      PopupType::PopupRewardItems, {.enableBackCloseButton = false, .enableOverlapPopup = true});
  // The list form is used here, which shows the added reward without calling SetButtons, so it
  // does not switch on the offer of another ad.
  if (again) again->SetData(reward);
}

}  // namespace Fizzgrove
