#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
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

// The preferences. All that changes in a frame is saved after it, in one write, so there is no call for an ordinary
// save.
class Prefs {
 public:
  static PrefSpace& Plain();
  // Stored enciphered.
  static PrefSpace& Protected();
  // Blocks until all is durable; false if it could not be written.
  static bool Commit();

  // The frame loop's calls. A damaged file is set aside and the last good copy used.
  static void Open(const std::filesystem::path& folder);
  static void SaveIfChanged();
};

}  // namespace engine
