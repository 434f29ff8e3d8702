#pragma once

#include <filesystem>
#include <map>

#include "ads/crosspromotion/AdInfo.h"

namespace Kestrel::CrossPromotion {

class CrossPromotionDataController;
class CrossPromotionNetworks;

// Downloads each ad's file into a cache folder, prepares it, and keeps it under the ad's id until the ad is done. A
// file that cannot be prepared is deleted.
class CrossPromotionResources : public Object {
 public:
  CrossPromotionResources(CrossPromotionNetworks& networks, const CrossPromotionDataController& dataController,
                          std::string folderSuffix)
      : _networks(networks), _dataController(dataController), _folderSuffix(std::move(folderSuffix)) {}

  AdResource GetResource(const AdInfo& adInfo) const { return IsLoaded(adInfo) ? _loaded.at(adInfo.Id) : AdResource(); }
  // Calls one of the two callbacks once, possibly inside the call.
  void LoadResource(const AdInfo& adInfo, Action<> loadedCallback, AdErrorCallback loadFailedCallback);
  bool IsLoaded(const AdInfo& adInfo) const { return _loaded.contains(adInfo.Id); }
  // Forgets a loaded resource and deletes its file.
  void RemoveResource(const AdInfo& adInfo);
  void ClearAllResources();

  std::filesystem::path GetCacheFolderPath() const;
  static std::string GetFileNameFromURL(const std::string& url) { return url.substr(url.rfind('/') + 1); }

 private:
  void PrepareResource(const AdInfo& adInfo, const AdResource& resource, Action<> loaded, AdErrorCallback failed);
  // Nothing when the address does not end in a plain file name.
  std::optional<std::filesystem::path> FileOf(const AdInfo& adInfo) const;
  void Discard(const AdInfo& adInfo);

  CrossPromotionNetworks& _networks;
  const CrossPromotionDataController& _dataController;
  std::string _folderSuffix;
  std::map<int, AdResource> _loaded;
};

}  // namespace Kestrel::CrossPromotion
