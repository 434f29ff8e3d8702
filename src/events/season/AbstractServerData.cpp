/*
 * Holds the defaults and option readers shared by the season events. Storing an event row also
 * works out its window at once.
 */
#include "events/season/AbstractServerData.h"

#include "ui/PopupType.h"

namespace Fizzgrove {

PopupType AbstractServerData::NameSpecialPopup() const { return PopupType::PopupNone; }

// The start comes first, because ServerDataPartyTime counts its end from StartTime.
void AbstractServerData::UpdateWindow() {
  SetStartTime();
  SetEndTime();
}

void AbstractServerData::Parse(const PacketDataSpecEvent& row) {
  SpecEvent = row;
  UpdateWindow();
}

void AbstractServerData::SetOptionValue(const Options& options, const std::string& key, int& field, Bounds<int> range) {
  // Text that gives no number counts as 0, which is then held to the range.
  if (options.contains(key)) field = Bounded("option table", key, Strings::ToInt(options.at(key)).value_or(0), range);
}

void AbstractServerData::SetOptionValue(const Options& options, const std::string& key, int& field, Bounds<int> range,
                                        int fallback) {
  if (!options.contains(key)) return;
  field = BoundedOr("option table", key, Strings::ToInt(options.at(key)).value_or(0), range, fallback);
}

void AbstractServerData::SetOptionValue(const Options& options, const std::string& key, bool& field) {
  // Only the exact text "1" gives true; any other value present gives false.
  if (options.contains(key)) field = options.at(key) == "1";
}

void AbstractServerData::SetOptionValue(const Options& options, const std::string& key, std::string& field) {
  if (options.contains(key)) field = options.at(key);
}

}  // namespace Fizzgrove
