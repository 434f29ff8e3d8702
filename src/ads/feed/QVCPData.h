#pragma once

#include <string>

#include "frame/Prelude.h"
#include "net/WireRecord.h"

namespace Fizzgrove {

// The three pictures of the studio's feed.
enum class QVXPMSource { Icon, Banner, Popup };

struct QVCPData_DataVersion {
  int table_version = 0;

  WIRE_CHECKED("studio feed", WIRE_NUMBER(table_version, kAsSent))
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
  // A picture's name is the name of its file in the cache, which LocalImageFiles::PathOf holds to a plain one of at
  // most 200 bytes; no file system takes a name of more than 255.
  WIRE_CHECKED("studio feed", WIRE_NUMBER(app_id, kAsSent), WIRE_TEXT(url, kMostAddressBytes),
               WIRE_TEXT(icon_name, kMostNameBytes), WIRE_TEXT(front_popup_name, kMostNameBytes),
               WIRE_TEXT(banner_name, kMostNameBytes))
};

// The feed's answer. One with a text past its bound does not read, as one that is no JSON: promotion stays off.
struct QVCPData {
  int show_on = 0;
  QVCPData_DataVersion data_version;
  std::string xpm_url;  // The promoted game's store link.
  QVCPData_ImageInfo xpm_image_info;

  WIRE_CHECKED("studio feed", WIRE_NUMBER(show_on, kAsSent), WIRE_FIELD(data_version),
               WIRE_TEXT(xpm_url, kMostAddressBytes), WIRE_FIELD(xpm_image_info))
};

}  // namespace Fizzgrove
