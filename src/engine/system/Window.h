#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

// The game's window: it shows the logical screen, scaled to fit, and feeds Input.
class Window {
 public:
  // Throws FatalError when there is no display.
  explicit Window(const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void SetIcon(std::string_view spriteName);
  // Runs frames at the target rate until the game quits, is closed, meets a fatal error or has run that long.
  void Run(double seconds = std::numeric_limits<double>::infinity());

  void PumpEvents();
  // Draws the scenes; Present shows the result.
  void Draw();
  void Present();
  // What has been drawn since the last Present.
  Bitmap Capture() const;

  SDL_Renderer* Device() const { return renderer_; }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void FollowScreen();
  void Submit(const DrawList::Batch& batch);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Vec2 shownSize_{0};
  DrawList list_;
  std::vector<int> indices_;
};

}  // namespace engine
