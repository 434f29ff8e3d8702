/*
 * Converts whole byte strings in memory through OpenSSL and zlib, with hex and URL escapes done by
 * hand. Both AES directions share one routine, as do both digests, and packing and unpacking gzip
 * run the same loop with a different zlib step. Nothing is kept between calls.
 */
#include "engine/io/Codec.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace engine::Codec {
namespace {

// The largest window, 15 bits, plus 16, by which zlib writes and expects a gzip wrapper instead of
// its own.
constexpr int kGzipWindow = 15 + 16;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::optional<std::string> Aes(std::string_view bytes, std::string_view key, bool encrypt) {
  // Any size other than 16 or 24 picks AES-256, so the length check below is what turns away a key
  // of, say, 20 bytes, before OpenSSL reads it.
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_ecb()
                             : key.size() == 24 ? EVP_aes_192_ecb()
                                                : EVP_aes_256_ecb();
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding makes the output longer than the input: 16 bytes encrypt to 32. The spare block leaves
  // room for that, and the final resize cuts off what was not used.
  std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int length = 0, tail = 0;
  if (std::ssize(key) != EVP_CIPHER_key_length(cipher) ||
      !EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), nullptr, encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(result), &length, In(bytes), static_cast<int>(bytes.size())) ||
      !EVP_CipherFinal_ex(context.get(), Out(result) + length, &tail)) {
    // When decrypting, this is also the answer to input that is not whole blocks or whose padding
    // does not check out.
    return std::nullopt;
  }
  result.resize(length + tail);
  return result;
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MD_size(kind), '\0');
  EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr);
  return digest;
}

// Nothing unless the stream ends properly within `maxBytes`.
std::optional<std::string> Drain(z_stream& stream, std::string_view bytes, int (*step)(z_streamp, int),
                                 std::size_t maxBytes) {
  stream.next_in = In(bytes);
  stream.avail_in = bytes.size();
  std::string result, piece(16384, '\0');
  int status = Z_OK;
  // A full piece means that more output may follow, so the loop goes on; Z_BUF_ERROR with space
  // left means that the input ended early. The limit is checked after each piece: with 20000, the
  // second full piece brings 32768 and ends the loop.
  while ((status == Z_OK || (status == Z_BUF_ERROR && stream.avail_out == 0)) && result.size() <= maxBytes) {
    stream.next_out = Out(piece);
    stream.avail_out = piece.size();
    status = step(&stream, Z_FINISH);
    result.append(piece, 0, piece.size() - stream.avail_out);
  }
  return status == Z_STREAM_END && result.size() <= maxBytes ? std::optional(std::move(result)) : std::nullopt;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Each 3 bytes begun take 4 letters, and one more byte holds the terminating zero that OpenSSL
  // writes: 4 bytes need 8 + 1. The resize drops that zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed,
                [](char letter) { return letter == '\n' || letter == '\r' || letter == ' ' || letter == '\t'; });
  // Counts from the first '=' to the end, so "T=Q=" gives 3 and is refused; without any '=' it is
  // 0.
  const std::size_t padding = packed.size() - std::min(packed.find('='), packed.size());
  if (packed.size() % 4 != 0 || padding > 2 || (padding > 0 && !packed.ends_with('='))) return std::nullopt;
  std::string bytes(packed.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(packed), static_cast<int>(packed.size())) != std::ssize(bytes))
    return std::nullopt;
  // OpenSSL decodes padding as zero bytes and counts them: "TQ==" gives 3 bytes, of which 1 is
  // kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  // Unsigned, so that the shift gives an index from 0 to 15 for bytes above 127 too.
  for (const unsigned char byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char letter : text) {
    const bool plain = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                       (letter >= '0' && letter <= '9') ||
                       std::string_view("-_.~").find(letter) != std::string_view::npos;
    // Works byte by byte, so a UTF-8 letter becomes several escapes, and a space becomes %20, not
    // a plus.
    encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
  }
  return encoded;
}

std::optional<std::string> AesEncrypt(std::string_view bytes, std::string_view key) { return Aes(bytes, key, true); }
std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key) { return Aes(bytes, key, false); }

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY);
  const auto packed = Drain(stream, bytes, deflate, std::string::npos);
  deflateEnd(&stream);
  // Throws std::bad_optional_access if deflate did not reach the end of the stream.
  return packed.value();
}

std::optional<std::string> Gunzip(std::string_view bytes, std::size_t maxBytes) {
  z_stream stream{};
  inflateInit2(&stream, kGzipWindow);
  auto unpacked = Drain(stream, bytes, inflate, maxBytes);
  inflateEnd(&stream);
  return unpacked;
}

std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }
std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }

}  // namespace engine::Codec
