/*
 * Holds the services in a table keyed by the type they are asked for, and passes the engine's
 * lifecycle events on to them. The component's Awake creates the Manager if there is none, gathers
 * the declarations, creates the services in that order and then sends PreInitialize; Start sends
 * Initialize. A lazy service is only noted at first, and Get builds it on the first request.
 * FanOut walks the declarations, not the table, so notices go out in the order of declaration.
 */
#include "frame/services/Manager.h"

#include <algorithm>

namespace Fizzgrove {

void Manager::CreateInstance(const ManagerCreationInfo& creationInfo) {
  if (!creationInfo.From || !creationInfo.To) return;
  // The first entry for a type wins, whether it is already built or still lazy.
  if (managerTable_.contains(*creationInfo.To) || lazyManagerTable_.contains(*creationInfo.To)) return;
  if (creationInfo.Lazy) {
    lazyManagerTable_.emplace(*creationInfo.To, creationInfo);
  } else {
    Create(creationInfo);
  }
}

void Manager::Create(const ManagerCreationInfo& creationInfo) {
  ManagedService service = creationInfo.Construct ? creationInfo.Construct() : ManagedService{};
  if (!service.instance) return Log::Error("Failed to create a {0} instance.", TypeName(*creationInfo.From));
  managerTable_.emplace(*creationInfo.To, std::move(service));
}

void Manager::AddInstance(const std::type_info& type, ManagedService service) {
  if (managerTable_.contains(type)) return;
  if (!service.instance) return Log::Error("{0} instance is null", TypeName(type));
  managerTable_.emplace(type, std::move(service));
}

void* Manager::Get(const std::type_info& type) {
  // extract removes the note before Create runs, so a construction that fails is not tried again
  // and later calls return null.
  if (const auto lazy = lazyManagerTable_.extract(type)) Create(lazy.mapped());
  const auto held = managerTable_.find(type);
  return held == managerTable_.end() ? nullptr : held->second.instance.get();
}

bool Manager::ManagerSystemComponent::Declare(std::shared_ptr<ManagerCreationInfo> info) {
  if (std::ranges::any_of(managerInfoTable_, [&](const auto& known) { return *known->To == *info->To; })) return false;
  managerInfoTable_.push_back(std::move(info));
  return true;
}

template <class Hook, class... Args>
void Manager::ManagerSystemComponent::FanOut(void (Hook::*notice)(Args...), Args... args) const {
  for (const auto& info : managerInfoTable_) {
    const auto held = Instance->managerTable_.find(*info->To);
    // A lazy service that has not been asked for yet is passed over here; once built, it hears
    // only the notices sent after that.
    if (held == Instance->managerTable_.end()) continue;
    // The hook is null for a service that does not implement this interface.
    if (Hook* hook = std::get<Hook*>(held->second.hooks)) (hook->*notice)(args...);
  }
}

void Manager::ManagerSystemComponent::Awake() {
  if (!Instance) CreateInstance();
  DeclareManagers();
  for (const auto& info : managerInfoTable_) Instance->CreateInstance(*info);
  FanOut(&IPreInitializable::PreInitialize);
}

void Manager::ManagerSystemComponent::Start() { FanOut(&IInitializable::Initialize); }

void Manager::ManagerSystemComponent::Update() { FanOut(&ITick::Tick); }

void Manager::ManagerSystemComponent::OnApplicationFocus(bool hasFocus) {
  FanOut(&IApplicationFocus::OnApplicationFocus, hasFocus);
}

void Manager::ManagerSystemComponent::OnApplicationPause(bool pauseStatus) {
  FanOut(&IApplicationPause::OnApplicationPause, pauseStatus);
}

void Manager::ManagerSystemComponent::OnApplicationQuit() { FanOut(&IApplicationQuit::OnApplicationQuit); }

void Manager::ManagerSystemComponent::OnDestroy() {
  // Dispose reaches the services before the first one is removed, so they can still find each
  // other while they clean up.
  FanOut(&IDisposable::Dispose);
  for (const auto& info : managerInfoTable_) Instance->RemoveInstance(*info->To);
}

}  // namespace Fizzgrove
