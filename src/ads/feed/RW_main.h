#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

// The older banner list: asks for one promoted app and fetches its banner and icon.
class RW_main : public Behaviour {
 public:
  using OptionalText = std::optional<std::string>;

  static RW_main& instance();

  // A value that is absent is left out, with a warning.
  void callAppInfo(const OptionalText& projectNameCode, const OptionalText& displayForm, const OptionalText& platform);
  void CallforCrosspromotion(const HttpFields& fields);

  std::shared_ptr<Sprite> RW_LageBanner, RW_SmallIcon;
  bool isCrossPromotionSuceess = false;
  std::string TargetAppUrl, TargetLargeBannerUrl, TargetProjectCode, TargetSmallIconUrl;

 private:
  void OnList(const HttpResponse& response);
  void FetchImage(const std::string& url, std::shared_ptr<Sprite>& image);
  void Fail(std::string_view message);

  static inline Ref<RW_main> _instance;
};

}  // namespace Fizzgrove
