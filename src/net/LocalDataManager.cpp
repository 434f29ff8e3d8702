#include "net/LocalDataManager.h"

#include <map>

#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

constexpr size_t kExtensionLength = 4;  // ".txt"

std::string TableKey() { return Settings::Text("tableKey"); }

// Damage in the middle of a file still deciphers, so the text is checked too.
std::string JsonOf(const std::optional<std::string>& fileContent) {
  std::string text = DataEncryption::DecryptString(fileContent.value_or("")).value_or("");
  if (text.empty() || JsonFields::Read(text, [](JsonFields&) {})) return text;
  Log::Warning("decrypt failed : the text is not JSON");
  return {};
}

// The most bytes that a stored file can hold. It is the Base64 text of the cipher of its JSON, a third longer.
// - The level and board tables: a reply brings at most 32 MiB (HttpRequest::maxReplyBytes), and its rows gain the
//   fields they left out as they are written back, about 260 bytes for each of at most 100,000 levels or 130 for each
//   of twice as many boards: 58 MiB of JSON, 78 MiB stored. A real one is far smaller: 35 KB for 122 levels today.
// - The tuning tables and the server's texts of a language: at most 1,000 rows or a few hundred texts, none longer
//   than 200 bytes as stored today (the daily quests' 36 rows take 5.6 KB); rows twenty times as long take 4 MB.
// - The version list: about 60 bytes for each table that the server names, at most 100 of them.
std::size_t MostBytesOf(std::string_view fileName) {
  if (fileName == LocalDataManager::FILE_NAME_TABLE_LEVEL_DATA ||
      fileName == LocalDataManager::FILE_NAME_TABLE_MAP_DATA)
    return 128 << 20;
  if (fileName == LocalDataManager::FILE_NAME_TABLE_VERSION) return 1 << 20;
  return 8 << 20;
}

// The server holds each of them, so one may go to make room for the player's record.
std::filesystem::path LocalFileOf(const std::string& fileName) {
  std::filesystem::path file = Application::DataPath() / fileName;
  Files::AddRefetchable(file);
  return file;
}

// One that is damaged is set aside, so the built-in copy stands in and the table is fetched again.
std::string ReadLocalFile(const std::string& fileName) {
  return JsonOf(Files::ReadKept(LocalFileOf(fileName), MostBytesOf(fileName)));
}

}  // namespace

std::string DataEncryption::EncryptString(std::string_view text) {
  return Codec::ToBase64(Codec::AesEncrypt(text, TableKey()).value_or(""));
}

std::optional<std::string> DataEncryption::DecryptString(std::string_view text) {
  if (text.empty()) return std::string();
  if (text.size() % 4 != 0) {
    Log::Info("Convert.FromBase64String length not match");
    return std::nullopt;
  }
  const auto bytes = Codec::FromBase64(text);
  const auto plain = bytes ? Codec::AesDecrypt(*bytes, TableKey()) : std::nullopt;
  if (!plain) Log::Warning("decrypt failed : {}", bytes ? "wrong key or damaged data" : "not Base64");
  return plain;
}

std::string LocalDataManager::GetFileContents(const std::string& fileName, bool onlyPersistentPath) {
  std::string text = ReadLocalFile(fileName);
  if (!text.empty() || onlyPersistentPath) return text;
  return GetBuiltInContents(fileName);
}

std::string LocalDataManager::GetBuiltInContents(const std::string& fileName) {
  return JsonOf(Resources::LoadText("Table/" + RemoveFileNameExtension(fileName)));
}

void LocalDataManager::SetAsideDamaged(const std::string& fileName, std::string_view why) {
  Files::SetAside(LocalFileOf(fileName), why);
  auto versions = GetTableVersion();
  if (!versions || !std::erase_if(versions->m_DATA_VERSION,
                                  [&fileName](const auto& row) { return FileNameOf(row.table_name) == fileName; }))
    return;
  versions->originalJson.clear();
  SaveFile(false, FILE_NAME_TABLE_VERSION, Json::Write(*versions));
}

bool LocalDataManager::SaveFile(bool isResourcesFolder, const std::string& fileName, const std::string& jsonData) {
  if (isResourcesFolder || fileName.empty() || jsonData.empty()) return false;
  const std::string content = DataEncryption::EncryptString(jsonData);
  if (content.empty()) Log::Error("{} was not saved: the setting tableKey is no AES key", fileName);
  return !content.empty() && Files::Write(LocalFileOf(fileName), content);
}

std::optional<ResPacketCheckTableVersion> LocalDataManager::GetTableVersion() {
  return Json::Parse<ResPacketCheckTableVersion>(GetFileContents(FILE_NAME_TABLE_VERSION));
}

void LocalDataManager::SaveTableVersion(ResPacketCheckTableVersion res) {
  if (res.m_DATA_VERSION.empty()) return;
  res.originalJson.clear();
  SaveFile(false, FILE_NAME_TABLE_VERSION, Json::Write(res));
}

std::string LocalDataManager::FileNameOf(const std::string& tableName) {
  static const std::map<std::string, const char*> kFiles = {
      {"coin", FILE_NAME_TABLE_SPEC_COIN},
      {"item", FILE_NAME_TABLE_SPEC_ITEM},
      {"option", FILE_NAME_TABLE_OPTION},
      {"event", FILE_NAME_TABLE_EVENT},
      {"event_reward", FILE_NAME_TABLE_EVENT_REWARD},
      {"collect", FILE_NAME_COLLECT_DATA},
      {"dynamic_suc", FILE_NAME_DYNAMIC_SUC},
      {"dynamic_try", FILE_NAME_DYNAMIC_TRY},
      {"game", FILE_NAME_TABLE_LEVEL_DATA},
      {"map", FILE_NAME_TABLE_MAP_DATA},
      {"interstitial_ad", FILE_NAME_TABLE_INTERSTITIAL_AD},
      {"event_christmas_coin_package", FILE_NAME_TABLE_CHRISTMAS_COIN_PACKAGE},
      {"event_christmas_package", FILE_NAME_TABLE_CHRISTMAS_PACKAGE},
      {"event_christmas_roulette", FILE_NAME_TABLE_CHRISTMAS_ROULETTE},
      {"mellow_pup_trail", FILE_NAME_TABLE_DAILYQUEST},
  };
  const auto found = kFiles.find(tableName);
  return found != kFiles.end() ? found->second : "";
}

bool LocalDataManager::ExistLocalTableFile(const std::string& tableName) {
  const std::string fileName = FileNameOf(tableName);
  return !fileName.empty() && !ReadLocalFile(fileName).empty();
}

std::string LocalDataManager::GetLangFileName(Language language) {
  return "Lang" + ServerDataTable::GetLangCode(language) + ".txt";
}

std::string LocalDataManager::RemoveFileNameExtension(const std::string& fileName) {
  return fileName.size() > kExtensionLength ? fileName.substr(0, fileName.size() - kExtensionLength) : "";
}

}  // namespace Fizzgrove
