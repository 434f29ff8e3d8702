/*
 * Resolves the support page's address, choosing a bundled page by language unless the setting is
 * already a web address.
 */
#include "frame/BurstGameSettings.h"

#include "frame/texts/LocalizingStringManager.h"

namespace Fizzgrove {

std::string BurstGameSettings::CSLinkURL() {
  const std::string page = Settings::Text("app.supportUrl");
  if (Http::IsWebAddress(page)) return page;
  const auto inLanguage = [&page](std::string_view column) { return Strings::Replace(page, "{language}", column); };
  std::string relative = inLanguage(ColumnOf(LocalizingStringManager::LoadLanguage()));
  std::error_code ignored;
  // With the error code, a failed check returns false instead of throwing, and so also falls back
  // to "en".
  if (!std::filesystem::is_regular_file(Application::AssetPath() / relative, ignored)) relative = inLanguage("en");
  return Application::AssetUrl(relative);
}

}  // namespace Fizzgrove
