#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using ShippedLayouts = EngineTest;

TEST_F(ShippedLayouts, EveryTemplateAndSceneBuilds) {
  auto names = Layouts::TemplateNames();
  std::ranges::copy(Layouts::SceneNames(), back_inserter(names));
  for (const auto& name : names) {
    try {
      Layouts::Check(name);
    } catch (const LayoutError& error) {
      // One that needs a parameter is checked through its users.
      if (std::string_view(error.what()).find('{') == std::string_view::npos)
        ADD_FAILURE() << name << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace Fizzgrove
