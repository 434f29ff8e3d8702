#pragma once

#include <vector>
#include "frame/Prelude.h"

namespace Fizzgrove {

// One reel of a slot machine: an endless strip of nine symbols, of which symbol s lies at the offset (s + 1) / 10. Its
// images "Symbol" take turns showing the part in view. Attributes: symbols, symbol (shown at first), scrollSpeed,
// pitch.
class SlotGameReel : public Behaviour {
 public:
  static constexpr int kSymbolCount = 9;
  static constexpr float STOP_IMPEDENCE_DELAY_TIME = 0.8f;

  bool isSpin = false;
  bool isResult = false;  // It has come to rest on its target.

  void Configure(const Properties& properties) override;
  void Update() override;

  void StartSpin(int symbol);
  void StopSpin();
  void SetUvOffset(float offsetY);
  void HighLight();
  void SuperHighLight() { HighLight(); }
  // The picture on the pay line.
  const Sprite* ShownSymbol() const;

 private:
  // Which symbol is on the pay line, as a fractional number.
  float StripPosition() const;
  const Sprite* SymbolAt(int position) const { return symbols_[(position + 2 * kSymbolCount) % kSymbolCount]; }

  std::vector<const Sprite*> symbols_;
  std::vector<Ref<Image>> images_;
  float scrollSpeed = 1;  // Offset a second.
  float pitch_ = 110;     // From one symbol to the next.
  float uvOffset = 0;
  int targetSymbol = 0;
};

}  // namespace Fizzgrove
