/*
 * Finds the handler for a request and turns whatever the handler throws into a plain-text reply.
 * The field accessors throw Refusal on missing or malformed input, so handlers can read fields
 * without checking results, and Answer catches the exception. Parsing of bodies marks bad text
 * with a discarded value instead, which each caller has to test for.
 */
#include "Http.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>

namespace server {
namespace {

std::string Gzip(std::string text) {
  // Adding 16 makes zlib write a gzip header and trailer instead of its own.
  constexpr int kGzipWindowBits = MAX_WBITS + 16;
  constexpr int kMemoryLevel = 8;
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
    throw std::runtime_error("cannot start compression");
  }
  // deflateBound gives the most room the output can need, so one deflate call with Z_FINISH
  // completes it without a loop. The unused rest is cut off by total_out.
  std::string packed(deflateBound(&stream, text.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(text.data());
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

Reply ErrorReply(int status, const std::string& why) { return {why + "\n", "text/plain", status}; }

}  // namespace

const std::string& Request::Text(const std::string& field) const {
  const auto found = fields.find(field);
  if (found == fields.end()) throw Refusal("missing field: " + field);
  return found->second;
}

int Request::Int(const std::string& field) const {
  const std::string& text = Text(field);
  int value = 0;
  // Stopping before the end counts as an error too, so "12a" is refused, as are " 12", "+12" and a
  // number too large for int.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw Refusal("not an integer: " + field);
  return value;
}

Json Request::JsonBody() const {
  Json value = ParseBody(body);
  if (value.is_discarded()) throw Refusal("the body is not JSON");
  return value;
}

Json ParseBody(const std::string& text) {
  constexpr int kMaxDepth = 64;
  bool tooDeep = false;
  // Returning false drops the value being parsed. The flag stays set once the depth passes 64,
  // which marks the whole text as bad even if its outer levels are well formed.
  const auto keep = [&tooDeep](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > kMaxDepth); };
  Json value = Json::parse(text, keep, false);
  return tooDeep ? Json(Json::value_t::discarded) : value;
}

Reply JsonReply(const Json& value) { return {value.dump(), "application/json"}; }

bool PathMatches(const std::string& pattern, const std::string& path) {
  return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

Reply Router::Answer(const Request& request) const {
  // The first match wins, so among overlapping patterns the order of registration decides.
  const auto route = std::ranges::find_if(
      routes, [&](const Route& each) { return each.method == request.method && PathMatches(each.path, request.path); });
  if (route == routes.end()) return ErrorReply(404, "no such path");
  try {
    // Read before the handler runs, so that a malformed zip is refused before anything changes.
    const bool compress = request.Int("zip", 0) == 1;
    Reply reply = route->handler(request);
    if (compress) reply = {Gzip(reply.body), "application/gzip", reply.status};
    return reply;
  } catch (const Refusal& refusal) {
    return ErrorReply(refusal.status, refusal.what());
  } catch (const Json::exception& wrongShape) {
    return ErrorReply(400, wrongShape.what());
  } catch (const std::exception& failure) {
    // Both types above derive from std::exception, so this clause has to come last or it would
    // turn refusals into status 500.
    return ErrorReply(500, failure.what());
  }
}

}  // namespace server
