#pragma once

#include <optional>
#include <string>

#include "frame/SingletonBehaviour.h"

namespace Fizzgrove {

// Reports each start of the game and the player's first levels to the BI endpoint. Nothing is queued or retried.
class ZNBIUser : public SingletonBehaviour<ZNBIUser> {
 public:
  // Initialises with the token of the settings.
  static void Init();
  static void Initialize(const std::string& token, int uid);
  static void ReportProgress(int step);
  static bool CheckUsable();

  // Answers with the reply's text, or with why it failed.
  Routine Post(std::string url, std::string paramsJson, Action<bool, std::string> callback);

 private:
  std::optional<std::string> user_token;
  int user_uid = 0;
};

}  // namespace Fizzgrove
