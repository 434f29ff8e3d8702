/*
 * Builds scene objects from expanded layout nodes in two passes. Create() first makes the whole
 * tree, shaping each object and attaching its behaviours, while unconfigured_ collects every
 * behaviour with the node it reads from. Build() then configures them, children before parents,
 * and refuses attributes that nothing has read. Instantiate() also wakes the result, whereas
 * Layouts::Check() builds under an inactive object and destroys it again. Objects keep a pointer
 * to their node, so the nodes must outlive them.
 */
#include "engine/layout/LayoutBuilder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// A behaviour that a tag brings, unless the element names one derived from it.
struct TagPart {
  Layouts::BehaviourFactory make;
  bool (*isKind)(const Behaviour&);
};

// True for classes derived from T as well, which lets a named subclass take the place of a tag's
// own part.
template <class T>
bool IsKind(const Behaviour& behaviour) {
  return dynamic_cast<const T*>(&behaviour) != nullptr;
}

template <class... Classes>
std::vector<TagPart> Parts() {
  return {TagPart{MakeBehaviour<Classes>, IsKind<Classes>}...};
}

const auto& Tags() {
  // This table both answers IsBuiltInTag() for the expansion and gives AddBehaviours() its parts,
  // so a tag added here is no longer looked up as a template.
  static const std::map<std::string_view, std::vector<TagPart>> tags{
      {"object", {}},
      {"sprite", Parts<SpriteRenderer>()},
      {"image", Parts<Image>()},
      {"text", Parts<Text>()},
      {"particles", Parts<ParticleSystem>()},
      {"button", Parts<Image, Button>()},
      {"toggle", Parts<Image, Toggle>()},
      {"slider", Parts<Image, Slider>()},
      {"dropdown", Parts<Image, Dropdown>()},
      {"input", Parts<Image, InputField>()},
      {"scroll", Parts<ScrollRect>()},
      {"row", Parts<LayoutGroup>()},
      {"column", Parts<LayoutGroup>()},
      {"grid", Parts<LayoutGroup>()},
      {"canvas", Parts<Canvas>()},
      {"camera", Parts<Camera>()},
      {"group", Parts<CanvasGroup>()},
  };
  return tags;
}

std::vector<std::unique_ptr<Behaviour>> MakeNamed(const Properties& properties) {
  std::vector<std::unique_ptr<Behaviour>> made;
  for (const auto& name : properties.Get<std::vector<std::string>>("behaviour")) {
    const auto& known = LayoutLibrary::Get().behaviours;
    const auto found = known.find(name);
    if (found == known.end()) properties.Fail(fmt::format("there is no behaviour \"{}\"", name));
    made.push_back(found->second());
  }
  return made;
}

// A name such as "top-left", or fractions; two numbers stand for both corners.
std::array<Vec2, 2> ReadFractions(const Properties& properties, std::string_view key) {
  static const std::map<std::string_view, Vec2> kNamed{
      {"top-left", {0, 1}},    {"top", {0.5, 1}},      {"top-right", {1, 1}},
      {"left", {0, 0.5}},      {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5, 0}},   {"bottom-right", {1, 0}}};
  // The callers test Has() first, since the raw value is dereferenced here.
  if (const auto named = kNamed.find(*properties.Raw(key)); named != kNamed.end())
    return {named->second, named->second};
  const auto numbers = properties.Get<std::vector<float>>(key);
  if (numbers.size() != 2 && numbers.size() != 4)
    properties.Fail(fmt::format("{} needs a name, or 2 or 4 numbers", key));
  // With two numbers both corners use indices 0 and 1; "0 0 1 0.5" gives (0, 0) and (1, 0.5).
  return {Vec2(numbers[0], numbers[1]), Vec2(numbers[numbers.size() - 2], numbers.back())};
}

void RejectUnused(const LayoutNode& node) {
  for (const auto& attribute : node.attributes) {
    if (!attribute.used) Properties(node).Fail(fmt::format("nothing reads the attribute \"{}\"", attribute.key));
  }
  for (const auto& child : node.children) RejectUnused(child);
  for (const auto& detail : node.details) {
    if (detail.tag != "data") RejectUnused(detail);  // Rows may be read later.
  }
}

Ref<SceneObject> BuildAndWake(const LayoutNode& design, Ref<SceneObject> parent) {
  SceneObject& object = LayoutBuilder::Build(design, parent);
  // Comes after Build(), so no behaviour wakes before the whole tree is configured.
  Lifecycle::Refresh(object);
  return &object;
}

}  // namespace

bool LayoutBuilder::IsBuiltInTag(std::string_view tag) { return Tags().contains(tag); }

std::vector<SceneObject*> LayoutBuilder::Build(std::span<const LayoutNode> nodes, SceneObject* parent, Scene& scene) {
  LayoutBuilder builder;
  std::vector<SceneObject*> roots;
  for (const auto& node : nodes) roots.push_back(&builder.Create(node, parent, scene));
  for (const auto& [behaviour, node] : builder.unconfigured_) behaviour->Configure(Properties(*node));
  // Has to follow the configuring, since until then a behaviour may still read its attributes.
  std::ranges::for_each(nodes, RejectUnused);
  return roots;
}

