#include "net/WireRecord.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Fizzgrove {

void RefuseText(std::string_view source, std::string_view field, std::size_t bytes, std::size_t most) {
  engine::Log::Warning("{}: {} of {} bytes is longer than the {} that it may have; the whole text is refused", source,
                       field, bytes, most);
  throw std::length_error("A text is past its bound");
}

void CutText(std::string_view source, std::string_view field, std::string& text, std::size_t most) {
  engine::Log::Warning("{}: {} of {} bytes is longer than the {} that it may have; it is cut there", source, field,
                       text.size(), most);
  text.resize(engine::Strings::LettersWithin(text, most).size());
}

}  // namespace Fizzgrove
