/*
 * Turns an XML definition into a tree of layout nodes with built-in tags, working in templates,
 * styles, repeats, conditions and parameters. Expand() reads the definition's element with Root(),
 * then Resolve() applies the root's styles and follows templates until a built-in tag is left.
 * Each template or style in use gets an Expander of its own, which takes the using node's
 * attributes as parameters and its children for the slot. Children are resolved while they are
 * read, so a slot receives nodes already finished with their user's values.
 */
#include "engine/layout/Expansion.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/layout/LayoutBuilder.h"

namespace engine {
namespace {

using Definition = LayoutLibrary::Definition;
using Values = LayoutLibrary::Values;

constexpr std::string_view kDefaultPrefix = "default.";
constexpr int kMaxNesting = 100;

bool IsDetail(std::string_view tag) {
  return tag == "with" || tag == "data" || tag == "clip" || tag == "track" || tag == "event";
}

// Searches the raw attribute text of the whole subtree, so a field in a branch that `if` later
// drops still counts.
bool Mentions(pugi::xml_node element, const std::string& field) {
  for (const auto attribute : element.attributes()) {
    if (std::string_view(attribute.value()).find(field) != std::string_view::npos) return true;
  }
  return std::any_of(element.begin(), element.end(), [&](auto child) { return Mentions(child, field); });
}

std::string TakeAttribute(LayoutNode& node, std::string_view key) {
  const auto* attribute = node.Find(key);
  std::string value = attribute ? attribute->value : "";
  std::erase_if(node.attributes, [key](const auto& listed) { return listed.key == key; });
  return value;
}

// Expands the elements of one definition, with its parameters' values and what its user put in its slot.
class Expander {
 public:
  // Marks the user's attributes that the definition takes as parameters.
  Expander(const Definition& definition, const LayoutNode& user, int nesting)
      : definition_(definition), values_(definition.variables), slot_(user.children), nesting_(nesting) {
    // Each template or style entered adds one level, so a definition that contains itself ends in
    // an error, not in endless recursion.
    if (nesting > kMaxNesting) Fail("a template or style holds itself");
    for (const auto attribute : definition.element.attributes()) {
      const std::string_view key = attribute.name();
      if (!key.starts_with(kDefaultPrefix)) continue;
      // A default sees the variables of a repeat around the definition, but neither other defaults
      // nor the user's attributes.
      values_[std::string(key.substr(kDefaultPrefix.size()))] = Substitute(attribute.value(), definition.variables);
    }
    for (const auto& attribute : user.attributes) {
      // Variables of a repeat around the definition win over a user's attribute of the same name.
      // Otherwise the user's value replaces the default: with default.size="3" and size="5",
      // {size} gives 5.
      if (definition.variables.contains(attribute.key)) continue;
      attribute.used |= values_.contains(attribute.key) || Mentions(definition.element, "{" + attribute.key + "}");
      values_[attribute.key] = attribute.value;
    }
  }

  // The definition's own element, its styles and its tag not yet resolved, with the user's children in place.
  LayoutNode Root() {
    LayoutNode root = Read(definition_.element, values_);
    if (!slotFilled_) std::ranges::copy(slot_, back_inserter(root.children));
    return root;
  }

  // Turns a node into one with a built-in tag and no styles.
  LayoutNode Resolve(LayoutNode node) const {
    // Styles go first, because they may supply the `template` attribute, and what they add reaches
    // the template as parameters too.
    ApplyStyles(node, TakeAttribute(node, "style"), nesting_);
    if (node.tag == "use") node.tag = TakeAttribute(node, "template");
    if (node.tag == "scene" || IsDetail(node.tag) || LayoutBuilder::IsBuiltInTag(node.tag)) return node;

    Expander inner(Lookup(LayoutLibrary::Get().templates, node.tag, "template"), node, nesting_ + 1);
    LayoutNode root = inner.Root();
    // The user's attributes replace those of the template's root. The root's own styles come
    // later, in the recursive call, and fill only gaps. So the order of strength is the user's
    // attributes, the user's styles, the template's attributes, the template's styles.
    for (const auto& attribute : node.attributes) {
      TakeAttribute(root, attribute.key);
      root.attributes.push_back(attribute);
    }
    std::ranges::copy(node.details, back_inserter(root.details));
    root.file = node.file;
    return inner.Resolve(std::move(root));
  }

 private:
  [[noreturn]] void Fail(std::string_view problem) const {
    throw LayoutError(fmt::format("{}: {}", definition_.file, problem));
  }

  const Definition& Lookup(const LayoutLibrary::Definitions& definitions, const std::string& name,
                           std::string_view kind) const {
    const auto found = definitions.find(name);
    if (found == definitions.end()) Fail(fmt::format("there is no {} \"{}\"", kind, name));
    return found->second;
  }

  void ApplyStyles(LayoutNode& node, const std::string& names, int nesting) const {
    const auto styles = Strings::Words(names);
    // Goes backwards because an attribute already present is kept: for style="a b", the size from
    // b is added first and the one from a is then skipped. The element's own attributes win over
    // both.
    for (auto name = styles.rbegin(); name != styles.rend(); ++name) {
      LayoutNode style = Expander(Lookup(LayoutLibrary::Get().styles, *name, "style"), node, nesting + 1).Root();
      TakeAttribute(style, "name");
      const std::string bases = TakeAttribute(style, "style");
      for (const auto& attribute : style.attributes) {
        // A style may serve several kinds of element, so what one of them does not read is no error.
        if (!node.Find(attribute.key)) node.attributes.push_back({attribute.key, attribute.value, true});
      }
      // Loses no child: Root() has already copied the node's children into the style's slot, or
      // after the style's own children.
      node.children = std::move(style.children);
      // Inserted in front, so for style="a b" the details end up as those of a, of b, then the
      // element's own, with a style's bases before the style.
      node.details.insert(node.details.begin(), style.details.begin(), style.details.end());
      ApplyStyles(node, bases, nesting + 1);
    }
  }

