#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ads/feed/QVCPData.h"

namespace Fizzgrove {

// The names of the feed's cached pictures, oldest first, as the preferences keep them.
struct LocalImageFiles {
  static LocalImageFiles Load();
  // Where a picture is cached. The name comes from the server, so anything but a plain file name has no place.
  static std::optional<std::filesystem::path> PathOf(const std::string& fileName);

  // Makes room in a full list by deleting its oldest file.
  void AddList(QVXPMSource sourceType, const std::string& fileName);
  void Save() const;

  void Describe(JsonFields& field) { field("listIcon", listIcon)("listPopup", listPopup)("listBanner", listBanner); }

  std::vector<std::string> listIcon, listPopup, listBanner;
};

}  // namespace Fizzgrove
