/*
 * Holds the object tree: links each object to its parent and scene, changes those links, and
 * searches by path. Siblings gives the one list that an object belongs to, either its parent's
 * children or its scene's roots, and the moving and ordering methods work through it. A change of
 * parent or active switch ends in Lifecycle::Refresh, which calls the hooks.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

SceneObject::SceneObject(std::string name, SceneObject* parent, Scene& scene)
    : name(std::move(name)), scene_(parent ? parent->scene_ : &scene), parent_(parent) {
  Siblings().push_back(this);
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::ParentFrom(Ref<SceneObject> parent) {
  // Only a default handle means "no parent"; any other Ref is dereferenced.
  return parent.handle() == Handle() ? nullptr : &*parent;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  // The scene tree owns it, until Destroy hands it to the frame's end.
  auto* object = new SceneObject(std::move(name), ParentFrom(parent), Scenes::First());
  Lifecycle::Refresh(*object);
  return object;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) Lifecycle::Refresh(*this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

void SceneObject::MoveTo(SceneObject* parent, Scene& scene) {
  // Siblings depends on parent_ and scene_, so the object must leave the old list before either
  // changes and join the new one after both.
  std::erase(Siblings(), this);
  parent_ = parent;
  if (scene_ != &scene) {
    for (SceneObject* object : Subtree(true)) object->scene_ = &scene;
  }
  Siblings().push_back(this);
  MarkMoved();
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorld) {
  SceneObject* const newParent = ParentFrom(parent);
  if (dying_ || newParent == parent_) return;
  // A cycle would make upward walks such as Path endless.
  if (newParent && newParent->IsInside(*this)) throw std::logic_error(Path() + " cannot lie under itself");
  // Read before the move, while the old parent still applies.
  const Vec2 position = Position(), scale = WorldScale(), size = Size();
  const float rotation = Rotation();
  MoveTo(newParent, newParent ? *newParent->scene_ : *scene_);
  if (keepWorld) {
    const Vec2 parentScale = parent_ ? parent_->WorldScale() : Vec2(1);
    // World scale 2 under a parent of scale 4 becomes local 0.5; with a zero in the parent's scale
    // there is no such quotient, and the local scale stays as it is.
    if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
    SetRotation(rotation);
    if (size != Size()) SetSize(size);
    SetPosition(position);
  }
  Lifecycle::Refresh(*this);
}

void SceneObject::DestroyChildren() {
  for (const auto child : Children()) Destroy(child);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  // A destroyed root is no longer in its list, and must not be put back.
  if (std::erase(siblings, this) == 0) return;
  // The index counts without the object itself: in A, B, C, moving A to 2 gives B, C, A, and 9 is
  // clamped to the same place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void SceneObject::Collect(bool includeInactive, std::vector<SceneObject*>& objects) const {
  objects.push_back(const_cast<SceneObject*>(this));
  for (const SceneObject* child : children_) {
    // An inactive child hides its whole subtree, even objects whose own switch is on.
    if (includeInactive || child->activeSelf_) child->Collect(includeInactive, objects);
  }
}

std::vector<SceneObject*> SceneObject::Subtree(bool includeInactive) const {
  std::vector<SceneObject*> objects;
  Collect(includeInactive, objects);
  return objects;
}

// Searches breadth first, so nearer matches win, and each name may lie at any depth below the one
// before. For "Panel/Title", a Panel without an accepted Title is passed over and the search goes
// on to the next Panel.
SceneObject* SceneObject::FindWhere(std::string_view path, bool (*accepts)(SceneObject&)) const {
  const auto slash = path.find('/');
  const bool isLast = slash == std::string_view::npos;
  std::vector<SceneObject*> queue = children_;
  for (std::size_t index = 0; index < queue.size(); ++index) {
    SceneObject* object = queue[index];
    if (object->name == path.substr(0, slash)) {
      if (isLast && accepts(*object)) return object;
      if (SceneObject* below = isLast ? nullptr : object->FindWhere(path.substr(slash + 1), accepts)) return below;
    }
    queue.insert(queue.end(), object->children_.begin(), object->children_.end());
  }
  return nullptr;
}

void SceneObject::ThrowMissing(std::string_view path, const std::type_info& type) const {
  throw LayoutError(fmt::format("{}: {} has no {} named \"{}\"", design_ ? design_->file : "(made in code)", Path(),
                                TypeName(type), path));
}

Behaviour& SceneObject::Adopt(std::unique_ptr<Behaviour> behaviour) {
  static std::uint64_t made = 0;
  behaviour->object_ = this;
  // Counted over all objects, since PhaseList sorts by it.
  behaviour->serial_ = ++made;
  return *behaviours_.emplace_back(std::move(behaviour));
}

Ref<Object> SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& added = Adopt(std::move(behaviour));
  // Adopt leaves the behaviour asleep; on an active object, this wakes it before Attach returns.
  Lifecycle::Refresh(added);
  return &added;
}

std::string_view SceneObject::SortingLayer() const {
  if (layer_) return LayoutLibrary::Get().LayerName(*layer_);
  return parent_ ? parent_->SortingLayer() : LayoutLibrary::kDefaultLayer;
}

void SceneObject::SetSortingLayer(std::string_view layer) {
  // An empty name clears the object's own layer, so that it takes its parent's again.
  layer_ = layer.empty() ? std::nullopt : std::optional(LayoutLibrary::Get().LayerIndex(layer));
}

}  // namespace engine
