/*
 * Scrolls a strip of symbols past a few images and brings it to rest on a symbol chosen
 * beforehand. While isSpin is set, Update moves the offset; StopSpin clears it and lets a tween
 * take over, which sets isResult at the end. Both go through SetUvOffset, which wraps the offset
 * and places the images.
 */
#include "events/slots/SlotGameReel.h"

#include <cmath>
#include "frame/SoundSFX.h"

namespace Fizzgrove {
namespace {

constexpr float kSymbolSpacing = 0.1f;
constexpr float kStripLength = SlotGameReel::kSymbolCount * kSymbolSpacing;
// Must be a whole number: SetUvOffset drops whole units, so symbol 3 brakes towards 2.4 and rests
// at 0.4.
constexpr float kBrakingTurns = 2;

constexpr float OffsetOf(int symbol) { return static_cast<float>(symbol + 1) * kSymbolSpacing; }

}  // namespace

void SlotGameReel::Configure(const Properties& properties) {
  properties.Read("symbols", symbols_);
  if (symbols_.size() != kSymbolCount) properties.Fail("a reel needs nine symbols");
  properties.Read("scrollSpeed", scrollSpeed);
  properties.Read("pitch", pitch_);
  images_ = FindAll<Image>("Symbol");
  SetUvOffset(OffsetOf(properties.Get("symbol", 0)));
}

void SlotGameReel::Update() {
  if (isSpin) SetUvOffset(uvOffset + Time::Delta() * scrollSpeed);
}

void SlotGameReel::StartSpin(int symbol) {
  isSpin = true;
  isResult = false;
  targetSymbol = symbol;
}

void SlotGameReel::StopSpin() {
  if (!std::exchange(isSpin, false)) return;
  const auto place = [this](float offset) { SetUvOffset(offset); };
  const auto rest = [this] {
    SoundSFX::Play(SFXIndex::SlotGameReelStop);
    isResult = true;
  };
  Tweens::Value(this, uvOffset, OffsetOf(targetSymbol) + kBrakingTurns, STOP_IMPEDENCE_DELAY_TIME, place)
      .OnComplete({this, rest});
}

void SlotGameReel::SetUvOffset(float offsetY) {
  uvOffset = std::fmod(offsetY, 1.0f);
  if (uvOffset > kStripLength) uvOffset -= kStripLength;

  const float position = StripPosition();
  // The images are centred on the pay line, so this may be negative; SymbolAt wraps it, turning -1
  // into symbol 8.
  int symbol = static_cast<int>(std::lround(position)) - static_cast<int>(images_.size()) / 2;
  for (const Ref<Image>& image : images_) {
    image->SetSprite(SymbolAt(symbol));
    image->object()->SetAnchoredPosition({0, (static_cast<float>(symbol) - position) * pitch_});
    ++symbol;
  }
}

void SlotGameReel::HighLight() { Tweens::PunchScale(object(), Vec2(0.8f), 0.8f, 3, 0.8f); }

const Sprite* SlotGameReel::ShownSymbol() const { return SymbolAt(static_cast<int>(std::lround(StripPosition()))); }

float SlotGameReel::StripPosition() const { return uvOffset / kSymbolSpacing - 1; }

}  // namespace Fizzgrove
