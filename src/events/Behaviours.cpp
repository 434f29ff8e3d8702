/*
 * Names the behaviour types of the event features to the engine's registration, in one function
 * that takes nothing and returns nothing. Each call lists its types as template arguments, so the
 * set is fixed when the program is built, and the headers above are needed for the type names
 * alone.
 */
#include "events/Behaviours.h"

#include "engine/layout/Layouts.h"
#include "events/christmas/PopupChristmasBoosterPack.h"
#include "events/christmas/PopupChristmasSpinEvent.h"
#include "events/collect/BlockCollectGauge.h"
#include "events/collect/CollectStepView.h"
#include "events/collect/PopupBlockCollectStart.h"
#include "events/party/PartyTimeAdButton.h"
#include "events/party/PartyTimeGauge.h"
#include "events/party/PopupEventPartyInfo.h"
#include "events/quests/DailyQuestAlert.h"
#include "events/quests/DailyQuestRewardItemUI.h"
#include "events/quests/PopUpDailyQuest.h"
#include "events/quests/PopUpDailyQuestHelp.h"
#include "events/quests/board/PanelDailyQuestBoard.h"
#include "events/quests/board/PanelDailyQuestBoardFiled.h"
#include "events/quests/board/PopUpDailyQuestBoardReward.h"
#include "events/quests/list/DailyQuestQuestItem.h"
#include "events/quests/list/PanelDailyQuestList.h"
#include "events/slots/PopupSaintPatrick.h"
#include "events/slots/PopupSlotGame.h"
#include "events/slots/SlotGameReel.h"
#include "events/slots/SlotSalePopup.h"
#include "events/trophies/PopUpTrophyChallenge.h"
#include "events/trophies/TrophyNoticePopups.h"
#include "events/wheels/PopupDailySpinReward.h"
#include "events/wheels/PopupSeasonSpinEventNormal.h"
#include "events/wheels/PrizeWheel.h"

namespace Fizzgrove {

// The calls are grouped by feature: slots, wheels with the Christmas popups, daily quests, party,
// trophies and block collecting. A new behaviour needs its header included above and its type
// added to one of these lists. Type names must be copied exactly, since both "Popup" and "PopUp"
// spellings occur, and a type need not have a header of its own name, as
// PartyTimeGaugeCheckPointItem shows.
void RegisterEventsBehaviours() {
  RegisterBehaviours<PopupSlotGame, PopupSaintPatrick, SlotGameReel, PopupSlotSale, PopupSaintSale>();
  RegisterBehaviours<PrizeWheel, PopupDailySpinReward, PopupSeasonSpinEventNormal, PopupChristmasSpinEvent,
                     PopupChristmasBoosterPack>();
  RegisterBehaviours<PopUpDailyQuest, PopUpDailyQuestHelp, DailyQuestAlert, DailyQuestRewardItemUI, PanelDailyQuestList,
                     DailyQuestQuestItem, PanelDailyQuestBoard, PanelDailyQuestBoardFiled,
                     PopUpDailyQuestBoardReward>();
  RegisterBehaviours<PopupEventPartyInfo, PartyTimeGauge, PartyTimeGaugeCheckPointItem, PartyTimeFreePointAdButton,
                     PartyTimeKeepPointAdButton>();
  RegisterBehaviours<PopUpTrophyChallenge, PopUpTrophyMaster, PopUpTrophyOpening, PopUpTrophyUpComing>();
  RegisterBehaviours<BlockCollectGauge, CollectStepView, PopupBlockCollectStart>();
}

}  // namespace Fizzgrove
