#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "frame/Prelude.h"
#include "frame/Side.h"
#include "level/RescueGingerManSize.h"

namespace Fizzgrove {

// Helpers that many parts of the game share. None holds any state.
namespace Utils {

// ---- Board geometry

inline constexpr std::array allSides{Side::Top,     Side::Bottom,   Side::Right,       Side::Left,
                                     Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};
inline constexpr std::array straightSides{Side::Top, Side::Bottom, Side::Right, Side::Left};
inline constexpr std::array slantedSides{Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};

constexpr int SideOffsetX(Side side) {
  using enum Side;
  if (side == Right || side == TopRight || side == BottomRight) return 1;
  return side == Left || side == TopLeft || side == BottomLeft ? -1 : 0;
}
constexpr int SideOffsetY(Side side) {
  using enum Side;
  if (side == Top || side == TopRight || side == TopLeft) return 1;
  return side == Bottom || side == BottomRight || side == BottomLeft ? -1 : 0;
}
// The side that makes this step; each of x and y is -1, 0 or 1.
constexpr Side SideOfStep(int x, int y) {
  using enum Side;
  constexpr std::array kSides{BottomLeft, Bottom, BottomRight, Left, Null, Right, TopLeft, Top, TopRight};
  return kSides[3 * (y + 1) + x + 1];
}
constexpr Side MirrorSide(Side side) { return SideOfStep(-SideOffsetX(side), -SideOffsetY(side)); }
constexpr Side SideHorizontal(Side side) { return SideOfStep(SideOffsetX(side), 0); }
constexpr Side SideVertical(Side side) { return SideOfStep(0, SideOffsetY(side)); }
constexpr bool IsDiagonalSide(Side side) { return SideOffsetX(side) != 0 && SideOffsetY(side) != 0; }

// Null, or 0, where there is no such size.
RescueGingerManSize GetRescueGingerManSize(int width, int height);
int GetRescueGingerManSizeWidth(RescueGingerManSize size);
int GetRescueGingerManSizeHeight(RescueGingerManSize size);

// ---- Texts and times

// "1,200,000", rounded to a whole number.
std::string GetCurrencyNumberString(double number);
// "00:59", "01:00:00" or "1d:01:01:01".
std::string GetTimeFormat(std::int64_t seconds);
std::string StringReplaceAt(std::string value, std::size_t index, char newchar);
// Empty when there is no such resource.
std::string GetResourcesStringFile(std::string_view fileName);

int ConvertToTimestamp(DateTime value);
// Of single precision, so exact only to about two minutes.
float ConvertToTimestampDouble(DateTime value);
DateTime UnixTimeStampToDateTime(double unixTimeStamp);

// The members of a JSON object. Throws for any other text.
nlohmann::ordered_json JsonToDict(std::string_view strInputJson);
// A field for each member that is not null, and never none at all.
HttpFields JsonToWWWForm(std::string_view strInputJson);

// ---- Scene objects. Each ignores a missing object.

void EnableAllSpriteRenderer(Ref<SceneObject> obj);
void DisableAllSpriteRenderer(Ref<SceneObject> obj);
void SetLayers(Ref<SceneObject> obj, std::string_view layer);
void ResetTweener(Ref<SceneObject> obj);
void PlayChildrenParticleSystem(Ref<SceneObject> obj);
void RestartChildrenParticleSystem(Ref<SceneObject> obj);

// ---- Motion

// The point of a quadratic curve, with t clamped to [0, 1].
Vec2 Bezier(float t, Vec2 startPos, Vec2 pointPos, Vec2 targetPos);

namespace detail {
Routine WaitFor(std::function<bool()> condition, float delay);
}

// Waits until the condition has held without a break for longer than `delay` seconds of real time.
template <class Condition>
Routine WaitFor(Condition condition, float delay) {
  static_assert(std::is_trivially_destructible_v<Condition>, "capture only this, numbers, Refs or references");
  return detail::WaitFor(condition, delay);
}

// Keeps the top of a flying object pointing along its path.
Routine LookAtTarget(Ref<SceneObject> objThrowItem, float throwFlyingTime);

void Shuffle(auto& list) { Random::Rules().Shuffle(list); }

// ---- The device

// True when more than one widget lies under the screen point.
bool IsUGUIHit(Vec2 screenPoint);
void StartVibrate();
// The first three numbers of "1.2.3"; a part that is missing or no number is 0.
std::array<int, 3> VersionNumbers(std::string_view version);
bool IsEqualOrHighlIOSVersion(std::string_view targetVersion,
                              std::string_view operatingSystem = Application::OperatingSystem());

// ---- Packed directories: a gzip stream of records, each a relative path and a file's bytes. Any failure throws.

inline constexpr std::string_view kPackedExtension = ".txt";

void CompressDirectory(const std::filesystem::path& inDir, const std::filesystem::path& outFile);
// Appends one record.
void CompressFile(const std::filesystem::path& dir, const std::filesystem::path& relativePath, std::string& records);
void DecompressToDirectory(const std::filesystem::path& compressedFile, const std::filesystem::path& dir);
// Takes one record off the front and writes its file; false at the end. Refuses a path that leaves `dir`.
bool DecompressFile(const std::filesystem::path& dir, std::string_view& records);

}  // namespace Utils

}  // namespace Fizzgrove
