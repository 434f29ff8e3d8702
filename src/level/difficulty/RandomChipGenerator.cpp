/*
 * Picks chip colours at random in proportion to their weights. The working weights are rebuilt
 * from the untouched originals whenever the emphasis changes, so repeated changes do not pile up.
 * The two emphasised colours are chosen once, at construction, and draws read the working weights.
 */
#include "level/difficulty/RandomChipGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Fizzgrove {
namespace {

template <typename Predicate>
std::vector<int> ColorsWhere(const std::vector<int>& weights, Predicate accepts) {
  std::vector<int> colors;
  for (int color = 0; color < std::ssize(weights); ++color) {
    if (accepts(weights[color])) colors.push_back(color);
  }
  return colors;
}

// Removing the drawn colour lets a second call on the same list give a different one. The list
// must not be empty.
int TakeRandom(std::vector<int>& colors) {
  const int color = engine::Random::Rules().Pick(colors);
  std::erase(colors, color);
  return color;
}

}  // namespace

RandomChipGenerator::RandomChipGenerator(std::span<const int> objProb)
    : _originalGenerationWeights(objProb.begin(), objProb.end()) {
  // Must come first, since the selection looks for used colours in the working weights.
  GenerateModifiedWeights();
  SelectEmphasizedColor();
}

int RandomChipGenerator::GetRandomChipExcept(int exceptionColor) const {
  const auto weightOf = [&](int color) { return color == exceptionColor ? 0 : _generationWeights[color]; };

  int total = 0;
  for (int color = 0; color < std::ssize(_generationWeights); ++color) total += weightOf(color);
  if (total <= 0) return 0;

  // The loop walks down the weights until the draw is used up. With weights 10, 0, 20 and a draw
  // of 12, colour 0 leaves 2, colour 1 leaves 2 and colour 2 goes below zero, so 2 is returned.
  int draw = engine::Random::Rules().Range(0, total);
  int color = 0;
  while ((draw -= weightOf(color)) >= 0) ++color;
  return color;
}

void RandomChipGenerator::AddEmphasizeLevel(int howMuch) {
  _emphasizeMagnitude = std::max(0, _emphasizeMagnitude + howMuch);
  GenerateModifiedWeights();
}

void RandomChipGenerator::AddChipTypeToRandomList(int howMuch) {
  auto unused = ColorsWhere(_generationWeights, [](int weight) { return weight == 0; });
  if (!unused.empty()) _generationWeights[TakeRandom(unused)] = howMuch;
}

void RandomChipGenerator::GenerateModifiedWeights() {
  _generationWeights = _originalGenerationWeights;
  if (_prominentColor != kNoColor) _generationWeights[_prominentColor] += _emphasizeMagnitude;
  if (_mutedColor != kNoColor) {
    int& weight = _generationWeights[_mutedColor];
    // A weight of 20 under a magnitude of 30 becomes 5, not -10.
    weight = std::max(MinimumWeight, weight - _emphasizeMagnitude);
  }
  LogWeights();
}

void RandomChipGenerator::SelectEmphasizedColor() {
  auto used = ColorsWhere(_generationWeights, [](int weight) { return weight > 0; });
  if (!used.empty()) _prominentColor = TakeRandom(used);
  // With a single used colour the list is empty by now, and no colour is muted.
  if (!used.empty()) _mutedColor = TakeRandom(used);
}

void RandomChipGenerator::LogWeights() const {
  engine::Log::DebugInfo("------- Random Chip Generator -------");
  for (size_t color = 0; color < _generationWeights.size(); ++color) {
    engine::Log::DebugInfo("{}, {}", color, _generationWeights[color]);
  }
  engine::Log::DebugInfo("------- Random Chip Generator Ends -------");
}

}  // namespace Fizzgrove
