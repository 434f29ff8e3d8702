#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

// The three pictures of the studio's feed.
enum class QVXPMSource { Icon, Banner, Popup };

struct QVCPData_DataVersion {
  int table_version = 0;

  void Describe(JsonFields& field) { field("table_version", table_version); }
};

struct QVCPData_ImageInfo {
  int app_id = 0;
  std::string url;  // The pictures' names are appended to it.
  std::string icon_name;
  std::string front_popup_name;
  std::string banner_name;

  const std::string& NameOf(QVXPMSource source) const {
    if (source == QVXPMSource::Icon) return icon_name;
    return source == QVXPMSource::Banner ? banner_name : front_popup_name;
  }
  void Describe(JsonFields& field) {
    field("app_id", app_id)("url", url)("icon_name", icon_name);
    field("front_popup_name", front_popup_name)("banner_name", banner_name);
  }
};

// The feed's answer.
struct QVCPData {
  int show_on = 0;
  QVCPData_DataVersion data_version;
  std::string xpm_url;  // The promoted game's store link.
  QVCPData_ImageInfo xpm_image_info;

  void Describe(JsonFields& field) {
    field("show_on", show_on)("data_version", data_version)("xpm_url", xpm_url)("xpm_image_info", xpm_image_info);
  }
};

}  // namespace Fizzgrove
