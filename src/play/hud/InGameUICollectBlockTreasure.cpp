/*
 * Lays out a row of treasure icons in their hidden look and swaps in the found picture one by one.
 * SetData fills the row from grade 3 down to grade 1, and UpdateTargetCount finds an icon's place
 * from the same sums.
 */
#include "play/hud/InGameUICollectBlockTreasure.h"

#include <numeric>

#include "play/hud/HudParts.h"

namespace Fizzgrove {

void InGameUICollectBlockTreasure::Configure(const Properties& properties) {
  properties.Read("found", SpriteTreasuresByGrade);
  properties.Read("hidden", SpriteTreasuresDisableByGrade);
  ObjBaseTreasure = Require("Treasure");
  ImageTarget = ObjBaseTreasure->Get<Image>();
}

int InGameUICollectBlockTreasure::CountDownTo(int grade) const {
  // Counts of 1, 2 and 3 for grades 1 to 3 give 6, 5 and 3.
  return std::accumulate(counts_.begin() + (grade - 1), counts_.end(), 0);
}

void InGameUICollectBlockTreasure::SetData(int g1Count, int g2Count, int g3Count) {
  counts_ = {g1Count, g2Count, g3Count};
  for (int grade = kGrades; grade >= 1; --grade) {
    while (std::ssize(listImageTreasures) < CountDownTo(grade)) {
      Ref<Image> image = ImageTarget;
      // The first treasure uses the layout's own object; the later ones are copies of it under the
      // same parent.
      if (!listImageTreasures.empty()) {
        image = Instantiate<Image>(ObjBaseTreasure, ObjBaseTreasure->Parent());
        image->object()->name = std::to_string(listImageTreasures.size());
      }
      image->SetSprite(SpriteTreasuresDisableByGrade.at(grade - 1));
      listImageTreasures.push_back(image);
    }
  }
}

void InGameUICollectBlockTreasure::UpdateTargetCount(int remaining, int grade) {
  if (grade < 1 || grade > kGrades) return;
  // With those counts grade 2 holds places 3 and 4: 1 remaining gives 5 - 1 - 1 = 3, and 0
  // remaining gives 4.
  const int index = CountDownTo(grade) - remaining - 1;
  if (index < 0 || index >= std::ssize(listImageTreasures)) return;
  listImageTreasures[index]->SetSprite(SpriteTreasuresByGrade.at(grade - 1));
  Pulse(listImageTreasures[index]->object());
}

}  // namespace Fizzgrove
