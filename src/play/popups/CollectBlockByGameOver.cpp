/*
 * Fills in one goal entry: its picture, and either a count or a check mark. SetData resets the
 * check mark, sets the picture and leaves the rest to UpdateTargetCount, which can also be called
 * alone later.
 */
#include "play/popups/CollectBlockByGameOver.h"

namespace Fizzgrove {

void CollectBlockByGameOver::Configure(const Properties& properties) {
  properties.Read("isSize", isSize);
  ImageTarget = Require<Image>("Icon");
  // These three parts may be absent from a layout, so they are tested before use.
  ObjCheck = Find("Check");
  TextTargetCount = Find<Text>("Count");
  TextTreasureHeader = Find<Text>("TreasureHeader");
}

void CollectBlockByGameOver::SetData(CollectBlockType /*collectType*/, int remainCount, int targetCount,
                                     const Sprite* targetSprite) {
  SetActive(ObjCheck, false);
  ImageTarget->SetSprite(targetSprite);
  if (!isSize) ImageTarget->SetNativeSize();
  UpdateTargetCount(remainCount, targetCount);
}

void CollectBlockByGameOver::UpdateTargetCount(int remainCount, int targetCount) {
  if (!TextTargetCount) return;
  // A goal with nothing to collect shows the check mark. Without one, it falls back to the text,
  // with negative numbers raised to 0.
  if (targetCount <= 0 && ObjCheck) {
    ObjCheck->SetActive(true);
    SetActive(TextTargetCount, false);
  } else {
    TextTargetCount->SetText(
        fmt::format("<color=#ff0000ff>{0} </color>/{1}", std::max(remainCount, 0), std::max(targetCount, 0)));
  }
  if (!isSize) ImageTarget->object()->SetLocalScale(1);
}

void CollectBlockByGameOver::SetDataForTreasure(int remainCount, int /*targetCount*/) {
  if (TextTreasureHeader) TextTreasureHeader->SetText(fmt::format("{0}  more", remainCount));
}

}  // namespace Fizzgrove
