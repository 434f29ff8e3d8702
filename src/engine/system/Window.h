#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Presenter;

// The game's window: it shows the logical screen, scaled to fit, and feeds Input.
class Window {
 public:
  // Throws FatalError when there is no display. A `splash` picture is decoded while the window opens, and is on screen
  // when the constructor returns: a player sees it while the rest of the game loads.
  explicit Window(const std::string& title, std::string_view splash = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void SetIcon(std::string_view spriteName);
  // As a player's dragging the window's edges does. The screen keeps its logical size, and fits into the window.
  void Resize(glm::ivec2 size);
  // Runs frames at the target rate until the game quits, is closed, meets a fatal error or has run that long.
  void Run(double seconds = std::numeric_limits<double>::infinity());

  void PumpEvents();
  // One frame of the loop: draws what changed, and shows it; a frame that changes nothing is not shown, and the window
  // goes on showing the last one.
  void ShowFrame();
  // Draws the scenes, whether or not anything changed; Present shows the result.
  void Draw();
  void Present();
  // What has been drawn since the last Present.
  Bitmap Capture() const;

  SDL_Renderer* Device() const { return renderer_; }
  const Presenter& Presenting() const { return *presenter_; }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void ShowSplash(const Sprite& picture, std::optional<Bitmap> pixels);
  void FollowScreen();
  // Fills the draw list with the frame, and draws what changed since the last one; false when nothing did.
  bool Compose();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Vec2 shownSize_{0};
  bool splashShown_ = false;
  DrawList list_;
  std::unique_ptr<Presenter> presenter_;
};

}  // namespace engine