SceneObject& LayoutBuilder::Build(const LayoutNode& node, Ref<SceneObject> parent) {
  return *Build({&node, 1}, SceneObject::ParentFrom(parent), Scenes::First()).front();
}

SceneObject& LayoutBuilder::Create(const LayoutNode& node, SceneObject* parent, Scene& scene) {
  auto& object = *new SceneObject(Properties(node).Get("name", node.tag), parent, scene);
  object.design_ = &node;
  Shape(object, node);
  // Kept as an index, not an iterator, because creating the children grows the vector and may move
  // its storage.
  const auto firstOwn = std::ssize(unconfigured_);
  AddBehaviours(object, node);
  const auto firstBelow = std::ssize(unconfigured_);
  for (const auto& child : node.children) Create(child, &object, scene);
  // Brings the entries of everything below in front of the object's own. With own entries at 4 and
  // 5 and the children's at 6 to 8, the children's end up at 4 to 6 and its own at 7 and 8.
  std::rotate(unconfigured_.begin() + firstOwn, unconfigured_.begin() + firstBelow, unconfigured_.end());
  return object;
}

void LayoutBuilder::AddBehaviours(SceneObject& object, const LayoutNode& node) {
  const auto add = [&](std::unique_ptr<Behaviour> behaviour, const LayoutNode& source) {
    unconfigured_.emplace_back(&object.Adopt(std::move(behaviour)), &source);
  };
  auto named = MakeNamed(Properties(node));
  // A copy, so that the Animator added for a clip stays out of the shared table. A tag outside the
  // table makes at() throw, so nodes must be expanded before they come here.
  std::vector<TagPart> parts = Tags().at(node.tag);
  if (std::ranges::count(node.details, "clip", &LayoutNode::tag) > 0) parts.push_back(Parts<Animator>().front());
  // A <button> whose `behaviour` names a class derived from Button gets the Image from its tag, no
  // plain Button, and then the named one.
  for (const TagPart& part : parts) {
    if (std::ranges::none_of(named, [&](const auto& other) { return part.isKind(*other); })) add(part.make(), node);
  }
  for (auto& behaviour : named) add(std::move(behaviour), node);
  // These come last, read the attributes of their own <with> element, and do not replace a part of
  // the tag.
  for (const Properties& with : Properties(node).Children("with")) {
    for (auto& behaviour : MakeNamed(with)) {
      with.Read("enabled", behaviour->enabled_);
      add(std::move(behaviour), with.Node());
    }
  }
}

void LayoutBuilder::Shape(SceneObject& object, const LayoutNode& node) {
  const Properties properties(node);
  properties.Read("active", object.activeSelf_);
  properties.Read("hit", object.hitTarget);
  properties.Read("clip", object.clipsChildren);
  properties.Read("opacity", object.opacity_);
  properties.Read("order", object.order_);
  object.SetSortingLayer(properties.Get<std::string>("layer"));
  if (properties.Has("pivot")) object.pivot_ = ReadFractions(properties, "pivot")[0];
  properties.Read("size", object.sizeDelta_);
  if (properties.Has("anchor")) {
    const auto [min, max] = ReadFractions(properties, "anchor");
    object.SetAnchors(min, max);
  }
  // Placed last, because a stretch looks at the anchors set above.
  Place(object);
}

void LayoutBuilder::Place(SceneObject& object) {
  // Needs an object made from a design. Attributes left out fall back to position 0, scale 1 and
  // rotation 0, so a later call also undoes moves made since.
  const Properties properties(*object.design_);
  Vec2 position = properties.Get("at", Vec2(0));
  if (properties.Has("stretch")) {
    const auto margins = properties.Get<Insets>("stretch");
    // Anchors that meet in one point are spread over the whole parent; anchors already apart are
    // kept, and the margins count from them.
    if (object.anchorMin_ == object.anchorMax_) object.SetAnchors(Vec2(0), Vec2(1));
    object.SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
    // The offsets have just given the object a position, which the call below would overwrite, so
    // it is added to `at` and `at` becomes a shift.
    position += object.AnchoredPosition();
  }
  object.SetAnchoredPosition(position);
  object.SetLocalScale(properties.Get("scale", Vec2(1)));
  object.SetLocalRotation(properties.Get("rotation", 0.0f));
}

Ref<SceneObject> Instantiate(std::string_view templateName, Ref<SceneObject> parent) {
  return BuildAndWake(LayoutLibrary::Get().Template(templateName), parent);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
  // The copy is built afresh from the design, so changes made to the original since then are not
  // carried over.
  if (!original->Design()) throw std::logic_error(original->Path() + " was made in code and cannot be copied");
  return BuildAndWake(*original->Design(), parent);
}

void Layouts::Check(std::string_view name) {
  auto& library = LayoutLibrary::Get();
  const Ref<SceneObject> bench = SceneObject::Create("Check");
  bench->SetActive(false);
  // Only the children are built, since "scene" is not a tag that the table knows.
  if (HasScene(name)) LayoutBuilder::Build(library.SceneDesign(name).children, bench.get(), bench->GetScene());
  // A name that is neither scene nor template also goes this way, so it is looked up and not
  // silently passed over.
  if (HasTemplate(name) || !HasScene(name)) LayoutBuilder::Build(library.Template(name), bench);
  Destroy(bench);
}

}  // namespace engine
