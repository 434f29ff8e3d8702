#pragma once

namespace Fizzgrove {

// A service of the Manager implements those of these that it wants to hear.

class IPreInitializable {
 public:
  virtual ~IPreInitializable() = default;
  virtual void PreInitialize() = 0;
};

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

class ITick {
 public:
  virtual ~ITick() = default;
  virtual void Tick() = 0;
};

class IApplicationFocus {
 public:
  virtual ~IApplicationFocus() = default;
  virtual void OnApplicationFocus(bool hasFocus) = 0;
};

class IApplicationPause {
 public:
  virtual ~IApplicationPause() = default;
  virtual void OnApplicationPause(bool pauseStatus) = 0;
};

class IApplicationQuit {
 public:
  virtual ~IApplicationQuit() = default;
  virtual void OnApplicationQuit() = 0;
};

}  // namespace Fizzgrove
