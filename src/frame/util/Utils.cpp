/*
 * Collects helpers that other code calls one by one: size lookups, number and time formatting,
 * bulk changes to the parts below an object, frame-by-frame routines and version checks. The
 * helpers share no changing state. Those that work on an object tree accept a null object and then
 * do nothing. The routines give up control once per frame and go on from there.
 */
#include "frame/Utils.h"

#include <algorithm>

#include "platform/native/NativeBridge.h"

namespace Fizzgrove::Utils {
namespace {

struct Cells {
  int width, height;
  bool operator==(const Cells&) const = default;
};

// In the order of RescueGingerManSize.
constexpr std::array<Cells, 9> kFigureSizes{{{0, 0}, {1, 2}, {2, 1}, {2, 4}, {4, 2}, {3, 6}, {6, 3}, {4, 8}, {8, 4}}};

// A value outside the table, including a negative one that wraps to a huge index, gives 0 by 0
// cells.
Cells CellsOf(RescueGingerManSize size) {
  const auto index = static_cast<std::size_t>(size);
  return index < kFigureSizes.size() ? kFigureSizes[index] : Cells{};
}

DateTime Epoch() { return DateTime::FromUnixSeconds(0); }

// The sign does not count as a digit.
std::string TwoDigits(std::int64_t number) { return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number)); }

// An empty list for a null object lets the callers loop without a test of their own.
template <class T>
std::vector<Ref<T>> PartsBelow(Ref<SceneObject> obj, bool includeInactive = false) {
  return obj ? obj->GetAllInChildren<T>(includeInactive) : std::vector<Ref<T>>();
}

}  // namespace

// The position in the table is the enum value: 2 by 4 is found at index 3. A size that is not
// listed, such as 3 by 3, gives 0.
RescueGingerManSize GetRescueGingerManSize(int width, int height) {
  const auto found = std::ranges::find(kFigureSizes, Cells{width, height});
  return static_cast<RescueGingerManSize>(found == kFigureSizes.end() ? 0 : found - kFigureSizes.begin());
}

int GetRescueGingerManSizeWidth(RescueGingerManSize size) { return CellsOf(size).width; }

int GetRescueGingerManSizeHeight(RescueGingerManSize size) { return CellsOf(size).height; }

std::string GetCurrencyNumberString(double number) {
  const double whole = std::round(number);
  // A score counts up through this in every frame: whole numbers that fit take the integer path, which is far cheaper.
  constexpr double kExactLimit = 1e18;
  // The limit also keeps the cast within the range of a 64-bit integer.
  std::string digits = std::abs(whole) < kExactLimit ? std::to_string(static_cast<std::int64_t>(std::abs(whole)))
                                                     : fmt::format("{:.0f}", std::abs(whole));
  // Works from the right so that the positions still to come stay valid: 1234567 becomes 1234,567
  // and then 1,234,567. Stopping above 0 avoids a leading comma.
  for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
  // Testing the rounded value means that -0.4 is written as 0, without a sign.
  return whole < 0 ? "-" + digits : digits;
}

// The remainder passed on is below an hour, so the recursion goes one level deep. 3725 gives
// 01:02:05, and 90061 gives 1d:01:01:01.
std::string GetTimeFormat(std::int64_t seconds) {
  constexpr int kHour = 3600, kDay = 86400;
  if (seconds < kHour) return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
  const std::string ofDay = TwoDigits(seconds % kDay / kHour) + ":" + GetTimeFormat(seconds % kHour);
  return seconds < kDay ? ofDay : fmt::format("{}d:{}", seconds / kDay, ofDay);
}

std::string StringReplaceAt(std::string value, std::size_t index, char newchar) {
  if (index < value.size()) value[index] = newchar;
  return value;
}

std::string GetResourcesStringFile(std::string_view fileName) { return Resources::LoadText(fileName).value_or(""); }

int ConvertToTimestamp(DateTime value) { return static_cast<int>((value - Epoch()).ticks / TimeSpan::kTicksPerSecond); }

float ConvertToTimestampDouble(DateTime value) { return static_cast<float>((value - Epoch()).TotalSeconds()); }

DateTime UnixTimeStampToDateTime(double unixTimeStamp) { return Epoch().AddSeconds(unixTimeStamp); }

