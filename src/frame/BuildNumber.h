#pragma once

#include <string>

namespace Fizzgrove {

// The texts that the build leaves in the resources. Each is empty when its resource is missing.
class BuildNumber {
 public:
  static std::string GetJenkinsBuildVersion();
  static std::string GetGitLashHash();
  static std::string GetSVNRevision();
};

}  // namespace Fizzgrove
