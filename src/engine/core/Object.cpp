/*
 * Gives each object a slot in one table and a handle of slot index and generation. Retiring
 * empties the slot, raises its generation and frees it for reuse, so a handle kept from before no
 * longer matches.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Slot 0 is never occupied, so a default handle reads as empty without a test of its own.
detail::ObjectSlot emptySlot{nullptr, 0};

struct SlotTable {
  std::vector<detail::ObjectSlot> slots{emptySlot};
  std::vector<std::uint32_t> vacant;
};

}  // namespace

detail::ObjectSlot* detail::objectSlots = &emptySlot;
std::uint64_t detail::routineObjectsRetired = 0;

void detail::ThrowEmptyRef(const std::type_info& type) {
  throw std::logic_error(fmt::format("Use of a {} that is missing or has been destroyed", TypeName(type)));
}

void detail::LogSkippedAnswer(std::string_view what) { Log::Warning("Nobody is left to take the answer to {}", what); }

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence std::free; on failure it gives null and
  // the raw name is used.
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searching back from the first '<' leaves template arguments whole: "game::List<game::Item>"
  // becomes "List<game::Item>". With no colon, npos + 1 is 0 and the full name stays.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

Object::Object() {
  auto& table = Forever<SlotTable>();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<std::uint32_t>(table.slots.size()));
    table.slots.push_back({nullptr, 1});
    // Growing the vector may move its slots, so the shared pointer must be set anew.
    detail::objectSlots = table.slots.data();
  }
  auto& slot = table.slots[table.vacant.back()];
  slot.object = this;
  handle_ = {table.vacant.back(), slot.generation};
  table.vacant.pop_back();
}

Object::~Object() { Retire(); }

void Object::Retire() {
  // A second call must stop here, or the slot would be listed as vacant twice and given to two
  // objects.
  if (!IsAlive()) return;
  if (heldByRoutines_) ++detail::routineObjectsRetired;
  auto& table = Forever<SlotTable>();
  // After handle {1, 1} retires, slot 1 holds generation 2, and the next object made gets {1, 2}.
  table.slots[handle_.index] = {nullptr, handle_.generation + 1};
  table.vacant.push_back(handle_.index);
}

}  // namespace engine
