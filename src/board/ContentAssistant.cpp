/*
 * Copies catalogue templates into the scene. The two placing overloads build on the first and
 * share zObj, which a placing call overwrites, with an empty reference too when the key is
 * unknown.
 */
#include "board/ContentAssistant.h"

namespace Fizzgrove {

Ref<SceneObject> ContentAssistant::GetItem(std::string_view key, Ref<SceneObject> parent) {
  if (Layouts::HasTemplate(key)) return Instantiate(key, parent ? parent : Ref(object()));
  Log::Warning("the board's catalogue has no \"{}\"", key);
  return {};
}

Ref<SceneObject> ContentAssistant::GetItem(std::string_view key, Vec2 position) {
  zObj = GetItem(key);
  if (zObj) zObj->SetPosition(position);
  return zObj;
}

Ref<SceneObject> ContentAssistant::GetItem(std::string_view key, Vec2 position, float degrees) {
  if (GetItem(key, position)) zObj->SetRotation(degrees);
  return zObj;
}

}  // namespace Fizzgrove
