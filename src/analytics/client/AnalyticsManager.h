#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace platform {
struct StoreProduct;
}

namespace Kestrel::Analytics {

using EventArguments = std::map<std::string, std::any>;

// One destination of the analytics hub.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  virtual void Initialize() = 0;
  virtual void LogEvent(const std::string& eventName, const EventArguments& args) = 0;
  virtual void LogIAPEvent(const std::string& eventName, const EventArguments& args,
                           const platform::StoreProduct& product, bool isRestored) = 0;
};

// A hub that passes events to every registered service in turn, or, given a service's class, to that one alone.
class AnalyticsManager {
 public:
  // Throws for a second service of the same class.
  void RegisterService(std::shared_ptr<IAnalyticsService> service);
  void LogEvent(const std::string& eventName, const EventArguments& args);
  void LogIAPEvent(const std::string& eventName, const EventArguments& args, const platform::StoreProduct& product,
                   bool isRestored);

  template <class T>
  void Initialize() {
    if (IAnalyticsService* service = Find(typeid(T))) service->Initialize();
  }
  template <class T>
  void LogEvent(const std::string& eventName, const EventArguments& args) {
    if (IAnalyticsService* service = Find(typeid(T))) service->LogEvent(eventName, args);
  }
  template <class T>
  void LogIAPEvent(const std::string& eventName, const EventArguments& args, const platform::StoreProduct& product,
                   bool isRestored) {
    if (IAnalyticsService* service = Find(typeid(T))) service->LogIAPEvent(eventName, args, product, isRestored);
  }

 private:
  IAnalyticsService* Find(const std::type_info& type) const;

  std::vector<std::shared_ptr<IAnalyticsService>> _services;
};

}  // namespace Kestrel::Analytics
