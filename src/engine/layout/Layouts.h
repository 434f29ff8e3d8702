#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Something is wrong in a layout file; the message names it.
class LayoutError : public FatalError {
 public:
  using FatalError::FatalError;
};

// The templates, styles and scenes of assets/layouts. docs/engine.md describes the format.
namespace Layouts {

bool HasTemplate(std::string_view name);
bool HasScene(std::string_view name);
std::vector<std::string> TemplateNames();
std::vector<std::string> SceneNames();
// Adds definitions from a text, as a test does. `origin` names it in errors.
void Define(std::string_view xml, std::string_view origin = "text");
// Builds the template or scene without waking it, and throws what is wrong with it.
void Check(std::string_view name);

// Answers the text of an "@KEY", or nothing for an unknown key.
using TextSource = std::function<std::optional<std::string>(std::string_view key)>;
void SetTextSource(TextSource source);

using BehaviourFactory = std::unique_ptr<Behaviour> (*)();
void RegisterBehaviour(std::string name, BehaviourFactory factory);

}  // namespace Layouts

// Makes the classes available to layouts, each under its name without namespaces.
template <class... Classes>
void RegisterBehaviours() {
  (Layouts::RegisterBehaviour(TypeName(typeid(Classes)), MakeBehaviour<Classes>), ...);
}

// Builds the template whole under `parent` (or as a root of the first scene), then wakes it. Throws LayoutError for an
// unknown or broken one.
Ref<SceneObject> Instantiate(std::string_view templateName, Ref<SceneObject> parent = {});
// Builds another object from the layout element of `original`: a copy as designed, not as changed since.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});

// The same, answering the new object's behaviour T.
template <class T>
Ref<T> Instantiate(const auto& source, Ref<SceneObject> parent = {}) {
  return Instantiate(source, parent)->template Get<T>();
}

}  // namespace engine
