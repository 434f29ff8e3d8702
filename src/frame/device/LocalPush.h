#pragma once

#include <string>
#include <vector>

namespace Fizzgrove {

// Schedules and clears the phone's local notifications. Calls before Init_Notification are ignored.
class LocalPush {
 public:
  static void Init_Notification() { isInit = true; }
  // Refuses an id that has been scheduled since the last DeleteAllNotification.
  static void SetNotification(int id, const std::string& ticker, const std::string& title, const std::string& body,
                              int second);
  static void DeleteNotification(int id);
  static void DeleteAllNotification();
  static void CheckLocalPushOpend();

 private:
  static inline bool isInit = false;
  static inline std::vector<int> ID;
};

}  // namespace Fizzgrove
