/*
 * Finds a service by type, here or else in the parent, and keeps the instance that the first
 * request makes. A maker may resolve further services, so InstanceOf can be re-entered. Start and
 * Dispose guard each service separately.
 */
#include "engine/core/Container.h"

#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/core/Forever.h"

namespace engine {

Container& Container::Project() { return Forever<Container>(); }

void Container::Start() {
  for (const auto& service : services_) {
    if (service->asStartable) Errors::Guard([&] { service->asStartable(InstanceOf(*service))->Initialize(); });
  }
}

void Container::Dispose() {
  for (auto place = services_.rbegin(); place != services_.rend(); ++place) {
    const Service& service = **place;
    if (service.asDisposable && service.instance)
      Errors::Guard([&] { service.asDisposable(service.instance.get())->Dispose(); });
  }
}

void* Container::Find(const std::type_info& type) {
  const auto found = bindings_.find(type);
  if (found == bindings_.end()) return parent_ ? parent_->Find(type) : nullptr;
  // The stored address is that of the T itself; an interface of T may lie at another address
  // within it.
  return found->second.convert(InstanceOf(*found->second.service));
}

void* Container::InstanceOf(Service& service) {
  if (!service.instance) {
    // If A's constructor resolves B and B's resolves A, the second request for A throws here
    // instead of recursing without end.
    if (std::exchange(service.beingMade, true))
      throw std::logic_error("Two services need each other in order to be made");
    service.instance = service.make();
  }
  return service.instance.get();
}

void Container::ThrowUnbound(const std::type_info& type) {
  throw std::logic_error("Nothing is bound to " + TypeName(type));
}

}  // namespace engine
