#pragma once

#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "engine/io/Http.h"
#include "net/WireRecord.h"

namespace Fizzgrove {

enum class StoreMarket;

struct NetCommonData {
  // The name of a store, or of this build's, as requests spell it.
  static std::string GetStoreMarket(StoreMarket market);
  static std::string GetStoreMarket();
};

struct PacketBase {};

// What every request tells the server. A text that is not set is not sent.
struct ReqPacketBase : PacketBase {
  ReqPacketBase();
  virtual ~ReqPacketBase() = default;

  std::string device;
  std::string device_id;
  std::string userversion;
  std::optional<std::string> signed_key;
  std::string access_token;
  std::optional<std::string> ab_test_on;
  std::optional<std::string> ab_test_name;
  std::optional<std::string> ab_test_type;
  int order = 0;
  int zip = 0;  // 1 asks for a gzip-compressed reply
  // What it asks for beyond its path, for the log.
  virtual std::string Asks() const { return {}; }
  virtual WIRE_FIELDS(device, device_id, userversion, signed_key, access_token, ab_test_on, ab_test_name, ab_test_type,
                      order, zip)
};

struct ResPacketBase : PacketBase {
  int crypt_fail = 0;  // above 0, the reply reaches its callback even when it reports an error
  int network_result = 0;
  int order = 0;
  std::string originalJson;  // the whole reply text
  WIRE_CHECKED("reply", WIRE_NUMBER(crypt_fail, kAsSent), WIRE_NUMBER(network_result, kAsSent),
               WIRE_NUMBER(order, kAsSent), WIRE_TEXT(originalJson, engine::kMaxReplyBytes))
};

// The base of the data records inside replies.
struct PacketDataBase {
  static constexpr const char* ResultSuccess = "success";
  bool IsError() const { return result != ResultSuccess; }

  int error = 0;
  std::string result;
  WIRE_CHECKED("reply", WIRE_NUMBER(error, kAsSent), WIRE_TEXT(result, kMostNameBytes))
};

// A reply whose error keeps it from its callback.
class IPacketBaseError {
 public:
  virtual ~IPacketBaseError() = default;
  virtual bool IsError() const = 0;
};

// Receives a reply, or null when the server's answer was not readable.
template <class Reply>
using NetReqCompleteHandler = engine::Action<const Reply*>;

// Tags for fields. They change nothing on the wire.
struct XOREncryptAttribute {};
struct XORDecryptAttribute {};

}  // namespace Fizzgrove
