#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

// The body of a crash report.
struct LogJson {
  std::string AppName, AppVersion, CCID, Device, DeviceUniqueKey, ExceptionLog, OS, UID, UserName;

  void Describe(JsonFields& field) {
    field("AppName", AppName)("AppVersion", AppVersion)("CCID", CCID)("Device", Device);
    field("DeviceUniqueKey", DeviceUniqueKey)("ExceptionLog", ExceptionLog)("OS", OS)("UID", UID)("UserName", UserName);
  }
};

// A developer's aid that the game does not start by itself: once made, it posts every exception that the frame loop
// catches to the crash-report backend. A failed post is not retried.
class LogReporterToParse : public Behaviour {
 public:
  static LogReporterToParse& instance();

  void SetUserInfo(const std::string& uid, const std::string& userName);
  void SetUserInfo_Guest(const std::string& ccid) { logJson.CCID = ccid; }
  void CreateObject() {}
  void SomethingReallyBadHappened() {}

  void Awake() override;

 private:
  void CaptureLog(const std::exception& error);
  Routine SendDebugToServer();

  static inline Ref<LogReporterToParse> s_instance;
  LogJson logJson;
};

}  // namespace Fizzgrove
