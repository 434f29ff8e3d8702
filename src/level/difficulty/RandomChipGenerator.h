#pragma once

#include <span>
#include <vector>

namespace Fizzgrove {

// Draws the colours of a board's chips by weight. Emphasis moves weight from one colour (the muted one) to another
// (the prominent one), which makes matches likelier and so the level easier.
class RandomChipGenerator {
 public:
  static constexpr int MinimumWeight = 5;  // The muted colour never falls below this.

  // One weight for each colour id; a colour of weight 0 does not appear.
  explicit RandomChipGenerator(std::span<const int> objProb);

  int GetRandomChip() const { return GetRandomChipExcept(kNoColor); }
  int GetRandomChipExcept(int exceptionColor) const;

  int EmphasizeMagnitude() const { return _emphasizeMagnitude; }
  void AddEmphasizeLevel(int howMuch);
  void ReduceEmphasizeLevel(int howMuch) { AddEmphasizeLevel(-howMuch); }

  // Gives one unused colour this weight, until the emphasis next changes.
  void AddChipTypeToRandomList(int howMuch);

  const std::vector<int>& Weights() const { return _generationWeights; }

 private:
  static constexpr int kNoColor = -1;

  void GenerateModifiedWeights();
  void SelectEmphasizedColor();
  void LogWeights() const;

  std::vector<int> _originalGenerationWeights;
  std::vector<int> _generationWeights;
  int _emphasizeMagnitude = 0;
  int _prominentColor = kNoColor;
  int _mutedColor = kNoColor;
};

}  // namespace Fizzgrove
