/*
 * Reads clips from layout nodes and moves property values between tracks and scene objects. Of
 * builds the clips of a node once, through ReadClip and ReadTrack, and keeps them in a cache that
 * animators share. On entering a clip the Animator saves present values with AnimationTrack::Read;
 * while it plays, At works out the value for a time and Write applies it. Read and Write must
 * agree on how a property is packed into an AnimatedValue.
 */
#include "engine/motion/AnimationClip.h"

#include <algorithm>
#include <map>

#include "engine/core/Forever.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using Property = AnimationTrack::Property;

// A pair fills the first two slots, a single number is doubled into both, and a color takes all
// four. Write unpacks them in this order and takes the first slot for properties of one number.
AnimatedValue Numbers(Vec2 value) { return {{value.x, value.y}}; }
AnimatedValue Numbers(float value) { return {{value, value}}; }
AnimatedValue Numbers(const Color& value) { return {{value.r, value.g, value.b, value.a}}; }

std::optional<AnimatedValue> ParseValue(Property property, const std::vector<std::string>& words) {
  if (words.empty() || words.size() > 2) return std::nullopt;
  if (property == Property::Sprite) {
    const Sprite* sprite = Sprite::Find(words[0]);
    // "none" is a valid key that clears the picture; an unknown name makes the key invalid.
    return sprite || words[0] == "none" ? std::optional(AnimatedValue{.sprite = sprite}) : std::nullopt;
  }
  if (property == Property::Color) {
    const auto color = Color::Parse(words[0]);
    return color ? std::optional(Numbers(*color)) : std::nullopt;
  }
  if (words[0] == "true" || words[0] == "false") return Numbers(words[0] == "true" ? 1.0f : 0.0f);
  // With one word, front and back are the same, so "1" becomes 1 1, while "1.15 .85" becomes 1.15
  // and .85.
  const auto x = Strings::ToFloat(words.front()), y = Strings::ToFloat(words.back());
  return x && y ? std::optional(Numbers(Vec2(*x, *y))) : std::nullopt;
}

AnimationTrack ReadTrack(const Properties& properties) {
  AnimationTrack track;
  properties.Read("target", track.target);
  // Must be read before the keys, because ParseValue chooses its format by the property.
  properties.Read("property", track.property);
  const Ease usualEase = properties.Get("ease", Ease::InOutSine);
  for (const auto& key : Strings::Split(properties.Get<std::string>("keys"), ';')) {
    if (Strings::Trim(key).empty()) continue;
    // The key ".1: 1.15 .85 OutQuad" splits into the time .1 and three words. The last one names
    // an ease and is taken off, which leaves two numbers for ParseValue.
    const auto halves = Strings::Split(key, ':');
    auto words = Strings::Words(halves.back());
    const auto ease = words.empty() ? std::nullopt : ParseEnum<Ease>(words.back());
    if (ease) words.pop_back();
    const auto time = Strings::ToFloat(halves.front());
    const auto value = ParseValue(track.property, words);
    // A key without a colon has a single half, which served as both time and value above; the
    // count refuses it here.
    if (halves.size() != 2 || !time || !value) properties.Fail(fmt::format("\"{}\" is not a valid key", key));
    track.keys.push_back({*time, *value, ease.value_or(usualEase)});
  }
  // ReadClip takes the last key and At dereferences the first, so a track must not be empty. At
  // also searches by time, which needs the keys written in rising order.
  if (track.keys.empty()) properties.Fail("a track needs keys");
  return track;
}

AnimationClip ReadClip(const Properties& properties) {
  AnimationClip clip;
  for (const Properties& track : properties.Children("track")) {
    // The length grows to the latest last key or event. A "length" attribute, read further down,
    // overrides that result, even with a shorter one.
    clip.length = std::max(clip.length, clip.tracks.emplace_back(ReadTrack(track)).keys.back().time);
  }
  for (const Properties& event : properties.Children("event")) {
    clip.events.push_back({event.Get("at", 0.0f), event.Get<std::string>("name")});
    clip.length = std::max(clip.length, clip.events.back().time);
  }
  properties.Read("name", clip.name);
  properties.Read("trigger", clip.trigger);
  properties.Read("while", clip.flag);
  properties.Read("next", clip.next);
  properties.Read("length", clip.length);
  properties.Read("default", clip.isDefault);
  // A clip tied to a flag loops unless told otherwise, since it is to last as long as the flag is
  // set.
  clip.loop = properties.Get("loop", !clip.flag.empty());
  return clip;
}

}  // namespace

