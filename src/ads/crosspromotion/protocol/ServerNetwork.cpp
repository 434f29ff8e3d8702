/*
 * Builds requests in three shapes from the same parameters: a query, a JSON body or form fields.
 * Each builder first logs its request with a masked copy of the parameters, then makes the request
 * from the real ones. Nothing is sent here, and the time-out is set later by
 * INetworkProtocol::Send.
 */
#include "ads/crosspromotion/protocol/ServerNetwork.h"

#include "ads/crosspromotion/CrossPromotionLog.h"
#include "frame/services/JsonRequest.h"

namespace Kestrel::CrossPromotion::ServerNetwork {
namespace {

// Works on a copy, so the key and user id are replaced in the log line but not in the request.
Parameters Masked(const Parameters& parameters) { return parameters ? Parameters(parameters->Masked()) : std::nullopt; }
HttpFields FieldsOf(const Parameters& parameters) { return parameters ? Json::ToFields(*parameters) : HttpFields(); }
// Without parameters the body is still a JSON object, an empty one.
std::string BodyOf(const Parameters& parameters) { return parameters ? Json::Write(*parameters) : "{}"; }

std::string QueryOf(const Parameters& parameters) {
  std::string query;
  for (const auto& [name, value] : FieldsOf(parameters)) {
    // Fields a=1 and b=2 give "?a=1&b=2", so an address that comes with parameters must not have a
    // query of its own. Without fields the result is empty and the address stays unchanged.
    query += (query.empty() ? "?" : "&") + Codec::UrlEncode(name) + "=" + Codec::UrlEncode(value);
  }
  return query;
}

}  // namespace

HttpRequest GetRequest(const std::string& url, const Parameters& parameters) {
  CrossPromotionLog::Info("[KCrossPromotion.GetRequest] Get URl: {}{}", url, QueryOf(Masked(parameters)));
  return HttpRequest::Get(url + QueryOf(parameters));
}

HttpRequest PutRequest(const std::string& url, const Parameters& parameters) {
  CrossPromotionLog::Info("[KCrossPromotion.PutRequest] Put URl: {} / Data: {}", url, BodyOf(Masked(parameters)));
  return Fizzgrove::JsonRequest("PUT", url, BodyOf(parameters));
}

HttpRequest PostRequest(const std::string& url, const Parameters& parameters) {
  CrossPromotionLog::Info("[KCrossPromotion.PostRequest] Post URl: {} / Data: {}", url, BodyOf(Masked(parameters)));
  return HttpRequest::Post(url, FieldsOf(parameters));
}

}  // namespace Kestrel::CrossPromotion::ServerNetwork
