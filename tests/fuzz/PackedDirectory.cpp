// A packed directory, as the level editor's upload and download carry it. Whatever the records say, nothing may be
// written outside the folder that it is unpacked into, and what was unpacked packs again to the same records.
//
// The first byte chooses whether the rest is the packed file itself or the records inside it, which are then packed.
#include <cstdio>
#include <cstdlib>

#include "frame/Utils.h"
#include "support/DevServer.h"

namespace Fizzgrove {
namespace {

namespace fs = std::filesystem;

// Every file below the folder, by its path inside it. Only those of the packed extension are packed.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
  std::map<fs::path, std::string> contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) contents[entry.path().lexically_relative(folder)] = Files::Read(entry.path()).value();
  }
  return contents;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

void Unpack(std::string_view input) {
  static TempFolder scratch;
  if (input.empty()) return;
  const bool records = input.front() & 1;
  input.remove_prefix(1);

  const fs::path packed = scratch.Path() / "packed", into = scratch.Path() / "into" / "folder";
  fs::remove_all(scratch.Path() / "into");
  fs::create_directories(into);
  Files::Write(packed, records ? Codec::Gzip(input) : std::string(input));
  try {
    Utils::DecompressToDirectory(packed, into);
  } catch (const std::runtime_error&) {
    // Refused, as it should be; what was written before the bad record stays inside the folder all the same.
  }

  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(scratch.Path() / "into")) {
    const auto inside = entry.path().lexically_relative(into);
    if (inside.empty() || *inside.begin() == "..") Fail("unpacked outside its folder: " + entry.path().string());
  }
  auto unpacked = Contents(into);
  std::erase_if(unpacked, [](const auto& file) { return file.first.extension() != Utils::kPackedExtension; });
  const fs::path again = scratch.Path() / "again", folder = scratch.Path() / "copy";
  fs::remove_all(folder);
  fs::create_directories(folder);
  Utils::CompressDirectory(into, again);
  Utils::DecompressToDirectory(again, folder);
  if (Contents(folder) != unpacked) Fail("a packed folder does not unpack to what it held");
}

}  // namespace
}  // namespace Fizzgrove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fizzgrove::Unpack(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