// The cache goes by the node's address, so a node must stay where it is while its clips are in
// use. Animators keep pointers into the result; a std::map doesn't move its entries when others
// are added.
const std::vector<AnimationClip>& AnimationClip::Of(const Properties& element) {
  auto& cache = Forever<std::map<const LayoutNode*, std::vector<AnimationClip>>>();
  if (const auto cached = cache.find(&element.Node()); cached != cache.end()) return cached->second;
  std::vector<AnimationClip> clips;
  for (const Properties& properties : element.Children("clip")) {
    AnimationClip clip = ReadClip(properties);
    // A template's user replaces its clip by giving one of the same name.
    std::erase_if(clips, [&](const AnimationClip& earlier) { return earlier.name == clip.name; });
    // A replacement goes to the end of the list, not to the place of the clip it replaces. The
    // order counts, because the Animator takes the first clip that matches.
    clips.push_back(std::move(clip));
  }
  return cache[&element.Node()] = std::move(clips);
}

// Finds the first key later than the time and blends towards it from the one before. Outside the
// keys the nearest one holds, and pictures and Active switch at their key without blending.
// Between "0: 1" and ".1: 1.15 .85 OutQuad", time .05 is halfway, which the ease turns into .75,
// giving 1.1125 and .8875. The divisor can't be 0: the later key lies beyond the time and the
// earlier one doesn't.
AnimatedValue AnimationTrack::At(float time) const {
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return after->value;
  const Key& before = *(after - 1);
  if (after == keys.end() || property == Property::Sprite || property == Property::Active) return before.value;
  const float t = Evaluate(after->ease, (time - before.time) / (after->time - before.time));
  // Only the numbers that Write reads, since most tracks turn, scale or move, and a board poses many in every frame.
  std::size_t count = 1;
  if (property == Property::Color) {
    count = 4;
  } else if (property == Property::Offset || property == Property::Position || property == Property::Scale ||
             property == Property::Size) {
    count = 2;
  }
  AnimatedValue value;
  for (std::size_t index = 0; index < count; ++index) {
    value.numbers[index] = Lerp(before.value.numbers[index], after->value.numbers[index], t);
  }
  return value;
}

AnimatedValue AnimationTrack::Read(const SceneObject& object, const Renderer* renderer) const {
  switch (property) {
    case Property::Offset:
    // Offset and Position read and write the same value; the Animator adds the resting position
    // for Offset.
    case Property::Position: return Numbers(object.AnchoredPosition());
    case Property::Scale: return Numbers(object.LocalScale());
    case Property::Rotation: return Numbers(object.LocalRotation());
    case Property::Size: return Numbers(object.SizeDelta());
    case Property::Opacity: return Numbers(object.Opacity());
    case Property::Active: return Numbers(object.ActiveSelf() ? 1.0f : 0.0f);
    case Property::Color: return Numbers(renderer ? renderer->GetColor() : Color());
    case Property::Fill:
      if (const auto* image = dynamic_cast<const Image*>(renderer)) return Numbers(image->fillAmount);
      break;
    case Property::Sprite:
      if (const auto* picture = dynamic_cast<const PictureRenderer*>(renderer)) return {.sprite = picture->GetSprite()};
      break;
  }
  // Without a fitting renderer the value is a blank one, which does no harm because Write skips
  // the same cases.
  return {};
}

void AnimationTrack::Write(SceneObject& object, Renderer* renderer, const AnimatedValue& value) const {
  const auto [x, y, z, w] = value.numbers;
  switch (property) {
    case Property::Offset:
    case Property::Position: return object.SetAnchoredPosition({x, y});
    case Property::Scale: return object.SetLocalScale({x, y});
    case Property::Rotation: return object.SetLocalRotation(x);
    case Property::Size: return object.SetSizeDelta({x, y});
    case Property::Opacity: return object.SetOpacity(x);
    case Property::Active: return object.SetActive(x != 0);
    case Property::Color:
      if (renderer) renderer->SetColor({x, y, z, w});
      break;
    case Property::Fill:
      if (auto* image = dynamic_cast<Image*>(renderer)) image->fillAmount = x;
      break;
    case Property::Sprite:
      if (auto* picture = dynamic_cast<PictureRenderer*>(renderer)) picture->SetSprite(value.sprite);
      break;
  }
}

}  // namespace engine
