/*
 * Logs each change of network status, then decides from the status as it stands whether to set up
 * the store again.
 */
#include "frame/device/IRVManager.h"

#include "shop/IAPManager.h"

namespace Fizzgrove {

void IRVManager::Start() { platform::Reachability::Instance().statusChanged.Add({this, &IRVManager::OnStatusChanged}); }

void IRVManager::OnStatusChanged(NetStatus status) {
  Log::Info(EnumName<0, 4>(status));
  if (status == NetStatus::Error) {
    Log::Info("netStatusChanged() / error  = {}", platform::Reachability::Instance().LastError());
  }
  CheckCurrentNetStatus();
}

void IRVManager::CheckCurrentNetStatus() {
  IAPManager& store = IAPManager::Instance();
  // The failure flag is needed too, so a store that is merely not initialised yet is not started
  // from here.
  if (CurrentNetStatus() == NetStatus::NetVerified && !store.IsStoreInitialized && store.IsStoreInitFailed) {
    store.Initialize();
  }
}

}  // namespace Fizzgrove
