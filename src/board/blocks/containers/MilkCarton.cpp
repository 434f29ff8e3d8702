/*
 * Raises the shared milk height in GameMain with each hit and, at the target height, clears every
 * listed bell and carton from the board. The carton that was hit goes through the same list as the
 * others.
 */
#include "board/blocks/containers/MilkCarton.h"

#include "board/BoardManager.h"
#include "play/GameMain.h"

namespace Fizzgrove {

void MilkCarton::BlockCrush(int, int) {
  if (destroying) return;
  GameMain& game = *GameMain::main;
  BoardManager& board = *BoardManager::main;
  Get<Animator>()->SetTrigger("SetLevelDown");
  Require<ParticleSystem>("Crumbs")->Play();
  // The height goes up before the row is made: at height 2 with a target of 3, this hit makes row
  // 3 and passes the check below.
  board.GenerateMilkTileRow(++game.curOreoMilkHeight);
  if (game.curOreoMilkHeight < game.targetOreoMilkHeight) return;

  game.canMakeOreoCracker = true;
  for (const Ref<SceneObject> bell : std::exchange(board.listCowBell, {})) Destroy(bell);
  // The board's list is emptied before the loop, so nothing that happens during removal can
  // disturb the iteration.
  for (const Ref<MilkCarton> carton : std::exchange(board.listMilkCarton, {})) {
    if (carton) carton->DestroyMilkCarton();
  }
}

void MilkCarton::DestroyMilkCarton() {
  LeaveCell();
  Destroy(object());
}

}  // namespace Fizzgrove
