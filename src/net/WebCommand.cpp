/*
 * Turns a request packet into an HTTP request and the bytes of a reply into text. The constructor
 * settles the address, the body format and whether the reply is compressed; Pack() must then run
 * before ToHttpRequest(), which sends RequestString as it stands.
 */
#include "net/WebCommand.h"

#include <algorithm>

#include "frame/Utils.h"
#include "net/NetworkManager.h"

namespace Fizzgrove {
namespace {

constexpr size_t kLongestUrlEncodedValue = 256;  // characters

}  // namespace

WebCommandBase::WebCommandBase(std::string subUrl, std::shared_ptr<ReqPacketBase> req, Style style)
    : SubUrl(std::move(subUrl)), requestBodyJson(style == Style::JsonBody), reqBase(std::move(req)) {
  const auto& network = NetworkManager::Instance();
  const bool toMapTool = style == Style::MapToolForm || style == Style::TestMapToolForm;
  // Both map tool styles share an address, but only MapToolForm adds the query.
  URL = (toMapTool ? network.MapToolURL : network.URL) + SubUrl + (style == Style::MapToolForm ? "?is_mobile=m" : "");
  // Reads reqBase because req has been moved from; it must not be null.
  IsRetComressed = reqBase->zip == 1 && (style == Style::Form || style == Style::TestMapToolForm);
}

void WebCommandBase::Pack() { RequestString = Json::Write(*reqBase); }

HttpRequest WebCommandBase::ToHttpRequest() const {
  HttpRequest request{.method = "POST", .url = URL};
  if (requestBodyJson) {
    request.headers = {{"Content-Type", "application/json"}};
    request.body = RequestString;
  } else {
    request.form = Utils::JsonToWWWForm(RequestString);
    // Counts letters, not bytes. One value of 257 letters makes the whole form multipart, while
    // 256 does not.
    request.multipart = std::ranges::any_of(
        request.form, [](const auto& field) { return Strings::Decode(field.second).size() > kLongestUrlEncodedValue; });
  }
  return request;
}

void WebCommandBase::UnPack(bool compressed) {
  const Reading reading = ReadLater(compressed);
  // Must come before take(), which moves the result into the command.
  reading.read();
  reading.take();
}

// Bytes that fail to inflate are logged and give an empty text, just like an empty reply.
std::string WebCommandBase::ReadText(std::string bytes, bool compressed) {
  if (!compressed || bytes.empty()) return bytes;
  auto text = Codec::Gunzip(bytes);
  if (!text) LogUnreadable("not a gzip stream");
  return std::move(text).value_or("");
}

std::string WebCommandBase::What() const {
  const std::string asks = reqBase ? reqBase->Asks() : "";
  return asks.empty() ? SubUrl : fmt::format("{} ({})", SubUrl, asks);
}

void WebCommandBase::LogUnreadable(std::string_view why) { Log::Warning("WebCommand.UnPack Exception({0})", why); }

void WebCommandBase::LogRefused(std::string_view why) const {
  LogUnreadable(fmt::format("The reply to {} is refused: {}", What(), why));
}

void WebCommandBase::LogOwnerGone() const {
  Log::Info("WebCommand.Complete Delegate.Target is Equal Null[{0}]", SubUrl);
}

void WebCommandBase::LogReportedError() const {
  if (!RequestString.empty()) Log::Info("Network Error:{} : req :{}", SubUrl, RequestString);
  Log::Warning("Net IsError()");
}

}  // namespace Fizzgrove
