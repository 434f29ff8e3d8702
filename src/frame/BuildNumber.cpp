/*
 * Reads three build texts from the resources and keeps each in a function's static variable, so
 * the resource is read on the first call and later calls return a copy.
 */
#include "frame/BuildNumber.h"

#include "frame/Utils.h"

namespace Fizzgrove {
namespace {

std::string ReadLine(std::string_view resource) {
  std::string text = Utils::GetResourcesStringFile(resource);
  // Drops the line breaks anywhere in the text, so several lines would run together into one.
  std::erase_if(text, [](char letter) { return letter == '\r' || letter == '\n'; });
  if (!text.empty()) Log::Info(text);
  return text;
}

std::string ReadRevision() {
  constexpr std::string_view kLabel = "Last Changed Rev: ";
  // Only the first line is searched. "Last Changed Rev: 512" gives "512".
  const std::string line = Strings::Split(Utils::GetResourcesStringFile("revision"), '\n').front();
  const std::size_t at = line.find(kLabel);
  return at == std::string::npos ? "" : Strings::Replace(line.substr(at + kLabel.size()), "\r", "");
}

}  // namespace

std::string BuildNumber::GetJenkinsBuildVersion() {
  static const std::string version = ReadLine("buildversion");
  return version;
}

std::string BuildNumber::GetGitLashHash() {
  static const std::string hash = ReadLine("gitlasthash");
  return hash;
}

std::string BuildNumber::GetSVNRevision() {
  static const std::string revision = ReadRevision();
  return revision;
}

}  // namespace Fizzgrove