  // A parameter that nobody gave is false.
  static bool Holds(pugi::xml_attribute condition, const Values& values) {
    // Without a value for it, "{wide}" comes back unchanged, which is how a parameter not given is
    // recognised.
    const std::string value = Substitute(condition.value(), values);
    return !value.empty() && value != "false" && value != "0" &&
           !(value.starts_with('{') && value == condition.value());
  }

  LayoutNode Read(pugi::xml_node element, const Values& values) {
    LayoutNode node{.tag = element.name(), .file = definition_.file};
    for (const auto attribute : element.attributes()) {
      const std::string_view key = attribute.name();
      if (key == "if" || key == "unless" || key.starts_with(kDefaultPrefix)) continue;
      node.attributes.push_back({std::string(key), Substitute(attribute.value(), values)});
    }
    ReadChildren(element, values, node);
    return node;
  }

  void ReadChildren(pugi::xml_node element, const Values& values, LayoutNode& parent) {
    for (const auto child : element.children()) {
      const std::string_view tag = child.name();
      if (child.type() != pugi::node_element) Fail(fmt::format("stray text in <{}>", element.name()));
      // The test for presence is needed because a missing attribute reads as false, which would
      // drop every child without an `if`. For `unless` the same false keeps the child.
      if (child.attribute("if") && !Holds(child.attribute("if"), values)) continue;
      if (Holds(child.attribute("unless"), values)) continue;
      if (tag == "repeat") {
        // The rounds write into the same parent, so a repeat leaves no node of its own.
        for (const Values& round : RoundsOf(child, values, definition_.file)) ReadChildren(child, round, parent);
      } else if (tag == "slot") {
        std::ranges::copy(slot_, back_inserter(parent.children));
        slotFilled_ = true;
      } else {
        // Sorted by the tag after resolving, so a template whose root is a detail lands among the
        // details.
        LayoutNode node = Resolve(Read(child, values));
        (IsDetail(node.tag) ? parent.details : parent.children).push_back(std::move(node));
      }
    }
  }

  // Held by reference, like slot_, so the definition and the using node must outlive the Expander.
  const Definition& definition_;
  Values values_;
  const std::vector<LayoutNode>& slot_;
  bool slotFilled_ = false;
  int nesting_;
};

}  // namespace

LayoutNode Expand(const Definition& definition) {
  const LayoutNode noUser;
  Expander expander(definition, noUser, 0);
  return expander.Resolve(expander.Root());
}

std::string Substitute(std::string_view text, const Values& values) {
  std::string result;
  // Pairs each closing brace with the nearest opening one before it. With only x = 4 known, "{x}px
  // {y}" becomes "4px {y}". Inserted values are not scanned again.
  for (auto close = text.find('}'); close != std::string_view::npos; close = text.find('}')) {
    const auto open = text.rfind('{', close);
    const auto found =
        open == std::string_view::npos ? values.end() : values.find(text.substr(open + 1, close - open - 1));
    if (found == values.end()) {
      result.append(text.substr(0, close + 1));
    } else {
      result.append(text.substr(0, open)).append(found->second);
    }
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

std::vector<Values> RoundsOf(pugi::xml_node repeat, const Values& outer, std::string_view file) {
  const auto read = [&](const char* key, const char* fallback) {
    return Substitute(repeat.attribute(key).as_string(fallback), outer);
  };
  const auto variables = Strings::Words(read("var", "i"));
  const std::string each = read("each", "");
  // With several variables a comma ends a row: var="x y" each="1 2, 3 4" gives x=1, y=2, then x=3,
  // y=4. With one variable each word is a round.
  std::vector<std::string> rows = variables.size() > 1 ? Strings::Split(each, ',') : Strings::Words(each);
  if (!repeat.attribute("each")) {
    const auto count = Strings::ToInt(read("count", ""));
    const auto from = Strings::ToDouble(read("from", "0")), step = Strings::ToDouble(read("step", "1"));
    if (!count || !from || !step) throw LayoutError(fmt::format("{}: a <repeat> needs each, or a count", file));
    // A count of 3 from 10 with step 5 gives 10, 15 and 20; zero or less gives no rounds. Each row
    // is a single number, so a count fits only one variable.
    for (int round = 0; round < *count; ++round) rows.push_back(fmt::format("{:g}", *from + *step * round));
  }

  std::vector<Values> rounds;
  for (const auto& row : rows) {
    const auto cells = Strings::Words(row);
    if (cells.empty()) continue;
    if (cells.size() != variables.size()) {
      throw LayoutError(fmt::format("{}: the <repeat> row \"{}\" does not match its variables", file, row));
    }
    // Starts from a copy, so an inner variable hides an outer one of the same name for this round
    // alone.
    Values& values = rounds.emplace_back(outer);
    for (std::size_t index = 0; index < cells.size(); ++index) values[variables[index]] = cells[index];
  }
  return rounds;
}

}  // namespace engine
