/*
 * Shows the page at a zero-based index and fills in texts whose keys count from one, so index 0
 * reads TUTORIAL_TITLE_1.
 */
#include "play/popups/PopupLiteTutorial.h"

#include "frame/texts/LocalizingStringManager.h"

namespace Fizzgrove {

void PopupLiteTutorial::SetData(int tutorialIndex) {
  const auto ObjTutorailGroups = FindAll("Page");
  // Hides the other pages in the same pass; an index past the last page throws from at().
  for (const auto& page : ObjTutorailGroups) page->SetActive(page == ObjTutorailGroups.at(tutorialIndex));
  const LocalizingStringManager& texts = LocalizingStringManager::Instance();
  texts.SetLangValue(Require<Text>("Title"), fmt::format("TUTORIAL_TITLE_{}", tutorialIndex + 1));
  texts.SetLangValue(Require<Text>("Description"), fmt::format("TUTORIAL_DESC_{}", tutorialIndex + 1));
}

}  // namespace Fizzgrove
