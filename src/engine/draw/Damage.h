#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/DrawList.h"

namespace engine {

// Finds the parts of the screen whose picture a frame changes. The screen is cut into tiles, and a tile counts as
// unchanged only while the same quads, in the same order and with the same textures, colours, blending and clips, touch
// it: then each of its pixels comes out as before. A large blended quad touches only the tiles where its picture is not
// clear (Texture::ShowsBetween), for where it is, it leaves what lies below as it is: a turning light whose corners are
// clear changes the disc that it shows, not the square around it.
class Damage {
 public:
  // Whole pixels of the logical screen, from the top left.
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Area&) const = default;
  };

  // Tiles of a row where a quad counts, from one column to another.
  struct Run {
    int row, first, last;
  };

  // Of a side of a tile, in points, unless the setting screen.tile names another.
  static constexpr int kTile = 10;
  // Past this many areas, changes are gathered in larger squares of tiles until they fit.
  static constexpr std::size_t kMostAreas = 32;

  explicit Damage(int tile = kTile) : tile_(tile) {}
  int Tile() const { return tile_; }

  // Compares the list with the one compared last and answers the changed areas, in tiles; all of the screen the first
  // time, when the screen's size changed, or when the last list was compared in another generation of the window
  // (WindowState), whose picture it no longer tells. Allocates nothing once the sizes have settled.
  std::span<const Area> Compare(const DrawList& list, glm::ivec2 screen, std::uint64_t generation = 1);
  // The list compared last is what the window shows in that generation too, as when it was drawn again whole in it.
  void Carry(std::uint64_t generation) { generation_ = generation; }

  // What each quad of the last list compared draws, with its state, in the list's order.
  std::span<const std::uint64_t> Quads() const { return quads_; }
  // Names what the quads before that point of the last list draw, and changes with any of them; for a point at the
  // start of a quad.
  std::uint64_t KeyBefore(std::size_t point) const { return point < 4 ? kNoQuads : keys_[point / 4 - 1]; }
  // Whether what a held veil and all below it draw changed in any tile of that area of the last list compared: where
  // it did not, they make the same pixels there as in the list compared before. True of every area unless both lists
  // held a veil and could be compared.
  bool ChangedBelowVeil(const Area& area) const;

 private:
  void Merge(glm::ivec2 screen);

  static constexpr std::uint64_t kNoQuads = 0x3c6ef372fe94f82b;

  std::vector<std::uint64_t> tiles_, previous_;
  // The tiles as they stood after the held veil's last quad, in this comparison and the one before; empty without a
  // veil.
  std::vector<std::uint64_t> belowVeil_, previousBelowVeil_;
  bool belowComparable_ = false;
  // Each quad's hash, in the list's order, in this comparison and the one before; and after each quad, what all up to
  // it draw.
  std::vector<std::uint64_t> quads_, previousQuads_, keys_;
  // Where the quads whose picture is looked at count, and where each quad's runs start, with one start past the last.
  std::vector<Run> runs_, previousRuns_;
  std::vector<std::size_t> runStarts_, previousRunStarts_;
  std::vector<std::uint8_t> changed_;
  std::vector<Area> areas_;
  std::vector<long long> held_;  // How much of each area its changed blocks cover.
  int tile_;
  glm::ivec2 grid_{0};
  std::uint64_t generation_ = 0;  // Of the window, when the last list was compared.
};

}  // namespace engine
