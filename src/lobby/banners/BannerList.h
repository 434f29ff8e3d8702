#pragma once

#include <map>
#include <string>

#include "frame/Prelude.h"
#include "lobby/banners/BannerType.h"

namespace Fizzgrove {

// The template of each kind of banner. Rows of the layout: type, template.
class BannerList : public Behaviour {
 public:
  // Empty for a kind that has none.
  std::string GetBanner(BannerType type) const { return dicBannerList.contains(type) ? dicBannerList.at(type) : ""; }

  void Configure(const Properties& properties) override {
    for (const Properties& row : properties.Rows()) {
      dicBannerList[row.Get("type", BannerType::BannerNone)] = row.Get<std::string>("template");
    }
  }

 private:
  std::map<BannerType, std::string> dicBannerList;
};

}  // namespace Fizzgrove
