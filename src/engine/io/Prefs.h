#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One key space of the preferences. A value that does not read as the type asked for gives the fallback.
class PrefSpace {
 public:
  bool Has(std::string_view key) const { return values_.contains(key); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) != 0; }

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value) { SetLong(key, value); }
  void SetLong(std::string_view key, std::int64_t value) { SetString(key, std::to_string(value)); }
  void SetFloat(std::string_view key, float value);
  void SetBool(std::string_view key, bool value) { SetInt(key, value); }
  void Delete(std::string_view key);
  void DeleteAll();

 private:
  friend class Prefs;
  std::map<std::string, std::string, std::less<>> values_;
  bool changed_ = false;
};

// Why the preferences are not being saved.
struct SaveTrouble {
  bool unread = false;          // The file could not be read at the start; otherwise it cannot be written now.
  int error = 0;                // As errno.
  std::filesystem::path where;  // The file that could not be read, or the folder that cannot be written.
};

// The preferences. All that changes in a frame is saved after it, in one write, so there is no call for an ordinary
// save.
class Prefs {
 public:
  static PrefSpace& Plain();
  // Stored enciphered.
  static PrefSpace& Protected();
  // Blocks until all is durable; false if it could not be written.
  static bool Commit();
  // Nothing while all is saved. A file that exists but could not be read is never written over: the game plays on
  // without saving until a start that can read it. One that cannot be written is tried again now and then, whole.
  static std::optional<SaveTrouble> Trouble();

  // The frame loop's calls. A damaged file is set aside and the last good copy used.
  static void Open(const std::filesystem::path& folder);
  static void SaveIfChanged();
};

}  // namespace engine
