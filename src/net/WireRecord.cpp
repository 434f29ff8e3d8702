/*
 * Handles texts past their bound in two ways: RefuseText() throws and ends the read, while
 * CutText() logs a warning and shortens the text in place.
 */
#include "net/WireRecord.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Fizzgrove {

void RefuseText(std::string_view source, std::string_view field, std::size_t bytes, std::size_t most) {
  throw engine::JsonRefusal(
      fmt::format("{}: {} of {} bytes is longer than the {} that it may have", source, field, bytes, most));
}

void CutText(std::string_view source, std::string_view field, std::string& text, std::size_t most) {
  engine::Log::Warning("{}: {} of {} bytes is longer than the {} that it may have; it is cut there", source, field,
                       text.size(), most);
  // Cutting at a plain byte count could split a UTF-8 letter.
  text.resize(engine::Strings::LettersWithin(text, most).size());
}

}  // namespace Fizzgrove
