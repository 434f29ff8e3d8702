#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/store/Store.h"

namespace platform {

// The sandbox store's question, over everything else: buy this, or not? The back key means no.
class StoreSheet : public engine::Behaviour {
 public:
  static engine::Ref<StoreSheet> Show(const StoreProduct& product, engine::Action<bool> onAnswer);

  void Awake() override;
  void Update() override;

 private:
  void Answer(bool confirmed);

  engine::Action<bool> onAnswer_;
};

}  // namespace platform
