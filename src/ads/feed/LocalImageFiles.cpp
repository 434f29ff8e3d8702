/*
 * Keeps three lists of cached picture names in the preferences as JSON. A caller loads a copy,
 * adds names and saves it; AddList changes the copy alone, but may delete a file on disk straight
 * away.
 */
#include "ads/feed/LocalImageFiles.h"

namespace Fizzgrove {
namespace {

constexpr const char* kPrefsKey = "LocalImageFiles";
constexpr std::size_t kMaxNamesPerList = 10;

void CheckAndRemoveLocalFile(std::vector<std::string>& names) {
  // A list of ten drops to nine here, and AddList then brings it back to ten.
  if (names.size() < kMaxNamesPerList) return;
  std::error_code ignored;
  if (const auto oldest = LocalImageFiles::PathOf(names.front())) std::filesystem::remove(*oldest, ignored);
  names.erase(names.begin());
}

}  // namespace

LocalImageFiles LocalImageFiles::Load() {
  return Json::Parse<LocalImageFiles>(Prefs::Plain().GetString(kPrefsKey)).value_or(LocalImageFiles());
}

void LocalImageFiles::Save() const { Prefs::Plain().SetString(kPrefsKey, Json::Write(*this)); }

std::optional<std::filesystem::path> LocalImageFiles::PathOf(const std::string& fileName) {
  if (!Files::IsPlainName(fileName)) return std::nullopt;
  const std::filesystem::path folder = Application::DataPath() / "promotion_images";
  Files::AddRefetchable(folder);
  return folder / fileName;
}

void LocalImageFiles::AddList(QVXPMSource sourceType, const std::string& fileName) {
  auto& names = sourceType == QVXPMSource::Icon ? listIcon : sourceType == QVXPMSource::Banner ? listBanner : listPopup;
  // Taking the name out first moves a repeated picture to the newest place and keeps its own file
  // from being the one deleted.
  std::erase(names, fileName);
  CheckAndRemoveLocalFile(names);
  names.push_back(fileName);
}

}  // namespace Fizzgrove
