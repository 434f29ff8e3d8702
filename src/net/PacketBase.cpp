/*
 * Supplies the store name, device id and app version that each request carries.
 */
#include "net/PacketBase.h"

#include "data/PlayerDataManager.h"
#include "frame/GlobalSetting.h"

namespace Fizzgrove {

// A store without a case of its own is reported as android.
std::string NetCommonData::GetStoreMarket(StoreMarket market) {
  switch (market) {
    case StoreMarket::AppStore: return "ios";
    case StoreMarket::AmazonStore: return "amazon";
    case StoreMarket::OneStore: return "onestore";
    case StoreMarket::Canvas: return "f";
    default: return "android";
  }
}

std::string NetCommonData::GetStoreMarket() { return GetStoreMarket(GlobalSetting::storeMarket); }

// The three values are read when a packet is built, so a later change does not reach an existing
// packet.
ReqPacketBase::ReqPacketBase()
    : device(NetCommonData::GetStoreMarket()),
      device_id(PlayerDataManager::GetDeviceID()),
      userversion(std::to_string(GlobalSetting::ConfigData.AppVersionNumber)) {}

}  // namespace Fizzgrove
