/*
 * Keeps the registered services in a list and forwards each event to them in order of
 * registration. The lookup by class serves both the duplicate check and the templates that address
 * one service.
 */
#include "analytics/client/AnalyticsManager.h"

#include <stdexcept>

namespace Kestrel::Analytics {

void AnalyticsManager::RegisterService(std::shared_ptr<IAnalyticsService> service) {
  const IAnalyticsService& added = *service;
  if (Find(typeid(added))) throw std::invalid_argument("An analytics service of this class is registered already.");
  _services.push_back(std::move(service));
}

void AnalyticsManager::LogEvent(const std::string& eventName, const EventArguments& args) {
  for (const auto& service : _services) service->LogEvent(eventName, args);
}

void AnalyticsManager::LogIAPEvent(const std::string& eventName, const EventArguments& args,
                                   const platform::StoreProduct& product, bool isRestored) {
  for (const auto& service : _services) service->LogIAPEvent(eventName, args, product, isRestored);
}

// Compares the object's actual class exactly, so asking for a base class does not find a service
// derived from it. Null means none is registered, and the templates then do nothing.
IAnalyticsService* AnalyticsManager::Find(const std::type_info& type) const {
  for (const auto& service : _services) {
    if (const IAnalyticsService& each = *service; typeid(each) == type) return service.get();
  }
  return nullptr;
}

}  // namespace Kestrel::Analytics
