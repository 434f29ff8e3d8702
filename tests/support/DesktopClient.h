#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Fizzgrove {

// Another client of the X display that the game's window is on, doing to that window what a desktop's other programs
// and its user do: laying windows over it and taking them away, hiding and showing it, and making it larger. It reads
// what the display itself shows, which is not always what the game drew. Kept apart from the tests' other files, for
// the display's header defines names that clash with the engine's.
class DesktopClient {
 public:
  // In the display's pixels, from the top left of the screen.
  struct Place {
    int x = 0, y = 0, width = 0, height = 0;
  };

  // Null without an X display.
  static std::unique_ptr<DesktopClient> Open();
  ~DesktopClient();
  DesktopClient(const DesktopClient&) = delete;
  DesktopClient& operator=(const DesktopClient&) = delete;

  int ScreenHeight() const;
  // Picks the top-level window of that title as the one acted on; false when there is none.
  bool Choose(std::string_view title);
  Place Chosen() const;

  // A window of one colour, 0xRRGGBB, without a frame, over everything else or under the chosen one. Answers its name
  // for Remove.
  std::uint64_t AddPanel(const Place& place, std::uint32_t colour, bool under = false);
  void Remove(std::uint64_t panel);

  // As a desktop minimises the chosen window and restores it: it is taken off the screen, and put back on top.
  void Hide();
  void Show();
  void Resize(int width, int height);

  // Waits until the display has done all that was asked.
  void Sync();
  // The pixels that the screen shows where the chosen window is, 0xRRGGBB, row by row from the top left.
  std::vector<std::uint32_t> Read() const;

 private:
  struct Connection;
  explicit DesktopClient(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
};

}  // namespace Fizzgrove
