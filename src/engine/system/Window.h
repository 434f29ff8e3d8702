#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Damage.h"
#include "engine/draw/DrawList.h"
#include "engine/system/FrontCopy.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace engine {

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
  // Draws the scenes; Present shows the result.
  void Draw();
  void Present();
  // What has been drawn since the last Present.
  Bitmap Capture() const;

  SDL_Renderer* Device() const { return renderer_; }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  // The window's pixels, or the device's, may no longer be what was drawn: the next frame is drawn and shown whole.
  void Invalidate();
  void ShowSplash(const Sprite& picture, std::optional<Bitmap> pixels);
  void FollowScreen();
  // Draws what changed since the last frame, over the kept picture, and answers whether anything did.
  bool Compose();
  // Draws the quads from the point `from` to the point `to`, or with `within` only those that reach into that area,
  // clipped to it; with `within`, only after MeasureQuads in the same frame.
  void DrawBatches(const SDL_Rect* within, std::size_t from = 0, std::size_t to = SIZE_MAX);
  // Finds where each quad of the list and each batch lies, once for all the areas that a frame draws.
  void MeasureQuads();
  // Finds the runs of quads from the point `from` that each changed area draws over what lies under it, in `runs_`,
  // after MeasureQuads, and answers how many.
  std::size_t PlanDraws(std::size_t from);
  // The first point of the last quad that covers the whole screen without blending: what is drawn before it cannot be
  // seen. SIZE_MAX when there is none.
  std::size_t FindCover() const;
  // Keeps the window's pixels as the copy of the cover.
  bool KeepCover(glm::ivec2 output);
  // Puts the kept copy of the cover on the window, inside the clip that is set.
  void ShowCover(const SDL_Rect& clip, glm::ivec2 output);
  void Submit(const DrawList::Batch& batch, std::size_t first, std::size_t count, const SDL_Rect* within);
  // Puts the last frame's picture on the window again.
  void ShowUnchanged();
  // Fills the bands beside the screen, in a window of another shape, with the frame's backdrop.
  void DrawMargins();
  // Copies window pixels into the kept picture; false when the device cannot.
  bool Keep(const SDL_Rect& pixels);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Vec2 shownSize_{0};
  bool splashShown_ = false;
  DrawList list_;
  std::vector<int> indices_;
  // The picture as last shown, in window pixels, while `layerHolds_`. It is read back from the window rather than drawn
  // into, for a device draws a texture's rows the other way up, which rounds some edges differently.
  SDL_Texture* layer_ = nullptr;
  glm::ivec2 layerSize_{0};
  const Sprite* shownBackdrop_ = nullptr;
  glm::ivec2 presentedSize_{0};
  bool layerHolds_ = false;
  Damage damage_;
  // The cover, as drawn, in window pixels: an area that changes over it is drawn from this copy and what lies over the
  // cover, without sampling and blending the cover's picture again. `coverKey_` names the quad that it shows, at this
  // window's size; `seenKey_` the one of the last frame, shown for `seenFrames_` frames on end.
  SDL_Texture* cover_ = nullptr;
  std::uint64_t coverKey_ = 0, seenKey_ = 0;
  int seenFrames_ = 0;
  std::vector<SDL_Rect> reaches_;
  // While `planning_`, Submit only notes in `runs_` what it would draw, and into which of `reaches_`.
  struct QuadRun {
    const DrawList::Batch* batch;
    std::size_t first, count, area;
  };
  std::vector<QuadRun> runs_;
  bool planning_ = false;
  // From MeasureQuads: a rectangle around each quad, by its first point over 4, and around each batch's quads.
  struct Bounds {
    Vec2 low, high;
  };
  std::vector<Bounds> quadBounds_, batchBounds_;
  std::vector<std::uint32_t> readBack_;
  // Where the device can, the window is shown by copying parts of what is drawn onto it, and what is drawn stays as the
  // kept picture: then `layer_` is not needed, and a frame shows only `parts_`, in window pixels, or all of it.
  std::unique_ptr<FrontCopy> front_;
  std::vector<SDL_Rect> parts_;
  bool showWhole_ = true;
};

}  // namespace engine
