#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

// The ids under which the in-house services know the player.
class IUserInformation {
 public:
  virtual ~IUserInformation() = default;

  std::string UserId, PUserId;

  bool IsUserIdValid() const { return !UserId.empty(); }
  bool IsPUserIdValid() const { return !PUserId.empty(); }
};

class UserInformation : public IUserInformation {
 public:
  UserInformation() = default;
  UserInformation(std::string userId, std::string pUserId) {
    UserId = std::move(userId);
    PUserId = std::move(pUserId);
  }
};

// Both ids are the device's.
class DefaultUserInformation : public UserInformation {
 public:
  DefaultUserInformation() : UserInformation(Application::DeviceId(), Application::DeviceId()) {}
};

}  // namespace Fizzgrove
