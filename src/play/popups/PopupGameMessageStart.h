#pragma once

#include "play/popups/PopupGameMessage.h"

namespace Fizzgrove {

// A level's opening banner, with its goals. A player who keeps failing a late level is offered moves for an ad.
class PopupGameMessageStart : public PopupGameMessage {
 public:
  // The offer's ad was watched at this level start; the first turn grants the moves.
  static inline bool GetMoveCountByAD = false;

  void OnPressButtonAddMoveCountByAD();

  void Start() override;

 private:
  void OfferMoves();
  void ShowGoals();
  void OnAdAnswered(bool rewarded);

  Ref<SceneObject> ObjAddMoveCountByAD;
};

}  // namespace Fizzgrove
