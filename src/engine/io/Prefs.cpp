#include "engine/io/Prefs.h"

#include <utility>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/io/Codec.h"
#include "engine/io/Files.h"

// The file is three parts: a line with the SHA-256 of the rest; a line with the protected space, enciphered under the
// digest of the plain space, so that editing either spoils both; and the plain space. A space is a line for each entry,
// its key and value separated by a tab.

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct Store {
  PrefSpace plain, protectedSpace;
  std::filesystem::path file, backup;
  // False while the file holds what did not read and could not be set aside, which must not become the backup.
  bool fileIsGood = true;
  // The copy that could not be read, when no copy before it was, and why; nothing is saved then.
  std::filesystem::path unread;
  int unreadError = 0;
  double nextTry = 0;  // Of a write that failed, in unscaled seconds.
};

// A write that fails for want of room or leave is tried again this often while the game runs.
constexpr double kSecondsBetweenTries = 5;

void AppendEscaped(std::string& text, std::string_view field) {
  for (const char letter : field) {
    if (letter == '\\' || letter == '\t' || letter == '\n') text += '\\';
    text += letter == '\t' ? 't' : letter == '\n' ? 'n' : letter;
  }
}

std::string Unescaped(std::string_view field) {
  std::string text;
  for (std::size_t at = 0; at < field.size(); ++at) {
    const bool escaped = field[at] == '\\' && ++at < field.size();
    if (at < field.size()) text += escaped && field[at] == 't' ? '\t' : escaped && field[at] == 'n' ? '\n' : field[at];
  }
  return text;
}

std::string WriteSpace(const Values& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    AppendEscaped(text, key);
    AppendEscaped(text += '\t', value);
    text += '\n';
  }
  return text;
}

Values ReadSpace(std::string_view text) {
  Values values;
  for (const auto& line : Strings::Split(text, '\n')) {
    if (const auto fields = Strings::Split(line, '\t'); fields.size() == 2)
      values[Unescaped(fields[0])] = Unescaped(fields[1]);
  }
  return values;
}

std::string_view TakeLine(std::string_view& text) {
  const auto line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

std::optional<std::pair<Values, Values>> ReadSpaces(std::string_view text) {
  const auto digest = TakeLine(text);
  if (digest != Codec::ToHex(Codec::Sha256(text))) return std::nullopt;
  const auto enciphered = Codec::FromBase64(TakeLine(text));
  const auto deciphered = Codec::AesDecrypt(enciphered.value_or(""), Codec::Sha256(text));
  if (!deciphered) return std::nullopt;
  return std::pair(ReadSpace(text), ReadSpace(*deciphered));
}

// A file holds the two spaces. The largest entries of a real one are the score and star of each level below the
// frontier: at most 100,000 levels of up to 11 characters, about 1.3 MB, protected, so 1.8 MB in Base64; and the
// trophies' two maps, with an entry of about 12 characters for each level, 2.4 MB. Everything else is a few KB, so 4.2
// MB at the most, and a quarter of this bound.
constexpr std::size_t kMostPreferenceBytes = 16 << 20;

}  // namespace

std::string PrefSpace::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

int PrefSpace::GetInt(std::string_view key, int fallback) const {
  return Strings::ToInt(GetString(key)).value_or(fallback);
}
std::int64_t PrefSpace::GetLong(std::string_view key, std::int64_t fallback) const {
  return Strings::ToLong(GetString(key)).value_or(fallback);
}
float PrefSpace::GetFloat(std::string_view key, float fallback) const {
  return Strings::ToFloat(GetString(key)).value_or(fallback);
}

void PrefSpace::SetString(std::string_view key, std::string_view value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_[std::string(key)] = value;
  changed_ = true;
}

void PrefSpace::SetFloat(std::string_view key, float value) { SetString(key, fmt::format("{}", value)); }
void PrefSpace::Delete(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }
void PrefSpace::DeleteAll() { changed_ |= !std::exchange(values_, {}).empty(); }

PrefSpace& Prefs::Plain() { return Forever<Store>().plain; }
PrefSpace& Prefs::Protected() { return Forever<Store>().protectedSpace; }

void Prefs::Open(const std::filesystem::path& folder) {
  Store& store = Forever<Store>() = {.file = folder / "preferences", .backup = folder / "preferences.previous"};
  Files::PutFirst(store.file, [] { SaveIfChanged(); });
  for (const auto& file : {store.file, store.backup}) {
    const std::optional<std::string> text = Files::ReadKept(file, kMostPreferenceBytes);
    // The progress in a copy that cannot be read now is still there: saving what is played instead would bury it.
    if (const int error = text ? 0 : Files::HeldFor(file); error != 0 && store.unreadError == 0) {
      store.unread = file;
      store.unreadError = error;
    }
    if (!text) continue;
    if (auto spaces = ReadSpaces(*text)) {
      std::tie(store.plain.values_, store.protectedSpace.values_) = std::move(*spaces);
      std::error_code ignored;
      store.fileIsGood =
          file == store.file || !std::filesystem::exists(std::filesystem::symlink_status(store.file, ignored));
      return;
    }
    // One that does not read is set aside too, or the next saves would replace it.
    Files::SetAside(file, "its digest or its cipher does not check");
  }
}

void Prefs::SaveIfChanged() {
  Store& store = Forever<Store>();
  if (store.file.empty() || store.unreadError != 0) return;
  const double now = Time::UnscaledNow();
  const bool tryAgain = now >= store.nextTry && Files::WriteError(store.file) != 0;
  if (!(store.plain.changed_ || store.protectedSpace.changed_ || tryAgain)) return;
  store.nextTry = now + kSecondsBetweenTries;
  store.plain.changed_ = store.protectedSpace.changed_ = false;
  const std::string plain = WriteSpace(store.plain.values_);
  const auto enciphered = Codec::AesEncrypt(WriteSpace(store.protectedSpace.values_), Codec::Sha256(plain));
  const std::string body = Codec::ToBase64(enciphered.value()) + '\n' + plain;
  Files::WriteLater(store.file, Codec::ToHex(Codec::Sha256(body)) + '\n' + body,
                    std::exchange(store.fileIsGood, true) ? store.backup : std::filesystem::path());
}

bool Prefs::Commit() {
  if (Forever<Store>().unreadError != 0) return false;
  const auto& file = Forever<Store>().file;
  // A save that failed earlier gets another try.
  if (!Files::Flush(file)) Plain().changed_ = true;
  SaveIfChanged();
  return Files::Flush(file);
}

std::optional<SaveTrouble> Prefs::Trouble() {
  const Store& store = Forever<Store>();
  if (store.unreadError != 0) return SaveTrouble{.unread = true, .error = store.unreadError, .where = store.unread};
  if (const int error = store.file.empty() ? 0 : Files::WriteError(store.file))
    return SaveTrouble{.error = error, .where = store.file.parent_path()};
  return std::nullopt;
}

}  // namespace engine
