/*
 * Packs the files of one extension below a directory into a single gzip file, and unpacks such a
 * file again. Each record is a path length, the path in UTF-16, a content length and the content,
 * with all numbers in little-endian order. The writing side appends records to one string; the
 * reading side moves a view forward over the unpacked string, so the order of reads must mirror
 * the order of writes.
 */
#include <algorithm>
#include <stdexcept>

#include "frame/Utils.h"

namespace Fizzgrove::Utils {
namespace {

namespace fs = std::filesystem;

constexpr int kLengthBytes = 4, kCodeUnitBytes = 2;

void PutLittleEndian(std::string& records, std::size_t number, int bytes) {
  for (int index = 0; index < bytes; ++index) records.push_back(static_cast<char>(number >> 8 * index));
}

// A negative length reads as a huge one, so this refuses it too.
std::string_view Take(std::string_view& records, std::size_t bytes) {
  if (bytes > records.size()) throw std::runtime_error("a packed record is cut short or has a bad length");
  const std::string_view taken = records.substr(0, bytes);
  records.remove_prefix(bytes);
  return taken;
}

std::size_t TakeLittleEndian(std::string_view& records, int bytes) {
  std::size_t number = 0;
  int shift = 0;
  // The unsigned type keeps bytes from 0x80 up from spreading their sign bit. The bytes 2C 01 give
  // 44 + (1 << 8) = 300.
  for (const unsigned char byte : Take(records, bytes)) number |= std::size_t{byte} << 8 * shift++;
  return number;
}

fs::path TakePath(std::string_view& records) {
  const std::size_t length = TakeLittleEndian(records, kLengthBytes);
  std::u16string name;
  // The stored length counts code units, so it is doubled to get bytes.
  for (std::string_view units = Take(records, length * kCodeUnitBytes); !units.empty();) {
    name.push_back(static_cast<char16_t>(TakeLittleEndian(units, kCodeUnitBytes)));
  }
  const fs::path path(name);
  // The path is joined to the target directory later. A rooted path would replace that directory
  // in the join, and ".." would climb out of it.
  if (!path.has_filename() || path.has_root_path() || name.find(u'\0') != std::u16string::npos ||
      std::ranges::count(path, fs::path("..")) > 0) {
    throw std::runtime_error("a packed record has an unsafe path");
  }
  return path;
}

std::string ReadFile(const fs::path& file) {
  std::optional<std::string> content = Files::Read(file);
  if (!content) throw std::runtime_error("cannot read " + file.string());
  // Returning *content without the move would copy the whole file.
  return std::move(*content);
}

void WriteFile(const fs::path& file, std::string_view content) {
  if (!Files::Write(file, content)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void CompressDirectory(const fs::path& inDir, const fs::path& outFile) {
  std::string records;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(inDir)) {
    if (entry.is_regular_file() && entry.path().extension() == kPackedExtension) {
      CompressFile(inDir, entry.path().lexically_relative(inDir), records);
    }
  }
  WriteFile(outFile, Codec::Gzip(records));
}

void CompressFile(const fs::path& dir, const fs::path& relativePath, std::string& records) {
  // The generic form has forward slashes on every platform.
  const std::u16string name = relativePath.generic_u16string();
  const std::string content = ReadFile(dir / relativePath);
  PutLittleEndian(records, name.size(), kLengthBytes);
  for (const char16_t unit : name) PutLittleEndian(records, unit, kCodeUnitBytes);
  PutLittleEndian(records, content.size(), kLengthBytes);
  records += content;
}

void DecompressToDirectory(const fs::path& compressedFile, const fs::path& dir) {
  const std::optional<std::string> unpacked = Codec::Gunzip(ReadFile(compressedFile));
  if (!unpacked) throw std::runtime_error("cannot unpack " + compressedFile.string());
  for (std::string_view records = *unpacked; DecompressFile(dir, records);) {
  }
}

bool DecompressFile(const fs::path& dir, std::string_view& records) {
  // Fewer bytes than one length field cannot start a record, so this is how the caller's loop ends
  // after the last one.
  if (records.size() < kLengthBytes) return false;
  const fs::path path = TakePath(records);
  const std::size_t length = TakeLittleEndian(records, kLengthBytes);
  WriteFile(dir / path, Take(records, length));
  return true;
}

}  // namespace Fizzgrove::Utils
