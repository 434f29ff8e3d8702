#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Conversions of bytes, which are held in strings. Those that can meet bad input answer nothing for it.
namespace Codec {

inline constexpr std::size_t kMaxUnpackedBytes = 64 << 20;

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
std::string ToHex(std::string_view bytes);
std::string UrlEncode(std::string_view text);

// ECB mode with PKCS7 padding; the key has 16, 24 or 32 bytes.
std::optional<std::string> AesEncrypt(std::string_view bytes, std::string_view key);
std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key);

std::string Gzip(std::string_view bytes);
std::optional<std::string> Gunzip(std::string_view bytes, std::size_t maxBytes = kMaxUnpackedBytes);

// The raw digests.
std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

}  // namespace Codec
}  // namespace engine
