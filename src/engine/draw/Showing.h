#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/FrontCopy.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A way of showing on the window what a frame drew, which keeps the last picture so that the next frame need only draw
// over what changed. What it keeps is good for the generation of the window (WindowState) in which it was drawn.
class Showing {
 public:
  // The way that the device allows: parts of the back buffer copied onto the window where it can, unless `swapWhole`,
  // or else a kept layer.
  static std::unique_ptr<Showing> For(SDL_Renderer* renderer, bool swapWhole);
  virtual ~Showing() = default;

  // Whether a frame of that generation may be drawn in parts over what Resume puts on the back buffer.
  bool Holds(std::uint64_t generation) const { return kept_ == generation; }
  // Whether frames are shown by copying their parts onto the window, rather than swapped in whole.
  virtual bool CopiesParts() const = 0;

  // The window has that many pixels from the start of a new generation on.
  virtual void Resize(glm::ivec2 window) = 0;
  // Before a frame is drawn in parts: the back buffer holds the last picture.
  virtual void Resume() = 0;
  // After a frame of that generation was drawn whole; `little` when it changed so little that it is worth keeping.
  virtual void DrewWhole(bool little, std::uint64_t generation) = 0;
  // After a frame drew over those window pixels, from the top left.
  virtual void DrewPart(const SDL_Rect& pixels) = 0;
  // Puts the last picture of that generation on the back buffer again, for a frame that changed nothing; false when
  // there is none.
  virtual bool Repeat(std::uint64_t generation) = 0;
  // Shows the frame on the window; false when the window may show it elsewhere than where it was drawn, as when the
  // device's buffers took the window's new size only with this frame: the back buffer then holds nothing certain, and
  // the caller moves the window's generation on.
  virtual bool Present(glm::ivec2 window) = 0;

 protected:
  explicit Showing(SDL_Renderer* renderer) : renderer_(renderer) {}
  // Whether a swap now is the first since the window took that size: a device that draws through OpenGL gives its
  // buffers the window's new size only with it, so that it may show the frame where the old size put it, rows or
  // columns cut off at one edge and none drawn at the other.
  bool FirstSwapAt(glm::ivec2 window) { return std::exchange(swapped_, window) != window; }

  SDL_Renderer* renderer_;
  // The generation in which the picture kept was drawn; 0 while it holds none that can be drawn over.
  std::uint64_t kept_ = 0;

 private:
  glm::ivec2 swapped_{0};  // The size of the device's buffers, which they take with a swap.
};

// The back buffer is the kept picture: nothing is swapped, and a frame copies onto the window only the parts that it
// drew. Such copies do not wait for the display's refresh; the frame loop keeps the rate.
class PartsShowing final : public Showing {
 public:
  PartsShowing(SDL_Renderer* renderer, std::unique_ptr<FrontCopy> front);

  bool CopiesParts() const override { return true; }
  void Resize(glm::ivec2) override {}
  void Resume() override {}
  void DrewWhole(bool, std::uint64_t generation) override;
  void DrewPart(const SDL_Rect& pixels) override { parts_.push_back(pixels); }
  bool Repeat(std::uint64_t generation) override;
  bool Present(glm::ivec2 window) override;

 private:
  std::unique_ptr<FrontCopy> front_;
  // What the next Present copies onto the window; none for all of it.
  std::vector<SDL_Rect> parts_;
};

// The picture as last shown, in window pixels, is kept in a texture, put back on the back buffer before a frame draws
// over it, and the whole back buffer is swapped in. It is read back from the window rather than drawn into, for a
// device draws a texture's rows the other way up, which rounds some edges differently.
class LayerShowing final : public Showing {
 public:
  explicit LayerShowing(SDL_Renderer* renderer) : Showing(renderer) {}
  ~LayerShowing() override;

  bool CopiesParts() const override { return false; }
  void Resize(glm::ivec2 window) override;
  void Resume() override;
  void DrewWhole(bool little, std::uint64_t generation) override;
  void DrewPart(const SDL_Rect& pixels) override;
  bool Repeat(std::uint64_t generation) override;
  bool Present(glm::ivec2 window) override;

 private:
  // Copies window pixels into the layer; false when the device cannot.
  bool Keep(const SDL_Rect& pixels);

  SDL_Texture* layer_ = nullptr;
  glm::ivec2 size_{0};
  std::vector<std::uint32_t> readBack_;
};

}  // namespace engine
