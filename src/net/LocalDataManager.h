#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/Packets.h"

namespace Fizzgrove {

enum class Language;

// The form of a table file: the Base64 text of its JSON under AES-256, with the key of the setting "tableKey".
struct DataEncryption {
  static std::string EncryptString(std::string_view text);
  static std::optional<std::string> DecryptString(std::string_view text);
};

// The table files in the data folder, and the built-in copies that stand in for missing or damaged ones.
struct LocalDataManager {
  static constexpr const char* FILE_NAME_TABLE_VERSION = "TableVersion.txt";
  static constexpr const char* FILE_NAME_TABLE_SPEC_COIN = "SpecCoin.txt";
  static constexpr const char* FILE_NAME_TABLE_SPEC_ITEM = "SpecItem.txt";
  static constexpr const char* FILE_NAME_TABLE_OPTION = "Option.txt";
  static constexpr const char* FILE_NAME_TABLE_EVENT = "Event.txt";
  static constexpr const char* FILE_NAME_TABLE_EVENT_REWARD = "EventReward.txt";
  static constexpr const char* FILE_NAME_COLLECT_DATA = "Collect.txt";
  static constexpr const char* FILE_NAME_DYNAMIC_SUC = "DynamicSuc.txt";
  static constexpr const char* FILE_NAME_DYNAMIC_TRY = "DynamicTry.txt";
  static constexpr const char* FILE_NAME_TABLE_LEVEL_DATA = "LevelData.txt";
  static constexpr const char* FILE_NAME_TABLE_MAP_DATA = "MapData.txt";
  static constexpr const char* FILE_NAME_TABLE_INTERSTITIAL_AD = "IntersitialAds.txt";
  static constexpr const char* FILE_NAME_TABLE_CHRISTMAS_COIN_PACKAGE = "ChristmasCoinPackage.txt";
  static constexpr const char* FILE_NAME_TABLE_CHRISTMAS_PACKAGE = "ChristmasPackage.txt";
  static constexpr const char* FILE_NAME_TABLE_CHRISTMAS_ROULETTE = "ChristmasRoulette.txt";
  static constexpr const char* FILE_NAME_TABLE_DAILYQUEST = "DailyQuest.txt";

  // The JSON text of a file, or of its built-in copy; empty when there is neither.
  static std::string GetFileContents(const std::string& fileName, bool onlyPersistentPath = false);
  // The JSON text of the built-in copy alone; empty when there is none.
  static std::string GetBuiltInContents(const std::string& fileName);
  // A stored file that holds no table the game can read is damaged: it is set aside and its version forgotten, so
  // that the built-in copy stands in and the next sync asks for the table again.
  static void SetAsideDamaged(const std::string& fileName, std::string_view why);
  // A failure leaves the old file in place. The built-in copies are never written.
  static bool SaveFile(bool isResourcesFolder, const std::string& fileName, const std::string& jsonData);

  static std::optional<ResPacketCheckTableVersion> GetTableVersion();
  static void SaveTableVersion(ResPacketCheckTableVersion res);

  // Empty for a table that the game does not know.
  static std::string FileNameOf(const std::string& tableName);
  // A damaged file counts as missing.
  static bool ExistLocalTableFile(const std::string& tableName);
  static std::string GetLangFileName(Language language);
  static std::string RemoveFileNameExtension(const std::string& fileName);
};

}  // namespace Fizzgrove
