/*
 * Moves values between records and a JSON tree, with one set of Carry calls for both directions.
 * Read parses a text and hands the visitor a cursor on the root; the header's templates go down
 * through Member and Element to the overloads here. Write and Flatten let the same calls fill an
 * empty tree. Wrong shapes and broken bounds are thrown, and Read turns them into false, leaving
 * values already carried as they are.
 */
#include "engine/io/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Node = JsonFields::Node;

constexpr int kMaxDepth = 64;

[[noreturn]] void WrongShape() { throw std::invalid_argument("The JSON has another shape"); }

// Leaves `value` as it was when nothing fits. Whole numbers go by way of 64-bit integers, since a
// double would round those beyond 2^53. The rest goes through double: 3.7 read into an int gives
// 3, while 3000000000 is out of range and changes nothing.
template <class Number>
void ReadNumber(const Node& node, Number& value) {
  if (node.is_structured()) WrongShape();
  if constexpr (std::is_integral_v<Number>) {
    const auto whole = node.is_string()           ? Strings::ToLong(node.get_ref<const std::string&>())
                       : node.is_number_integer() ? std::optional(node.get<std::int64_t>())
                                                  : std::nullopt;
    if (whole && std::in_range<Number>(*whole)) {
      value = static_cast<Number>(*whole);
      return;
    }
  }
  std::optional<double> number;
  if (node.is_string()) number = Strings::ToDouble(node.get_ref<const std::string&>());
  if (node.is_number()) number = node.get<double>();
  if (node.is_boolean()) number = node.get<bool>();
  if (number && std::abs(*number) < static_cast<double>(std::numeric_limits<Number>::max()))
    value = static_cast<Number>(*number);
}

template <class Number>
void CarryNumber(Node& node, bool reading, Number& value) {
  if (reading) return ReadNumber(node, value);
  node = value;
}

// Copying a value recurses, and parsing copies, so a hostile depth is refused before the text is parsed.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t at = 0; at < text.size() && depth <= kMaxDepth; ++at) {
    const char letter = text[at];
    // Skips the escaped character, so that \" does not end the string and expose its brackets to
    // the count.
    if (letter == '\\') ++at;
    if (letter == '"') quoted = !quoted;
    if (!quoted) depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
  }
  return depth > kMaxDepth;
}

// Bytes that are not valid UTF-8 are replaced; the library's default is to throw.
std::string Dump(const Node& node, int indent = -1) {
  return node.dump(indent, ' ', false, Node::error_handler_t::replace);
}

}  // namespace

void JsonFields::Carry(int& value) { CarryNumber(*node_, reading_, value); }
void JsonFields::Carry(std::int64_t& value) { CarryNumber(*node_, reading_, value); }
void JsonFields::Carry(double& value) { CarryNumber(*node_, reading_, value); }

void JsonFields::Carry(float& value) {
  if (reading_) return ReadNumber(*node_, value);
  // By way of its shortest text, so that 0.99f is not written as 0.9900000095.
  *node_ = Strings::ToDouble(fmt::format("{}", value)).value_or(0);
}

void JsonFields::Carry(bool& value) {
  if (!reading_) {
    *node_ = value;
    return;
  }
  // A text starts as 1 for "true" in any letter case and as 0 otherwise, and ReadNumber then
  // overrides it if it is numeric: "1" gives true, "yes" false. Anything else starts from the
  // current value, which null therefore keeps.
  double number = node_->is_string() ? Strings::Lower(node_->get_ref<const std::string&>()) == "true" : value;
  ReadNumber(*node_, number);
  value = number != 0;
}

void JsonFields::Carry(std::string& value) {
  if (!reading_) {
    *node_ = value;
  } else if (node_->is_structured()) {
    WrongShape();
  } else if (!IsNull()) {
    value = node_->is_string() ? node_->get<std::string>() : Dump(*node_);
  }
}

void JsonFields::Carry(Node& value) { (reading_ ? value : *node_) = reading_ ? *node_ : value; }

void JsonFields::RefuseRows(std::string_view table, std::size_t rows, std::size_t most) {
  throw JsonRefusal(fmt::format("{}: {} rows are more than the {} that it may have", table, rows, most));
}

bool JsonFields::IsNull() const { return node_->is_null(); }

// False comes just from reading null, and tells the caller to leave the record alone.
bool JsonFields::BeginObject() {
  if (!reading_) *node_ = Node::object();
  if (!node_->is_object() && !IsNull()) WrongShape();
  return node_->is_object();
}

std::size_t JsonFields::BeginArray(std::size_t size) {
  // Fills the array with nulls at its final size, so Element can hand out places without the array
  // growing.
  if (!reading_) *node_ = Node::array_t(size);
  if (!node_->is_array() && !IsNull()) WrongShape();
  return node_->size();
}

// An exact name wins over a loose match: of "ID" and "id", asking for "id" takes the second. When
// writing, use the pointer before adding another member, which may move the earlier ones.
Node* JsonFields::Member(std::string_view name) {
  if (!reading_) return &(*node_)[std::string(name)];
  auto found = node_->find(name);
  if (found == node_->end()) {
    // Servers are loose about letter case.
    const std::string lowerName = Strings::Lower(name);
    for (found = node_->begin(); found != node_->end() && Strings::Lower(found.key()) != lowerName;) ++found;
  }
  return found == node_->end() || found->is_null() ? nullptr : &*found;
}

// Adds without looking for an equal name, so the caller's names must be unique, as a map's keys
// are.
Node& JsonFields::Append(std::string name) {
  return node_->get_ref<Node::object_t&>().emplace_back(std::move(name), nullptr).second;
}

Node& JsonFields::Element(std::size_t index) { return (*node_)[index]; }

void JsonFields::ForEachMember(const std::function<void(const std::string&, JsonFields&)>& visit) {
  for (auto& [name, value] : node_->get_ref<Node::object_t&>()) {
    JsonFields member(value, true, boundRows_);
    visit(name, member);
  }
}

bool JsonFields::Read(std::string_view text, const Visit& visit, bool boundRows, std::string* refusal) {
  if (IsTooDeep(text)) return false;
  try {
    Node root = Node::parse(text);
    JsonFields json(root, true, boundRows);
    visit(json);
    // The visitor has already run on a null root, without effect on a record; the read still
    // counts as failed.
    return !root.is_null();
  } catch (const JsonRefusal& refused) {
    if (refusal) {
      *refusal = refused.what();
    } else {
      Log::Warning("{}; the whole text is refused", refused.what());
    }
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

std::string JsonFields::Write(const Visit& visit, int indent) {
  Node root;
  JsonFields json(root, false);
  visit(json);
  return Dump(root, indent);
}

std::vector<std::pair<std::string, std::string>> JsonFields::Flatten(const Visit& visit) {
  Node root;
  JsonFields json(root, false);
  visit(json);
  std::vector<std::pair<std::string, std::string>> fields;
  // Strings go without quotes and other values as JSON text: an array of 1 and 2 becomes "[1,2]".
  for (const auto& member : root.items()) {
    fields.emplace_back(member.key(),
                        member.value().is_string() ? member.value().get<std::string>() : Dump(member.value()));
  }
  return fields;
}

}  // namespace engine
