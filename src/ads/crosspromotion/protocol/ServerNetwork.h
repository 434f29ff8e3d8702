#pragma once

#include <filesystem>

#include "ads/crosspromotion/protocol/WireData.h"

namespace Kestrel::CrossPromotion {

// Builds the service's HTTP requests and writes their debug lines.
namespace ServerNetwork {

using Parameters = std::optional<BaseRequestData>;

// The parameters become the query.
HttpRequest GetRequest(const std::string& url, const Parameters& parameters);
// The parameters become a JSON body.
HttpRequest PutRequest(const std::string& url, const Parameters& parameters);
// The parameters become form fields.
HttpRequest PostRequest(const std::string& url, const Parameters& parameters);

}  // namespace ServerNetwork
}  // namespace Kestrel::CrossPromotion
