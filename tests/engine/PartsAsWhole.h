#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/Driver.h"

namespace Fizzgrove {

// Plays a sequence made at random from a seed twice in the game's window, once with every frame drawn whole and once
// in parts as the game draws them, and holds what the window shows after each frame of the second run against the
// first. The game runs the engine alone; the sequence brings its own scene.
class PartsAsWhole {
 public:
  // In each test's block, unless FIZZGROVE_ENDURANCE multiplies it.
  static constexpr int kSequences = 16;

  // `shown` answers what the window shows now, without drawing anything. Without `grows`, the window is never made
  // larger than it was at the start, for the offscreen OpenGL device keeps the buffer that it started with. The run
  // drawn whole also sets each flag of `plain`, which turns off another way of saving work.
  PartsAsWhole(Driver& game, std::function<Bitmap()> shown, bool grows, std::vector<std::string> plain = {});

  // FIZZGROVE_ENDURANCE, or 1.
  static int Factor();
  // Those of a block, or the one that FIZZGROVE_DRAW_SEED names.
  static std::vector<std::uint64_t> Seeds(int block, int count);

  // Where a block of sequences is played: the device, the window's scale of the screen and the side of a tile.
  struct Setup {
    const char* renderer;
    double scale;
    int block;          // Of sequences, each with seeds of its own.
    int tile = 0;       // In points; 0 for the game's own.
    int sequences = 0;  // 0 for kSequences.
    // A flag that turns off another way of saving work, set in the run drawn whole too; none.
    const char* plain = nullptr;

    // As a test's name: renderer_scale_block, with _tileN and the flag's name before the block where they are set.
    std::string Name() const;
    // Sets the scale and the tile in the game's settings.
    void Apply(Driver::Options& options) const;
    // The block's, as many as it plays times FIZZGROVE_ENDURANCE.
    std::vector<std::uint64_t> Seeds() const;
  };

  // Plays the sequence of that seed both ways; answers what differed, with the seed, or nothing.
  std::optional<std::string> Check(std::uint64_t seed);
  // How many frames of the runs in parts so far were drawn in parts: none, and the runs compared nothing but frames
  // drawn whole.
  std::size_t FramesInParts() const { return framesInParts_; }

  // What a sequence does, one step after the other, each followed by frames that move or rest.
  struct Step {
    // Bare takes the backdrop away, so that nothing opaque covers the screen, or puts it back.
    enum Kind { Height, Width, Both, Back, Event, Open, Close, LetGo, Hold, Bare, Move, Rest } kind;
    int width = 0, height = 0;  // Of a resize.
    int event = 0;              // Of a window event.
    int frames = 0;
    unsigned movers = 0;  // Of a step that moves: which things change in each frame.
  };
  static std::vector<Step> Make(std::uint64_t seed, glm::ivec2 window, bool grows);
  static std::string Describe(const std::vector<Step>& steps);

 private:
  // Plays the steps from a fresh start; `look` is called after each frame with its number, and stops the run when it
  // answers false.
  void Play(const std::vector<Step>& steps, bool whole, const std::function<bool(int, const Bitmap&)>& look);
  void Prepare();

  Driver& game_;
  std::function<Bitmap()> shown_;
  Ref<SceneObject> canvas_;
  bool grows_;
  std::vector<std::string> plain_;
  glm::ivec2 window_{0};
  std::size_t framesInParts_ = 0;
};

}  // namespace Fizzgrove
