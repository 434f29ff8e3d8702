#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/ext/vector_double2.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Canvas;
class Pool;
class Renderer;
class Scene;
struct LayoutNode;

template <class T>
std::unique_ptr<Behaviour> MakeBehaviour();

// A node of a scene: a name, a transform, a rectangle, children and behaviours.
class SceneObject final : public Object {
 public:
  // An empty, active object; without a parent it is a root of the first scene.
  static Ref<SceneObject> Create(std::string name = "New Object", Ref<SceneObject> parent = {});
  ~SceneObject() override;

  std::string name;
  // Whether the pointer stops at this object's rectangle. Widgets that take input set it.
  bool hitTarget = false;
  // Whether descendants are drawn and hit only inside this object's rectangle.
  bool clipsChildren = false;

  // Activating wakes and enables, and deactivating disables, inside the call.
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return active_; }

  // ---- The tree
  Ref<SceneObject> Parent() const { return parent_; }
  // Empty makes it a root of its scene. With `keepWorld` it stays where, as large and as turned as it is.
  void SetParent(Ref<SceneObject> parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<SceneObject> Child(int index) const { return children_.at(index); }
  // A copy, so the loop may destroy or move them.
  std::vector<Ref<SceneObject>> Children() const { return {children_.begin(), children_.end()}; }
  void DestroyChildren();
  bool IsInside(const SceneObject& ancestor) const;  // True for the object itself too.
  // Later siblings are drawn over earlier ones.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Scene& GetScene() const { return *scene_; }
  std::string Path() const;

  // The nearest descendant of that name, active or not, or its behaviour T. "Card/Price" looks for Price below Card.
  template <class T = SceneObject>
  Ref<T> Find(std::string_view path) const {
    SceneObject* found = FindWhere(path, [](SceneObject& object) { return object.Part<T>() != nullptr; });
    return found ? found->Part<T>() : nullptr;
  }
  // As Find, but a missing one is an error that names the layout file.
  template <class T = SceneObject>
  Ref<T> Require(std::string_view path) const {
    const Ref<T> found = Find<T>(path);
    if (!found) ThrowMissing(path, typeid(T));
    return found;
  }
  // Every descendant of that name, in document order.
  template <class T = SceneObject>
  std::vector<Ref<T>> FindAll(std::string_view childName) const {
    std::vector<Ref<T>> found;
    for (SceneObject* object : Subtree(true)) {
      if (object != this && object->name == childName && object->Part<T>()) found.push_back(object->Part<T>());
    }
    return found;
  }

  // ---- Behaviours. T may be a base class or an interface.
  template <class T>
  Ref<T> Add() {
    return Attach(MakeBehaviour<T>()).template As<T>();
  }
  template <class T>
  Ref<T> Get() const {
    return Part<T>();
  }
  template <class T>
  Ref<T> GetOrAdd() {
    return Part<T>() ? Get<T>() : Add<T>();
  }
  // These three look at the object itself too.
  template <class T>
  Ref<T> GetInParent() const {
    return Part<T>() || !parent_ ? Get<T>() : parent_->GetInParent<T>();
  }
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    for (SceneObject* object : Subtree(includeInactive)) {
      if (T* part = object->Part<T>()) return part;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    for (SceneObject* object : Subtree(includeInactive)) {
      for (const auto& behaviour : object->behaviours_) {
        if (T* part = dynamic_cast<T*>(behaviour.get())) found.push_back(part);
      }
    }
    return found;
  }

  // ---- The transform. The plain forms are in world space.
  Vec2 Position() const { return {static_cast<float>(World().x), static_cast<float>(World().y)}; }
  void SetPosition(Vec2 position);
  Vec2 LocalPosition() const { return Vec2(anchored_ + AnchorPoint()); }
  void SetLocalPosition(Vec2 position) { SetAnchored(glm::dvec2(position) - AnchorPoint()); }
  float Rotation() const { return parent_ ? parent_->Rotation() + rotation_ : rotation_; }
  void SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees); }
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees);
  Vec2 WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }
  Vec2 LocalScale() const { return scale_; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  const Affine& World() const {
    if (moved_) ComputeWorld();
    return world_;
  }
  Vec2 TransformPoint(Vec2 local) const { return World()(local); }
  Vec2 InverseTransformPoint(Vec2 world) const;

  // ---- The rectangle. Anchors are fractions of the parent's rectangle and the pivot one of its own; all start at the
  // centre. The size is the distance between the anchors plus the size delta.
  Vec2 AnchoredPosition() const { return Vec2(anchored_); }
  void SetAnchoredPosition(Vec2 position) { SetAnchored(glm::dvec2(position)); }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size);
  Vec2 Size() const;
  void SetSize(Vec2 size) { SetSizeDelta(sizeDelta_ + size - Size()); }
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  // For a stretched rectangle: its corners' offsets from the two anchors.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);
  Rect LocalRect() const;

  // ---- Drawing. Opacity multiplies and the order adds up down the tree; an object without a layer takes its parent's.
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }
  std::string_view SortingLayer() const;
  void SetSortingLayer(std::string_view layer);  // Empty: the parent's.
  int SortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

  std::span<const std::unique_ptr<Behaviour>> Behaviours() const { return behaviours_; }
  // The object and its descendants, in document order.
  std::vector<SceneObject*> Subtree(bool includeInactive) const;
  // The layout element that it was built from, if any.
  const LayoutNode* Design() const { return design_; }

 private:
  friend class Behaviour;
  friend class Lifecycle;
  friend class LayoutBuilder;
  friend class LayoutGroup;
  friend class Pool;
  friend class SceneWalk;

  SceneObject(std::string name, SceneObject* parent, Scene& scene);
  // Null for no parent; throws for one that has been destroyed.
  static SceneObject* ParentFrom(Ref<SceneObject> parent);
  void Collect(bool includeInactive, std::vector<SceneObject*>& objects) const;

  template <class T>
  T* Part() const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return const_cast<SceneObject*>(this);
    } else {
      for (const auto& behaviour : behaviours_) {
        if (T* part = dynamic_cast<T*>(behaviour.get())) return part;
      }
      return nullptr;
    }
  }
  SceneObject* FindWhere(std::string_view path, bool (*accepts)(SceneObject&)) const;
  [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;
  Behaviour& Adopt(std::unique_ptr<Behaviour> behaviour);
  Ref<Object> Attach(std::unique_ptr<Behaviour> behaviour);
  std::vector<SceneObject*>& Siblings() const;
  void MoveTo(SceneObject* parent, Scene& scene);
  glm::dvec2 AnchorPoint() const;
  void SetAnchored(glm::dvec2 position);
  void MarkMoved();
  void ComputeWorld() const;

  Scene* scene_;
  SceneObject* parent_;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  const LayoutNode* design_ = nullptr;
  Ref<Pool> pool_;
  bool activeSelf_ = true;
  bool active_ = false;
  bool dying_ = false;

  glm::dvec2 anchored_{0};
  Vec2 scale_{1};
  float rotation_ = 0;
  Vec2 sizeDelta_{0}, anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
  mutable Affine world_;
  mutable bool moved_ = true;

  float opacity_ = 1;
  std::optional<int> layer_;
  int order_ = 0;
};

// Runs the disable and destroy hooks of the object and its descendants and empties their Refs, all inside the call.
// The memory lasts until the frame ends. An empty Ref is ignored.
void Destroy(Ref<SceneObject> object);
// Destroys it after that many scaled seconds.
void Destroy(Ref<SceneObject> object, float delaySeconds);
// Removes one behaviour and leaves its object.
void DestroyBehaviour(Ref<Behaviour> behaviour);

// Shows or hides an optional widget.
inline void SetActive(Ref<SceneObject> object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace engine
