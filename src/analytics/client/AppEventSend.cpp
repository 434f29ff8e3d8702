// The backend wants absent members written as null, which JsonFields does not do.

#include "analytics/client/AppEventSend.h"

#include <nlohmann/json.hpp>

namespace Kestrel::Analytics {

using Node = nlohmann::ordered_json;

namespace {

// A default-constructed node is JSON null, so an empty optional keeps its key in the output.
template <class T>
Node OrNull(const std::optional<T>& value) {
  return value ? Node(*value) : Node();
}

// Treats an absent member and a null one alike. A value of the wrong type throws, which ParseList
// catches.
template <class T>
std::optional<T> Member(const Node& object, const char* name) {
  if (!object.contains(name) || object[name].is_null()) return std::nullopt;
  return object[name].get<T>();
}

Node BodyOf(const AppEventData& data) {
  return {{"ev_name", data.EventName},
          {"user_id", OrNull(data.UserId)},
          {"p_user_id", OrNull(data.PUserId)},
          {"params", OrNull(data.Params)}};
}

// An indent of -1 keeps the text on one line. Invalid UTF-8 is replaced rather than thrown on, so
// an odd character in an event cannot stop it from being queued.
std::string Compact(const Node& node) { return node.dump(-1, ' ', false, Node::error_handler_t::replace); }

}  // namespace

// The JSON library finds this function and from_json by argument type; they let whole lists of
// EventParam be converted in BodyOf and ParseList.
void to_json(Node& node, const EventParam& parameter) {
  node = {{"key", OrNull(parameter.Key)},
          {"string_value", OrNull(parameter.StringValue)},
          {"numeric_value", OrNull(parameter.NumericValue)}};
}

void from_json(const Node& node, EventParam& parameter) {
  parameter.Key = Member<std::string>(node, "key");
  parameter.StringValue = Member<std::string>(node, "string_value");
  parameter.NumericValue = Member<double>(node, "numeric_value");
}

std::optional<std::vector<AppEventSend>> AppEventSend::ParseList(std::string_view json) {
  // With exceptions switched off, unreadable text gives a discarded node, which is not an array
  // and so ends in nullopt.
  const Node list = Node::parse(json, nullptr, false);
  if (!list.is_array()) return std::nullopt;
  std::vector<AppEventSend> entries;
  for (const Node& entry : list) {
    // The try block surrounds a single entry, so a damaged one is skipped and the rest survive. A
    // null entry throws at its first member access.
    try {
      const Node& data = entry.at("EventData");
      AppEventData event{data.at("ev_name").get<std::string>()};
      event.UserId = Member<std::string>(data, "user_id");
      event.PUserId = Member<std::string>(data, "p_user_id");
      event.Params = Member<std::vector<EventParam>>(data, "params");
      entries.push_back({entry.value("Index", 0), std::move(event)});
    } catch (const Node::exception&) {
      Log::Warning("Remove Null Data");
    }
  }
  return entries;
}

std::string AppEventSend::ToString() const {
  // The parameters are written twice, inside EventData and beside it; ParseList reads those
  // inside.
  return Compact({{"Index", Index}, {"EventData", BodyOf(EventData)}, {"EventParam", OrNull(EventData.Params)}});
}

std::string AppEventSend::ToByteEventParams() const { return Compact(BodyOf(EventData)); }

}  // namespace Kestrel::Analytics
