#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

// Tweens that count a number up or down in a text. Without a convertor it is written in plain decimal.
namespace TweenTextExtensions {

template <class Number>
using Convertor = std::function<std::string(Number)>;

Tween TweenInt(Ref<Text> text, int initialValue, int finalValue, float duration, Convertor<int> convertor = {});
Tween TweenLong(Ref<Text> text, std::int64_t initialValue, std::int64_t finalValue, float duration,
                Convertor<std::int64_t> convertor = {});
Tween TweenFloat(Ref<Text> text, float initialValue, float finalValue, float duration, Convertor<float> convertor = {});
Tween TweenDouble(Ref<Text> text, double initialValue, double finalValue, float duration,
                  Convertor<double> convertor = {});

}  // namespace TweenTextExtensions

}  // namespace Fizzgrove
