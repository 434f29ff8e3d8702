/*
 * Edits one line of text by keyboard. A click focuses the field, Update feeds it typed text and
 * keys while it has the focus, and EndEdit gives the focus up and reports the text. The shared
 * focused ref allows one field at a time, and Show redraws the label after each change.
 */
#include "engine/core/Strings.h"
#include "engine/layout/Properties.h"
#include "engine/system/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

Ref<InputField> focused;

// Accepts unfinished numbers, since it runs while the player types: "", "-" and "." pass as
// Decimal, "3-5" does not. Other number kinds allow no point.
bool IsAllowed(std::string_view text, InputField::Content content) {
  if (content == InputField::Content::Any) return true;
  if (text.starts_with('-')) text.remove_prefix(1);
  return text.find_first_not_of("0123456789.") == std::string_view::npos &&
         std::ranges::count(text, '.') <= (content == InputField::Content::Decimal ? 1 : 0);
}

// Drops a whole UTF-8 character: for the bytes C3 A9 the continuation byte A9 goes first, then C3.
std::string WithoutLastCharacter(std::string text) {
  while (!text.empty() && (text.back() & 0xc0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

Ref<InputField> InputField::Focused() { return focused; }

void InputField::Configure(const Properties& properties) {
  transition = Transition::None;
  Selectable::Configure(properties);
  properties.Read("value", text_);
  properties.Read("content", content);
  properties.Read("characterLimit", characterLimit);
}

void InputField::Awake() { Show(); }

// Checks neither content nor characterLimit; Type does that for typed text. The callback gets a
// copy, so it may set the text again while reading its argument.
void InputField::SetText(std::string text, bool notify) {
  const bool changed = text != text_;
  text_ = std::move(text);
  Show();
  if (changed && notify) onValueChanged(std::string(text_));
}

void InputField::Focus() {
  if (focused && focused.get() != this) focused->EndEdit();
  focused = this;
  allSelected_ = true;
  Show();
}

void InputField::EndEdit() {
  if (focused.get() != this) return;
  // Cleared before the callback, so an EndEdit from within it returns at once and the end is
  // reported once.
  focused = nullptr;
  Show();
  onEndEdit(std::string(text_));
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) Focus();
}

void InputField::Update() {
  if (focused.get() != this) return;
  if (!Input::TypedText().empty()) Type(Input::TypedText());
  if (Input::Pressed(Key::Backspace) || Input::Pressed(Key::Delete)) {
    // With everything selected, either key empties the field and ends the selection; otherwise
    // both remove the last character.
    SetText(std::exchange(allSelected_, false) ? "" : WithoutLastCharacter(text_));
  }
  if (Input::Pressed(Key::Enter) || Input::Pressed(Key::Tab)) EndEdit();
}

void InputField::Type(std::string_view typed) {
  // The first typing after Focus replaces the text. The result is judged as a whole, and a refusal
  // leaves text and selection as they were; with a limit of 3, "ab" and "cde" give "abc".
  std::string text = (allSelected_ ? "" : text_).append(typed);
  if (!IsAllowed(text, content)) return;
  while (characterLimit > 0 && std::ssize(Strings::Decode(text)) > characterLimit) text = WithoutLastCharacter(text);
  allSelected_ = false;
  SetText(std::move(text));
}

void InputField::Show() {
  const bool editing = focused.get() == this;
  if (const auto label = Find<Text>("Label")) {
    // The colour tags and the caret exist only in the label, never in text_.
    label->SetText(!editing ? text_ : allSelected_ ? "<color=#2b9cf5>" + text_ + "</color>|" : text_ + "|");
  }
  SetActive(Find("Placeholder"), text_.empty() && !editing);
}

}  // namespace engine
