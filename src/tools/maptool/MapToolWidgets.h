#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/Prelude.h"

// What the level editor's menus share. A menu may be refreshed before it has ever been shown, so each finds its widgets
// in Configure and not when it wakes.
namespace Fizzgrove {

class MapBoardData;

// The board under edit.
MapBoardData& EditedBoard();

inline constexpr Color kMapToolRed{1, 0, 0, 1};  // Whatever is chosen, locked or wrong.
inline constexpr float kMapToolUnusedAlpha = 0.2f;
inline constexpr int kMapToolFullWeight = 100;  // What weights should add up to.

// An image that shows the picture of a palette code. Attribute: code.
class MapToolCodeImage : public Image {
 public:
  void Configure(const Properties& properties) override;
  void Awake() override;

 private:
  std::string code_;
};

// A -1 or +1 button. It is named by the digit of what it changes, and "L" for less.
struct MapToolStep {
  explicit MapToolStep(std::string_view buttonName)
      : index(buttonName[0] - '0'), change(buttonName[1] == 'L' ? -1 : 1) {}

  // Hands the names of the `count` pairs of such buttons below `panel` to the handler.
  static void Bind(const Behaviour& panel, int count, Action<std::string_view> handler);

  int index;
  int change;
};

// Opens the page that lists the levels with a piece. `searchType` is "collect", "obs" or "drop".
void OpenBlockTypeSearch(std::string_view searchType, std::string_view code);

void ShowMapToolAlarm(std::string_view title, std::string_view text);

}  // namespace Fizzgrove
