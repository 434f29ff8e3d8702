#pragma once

#include "Http.h"

// The services that the server stands in for. Each has one file under routes/.
namespace server {

void AddTableRoutes(Router& router);
void AddLevelRoutes(Router& router);
void AddPlayerRoutes(Router& router);
void AddLookupRoutes(Router& router);
void AddAgeGateRoutes(Router& router);
void AddPageRoutes(Router& router);
void AddAnalyticsRoutes(Router& router);
void AddPromotionRoutes(Router& router);

inline void AddAllRoutes(Router& router) {
  AddTableRoutes(router);
  AddLevelRoutes(router);
  AddPlayerRoutes(router);
  AddLookupRoutes(router);
  AddAgeGateRoutes(router);
  AddPageRoutes(router);
  AddAnalyticsRoutes(router);
  AddPromotionRoutes(router);
}

}  // namespace server
