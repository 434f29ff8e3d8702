#include "shop/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterShopBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
