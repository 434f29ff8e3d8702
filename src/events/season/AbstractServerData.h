#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>
#include "analytics/AppEventTypes.h"
#include "events/season/IEventType.h"
#include "frame/Prelude.h"
#include "net/TableRows.h"

namespace Fizzgrove {

enum class PopupType;

// Whether an event's times are the same for all players, or each player's own.
enum class eServerType { COMMON, PERSON };

// What the server's tables say about one season event: when it runs, how it is presented, and what it pays.
class AbstractServerData : public IEventType {
 public:
  using Options = std::map<std::string, std::string>;

  // The window, in UTC.
  DateTime StartTime, EndTime;
  std::optional<PacketDataSpecEvent> SpecEvent;
  std::vector<PacketDataSpecEventReward> SpecEventReward;
  std::vector<PacketDataSpecCollect> SpecColletData;

  virtual bool IsEventTime() const = 0;
  // True for an event that never pauses.
  virtual bool IsUnLimit() const { return false; }
  virtual bool IsExistIcon() const { return true; }
  virtual bool IsSpecialOffer() const = 0;
  virtual PopupType NameSpecialPopup() const;
  virtual CoinCategory AppEventCoinCategory() const { return CoinCategory::Null; }
  virtual eServerType EventType() const { return eServerType::COMMON; }
  // The folder and the name of the lobby icon's template.
  virtual std::string Path() const { return "Event"; }
  virtual std::string IconName() const = 0;

  virtual void SetStartTime() = 0;
  virtual void SetEndTime() = 0;
  // Works out the window for the present time.
  void UpdateWindow();
  bool HasOpenRow() const { return SpecEvent && SpecEvent->open_yn == "y"; }

  virtual void Parse(const Options&) {}
  virtual void Parse(const PacketDataSpecEvent& row);
  virtual void Parse(const PacketDataSpecEventReward& row) { SpecEventReward.push_back(row); }
  virtual void Parse(const PacketDataSpecCollect& row) { SpecColletData.push_back(row); }
  // A row once given stays, so that a shorter table does not end a running event.
  virtual void ClearEventItem() {}
  virtual void ClearEventItemReward() { SpecEventReward.clear(); }
  virtual void ClearCollectData() { SpecColletData.clear(); }

 protected:
  // A missing key leaves the field alone; a number is held to the range that the game can use.
  static void SetOptionValue(const Options& options, const std::string& key, int& field, Bounds<int> range);
  // The same, but a number out of range gives `fallback`, for one whose ends would mean something else.
  static void SetOptionValue(const Options& options, const std::string& key, int& field, Bounds<int> range,
                             int fallback);
  static void SetOptionValue(const Options& options, const std::string& key, bool& field);
  static void SetOptionValue(const Options& options, const std::string& key, std::string& field);
};

}  // namespace Fizzgrove
