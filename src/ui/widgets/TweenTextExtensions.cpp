/*
 * Counts a number up or down in a text by tweening a progress from 0 to 1 and writing the
 * interpolated value at each step. The four public functions differ just in their number type and
 * share one template.
 */
#include "ui/widgets/TweenTextExtensions.h"

namespace Fizzgrove::TweenTextExtensions {
namespace {

template <class Number>
Tween Count(Ref<Text> text, Number from, Number to, float duration, Convertor<Number> convertor) {
  return Tweens::Value(text, 0, 1, duration, [=](float progress) {
    // At progress 1 std::lerp returns its end value exactly, so the count finishes on the target
    // and not near it.
    long double value = std::lerp(static_cast<long double>(from), static_cast<long double>(to), progress);
    // The cast alone would cut toward zero: from 0 to 5 at progress 0.5, the value 2.5 is written
    // as 3, not 2.
    if constexpr (std::is_integral_v<Number>) value = std::round(value);
    const auto number = static_cast<Number>(value);
    text->SetText(convertor ? convertor(number) : fmt::format("{}", number));
  });
}

}  // namespace

Tween TweenInt(Ref<Text> text, int initialValue, int finalValue, float duration, Convertor<int> convertor) {
  return Count(text, initialValue, finalValue, duration, std::move(convertor));
}

Tween TweenLong(Ref<Text> text, std::int64_t initialValue, std::int64_t finalValue, float duration,
                Convertor<std::int64_t> convertor) {
  return Count(text, initialValue, finalValue, duration, std::move(convertor));
}

Tween TweenFloat(Ref<Text> text, float initialValue, float finalValue, float duration, Convertor<float> convertor) {
  return Count(text, initialValue, finalValue, duration, std::move(convertor));
}

Tween TweenDouble(Ref<Text> text, double initialValue, double finalValue, float duration, Convertor<double> convertor) {
  return Count(text, initialValue, finalValue, duration, std::move(convertor));
}

}  // namespace Fizzgrove::TweenTextExtensions