void EnableAllSpriteRenderer(Ref<SceneObject> obj) {
  for (const auto renderer : PartsBelow<SpriteRenderer>(obj, true)) renderer->SetEnabled(true);
}

void DisableAllSpriteRenderer(Ref<SceneObject> obj) {
  for (const auto renderer : PartsBelow<SpriteRenderer>(obj)) renderer->SetEnabled(false);
}

void SetLayers(Ref<SceneObject> obj, std::string_view layer) {
  if (!obj) return;
  for (SceneObject* member : obj->Subtree(true)) member->SetSortingLayer(layer);
}

void ResetTweener(Ref<SceneObject> obj) {
  for (const auto tweener : PartsBelow<UITweener>(obj, true)) {
    // The search also returns tweeners on children; only those on the object itself are restarted.
    if (obj != tweener->object()) continue;
    tweener->ResetToBeginning();
    tweener->SetEnabled(true);
  }
}

void PlayChildrenParticleSystem(Ref<SceneObject> obj) {
  for (const auto particles : PartsBelow<ParticleSystem>(obj)) particles->Play();
}

void RestartChildrenParticleSystem(Ref<SceneObject> obj) {
  for (const auto particles : PartsBelow<ParticleSystem>(obj)) {
    particles->Stop();
    particles->Clear();
    particles->Play();
  }
}

// Three interpolations make a quadratic curve. For t = 0.5 and the points (0,0), (1,2), (2,0), the
// inner two give (0.5,1) and (1.5,1), and the outer one gives (1,1).
Vec2 Bezier(float t, Vec2 startPos, Vec2 pointPos, Vec2 targetPos) {
  t = Clamp01(t);
  return Lerp(Lerp(startPos, pointPos, t), Lerp(pointPos, targetPos, t), t);
}

// Ends once the condition has held in every frame for longer than the delay; a single false sets
// the count back to zero. The condition is taken by value so that it lives as long as the routine.
Routine detail::WaitFor(std::function<bool()> condition, float delay) {
  for (float held = 0; held <= delay;) {
    held = condition() ? held + Time::UnscaledDelta() : 0;
    co_await NextFrame();
  }
}

Routine LookAtTarget(Ref<SceneObject> objThrowItem, float throwFlyingTime) {
  if (!objThrowItem) co_return;
  Vec2 previous = objThrowItem->Position();
  // The object is tested again in each round because it may go away between frames.
  for (float elapsed = Time::Delta(); elapsed < throwFlyingTime && objThrowItem; elapsed += Time::Delta()) {
    const Vec2 position = objThrowItem->Position();
    // Without movement there is no direction to take an angle from, so the last rotation stays.
    if (!SamePoint(position, previous)) objThrowItem->SetRotation(AngleOf(position - previous) - 90);
    previous = position;
    co_await NextFrame();
  }
}

bool IsUGUIHit(Vec2 screenPoint) {
  const auto isHit = [screenPoint](SceneObject* widget) {
    return widget->hitTarget && ScreenRectOf(widget).Contains(screenPoint);
  };
  // A single widget under the point is not enough; at least two must contain it.
  return EventSystem::Current() && std::ranges::count_if(Scenes::AllObjects(), isHit) > 1;
}

void StartVibrate() { platform::NativeBridge::Instance().Call("android.os.Vibrator", "vibrate"); }

std::array<int, 3> VersionNumbers(std::string_view version) {
  std::vector<std::string> parts = Strings::Split(version, '.');
  std::array<int, 3> numbers{};
  parts.resize(numbers.size());
  std::ranges::transform(parts, numbers.begin(), [](const auto& part) { return Strings::ToInt(part).value_or(0); });
  return numbers;
}

bool IsEqualOrHighlIOSVersion(std::string_view targetVersion, std::string_view operatingSystem) {
  const std::string version = Strings::Replace(Strings::Replace(operatingSystem, "iPhone OS ", ""), "iOS ", "");
  // Arrays compare number by number from the left, so 10.0 ranks above 9.3, which a comparison of
  // text would get wrong.
  return VersionNumbers(version) >= VersionNumbers(targetVersion);
}

}  // namespace Fizzgrove::Utils
