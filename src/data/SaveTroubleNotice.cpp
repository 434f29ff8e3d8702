/*
 * Turns the save trouble that Prefs reports into an alarm popup with the path and a reason. Update
 * watches for it in the lobby and speaks once for each of the two kinds, unread and unwritten,
 * while TellPurchaseRefused speaks at each call that finds trouble. Both go through Tell, and the
 * static call marks the kind as told on the living instance, so that Update does not repeat it.
 */
#include "data/SaveTroubleNotice.h"

#include <cerrno>

#include "frame/scenes/SceneControlManager.h"
#include "frame/texts/LocalizingStringManager.h"
#include "ui/PopupManager.h"
#include "ui/popups/PopupCommon.h"

namespace Fizzgrove {
namespace {

// In the player's words where the system's error has a text of its own, and in the system's otherwise.
std::string ReasonOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return Localized("SAVE_REASON_PERMISSION");
    case EROFS: return Localized("SAVE_REASON_READ_ONLY");
    case ENOSPC:
    case EDQUOT: return Localized("SAVE_REASON_FULL");
    case EMFILE:
    case ENFILE: return Localized("SAVE_REASON_OPEN_FILES");
    case ENOMEM: return Localized("SAVE_REASON_MEMORY");
    case EIO: return Localized("SAVE_REASON_DISK");
    case EFBIG: return Localized("SAVE_REASON_TOO_LARGE");
    case ENOENT: return Localized("SAVE_REASON_MISSING");
    case ENOTDIR: return Localized("SAVE_REASON_NOT_FOLDER");
    case EISDIR: return Localized("SAVE_REASON_IS_FOLDER");
    case ENAMETOOLONG: return Localized("SAVE_REASON_LONG_PATH");
    case ELOOP: return Localized("SAVE_REASON_LINKS");
    default: return std::generic_category().message(error);
  }
}

// On top of any popup, which waits below it.
void Tell(const std::string& key, const SaveTrouble& trouble) {
  const std::string where = PopupCommon::PathInLines(trouble.where.string());
  // The key picks a pair of texts: "SAVE_UNREAD" leads to SAVE_UNREAD_TITLE and SAVE_UNREAD_DESC,
  // so a new key needs both.
  const std::string title = Localized(key + "_TITLE"),
                    message = Localized(key + "_DESC", where, ReasonOf(trouble.error));
  PopupManager& popups = PopupManager::Instance();
  popups.OpenCommonPopup(PopupType::PopupCommonAlarm, title, message, {.enableOverlapPopup = popups.IsOpenPopupNow()});
}

}  // namespace

void SaveTroubleNotice::TellPurchaseRefused() {
  const std::optional<SaveTrouble> trouble = Prefs::Trouble();
  if (!trouble) return;
  Tell("SAVE_NO_PURCHASE", *trouble);
  // With no living instance the popup has still been opened, but nothing remembers it.
  if (current_) (trouble->unread ? current_->toldUnread_ : current_->toldUnwritten_) = true;
}

void SaveTroubleNotice::Update() {
  const auto& scenes = SceneControlManager::Instance();
  if (scenes.CurrentSceneType != SceneType::Lobby || scenes.IsLoadingScene) return;
  const std::optional<SaveTrouble> trouble = Prefs::Trouble();
  // The flag is set in the same step that tests it, or the popup would open again at each frame.
  // Without trouble neither flag is touched.
  if (!trouble || std::exchange(trouble->unread ? toldUnread_ : toldUnwritten_, true)) return;
  Tell(trouble->unread ? "SAVE_UNREAD" : "SAVE_UNWRITTEN", *trouble);
}

}  // namespace Fizzgrove
