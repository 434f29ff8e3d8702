#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Morvane::QV {

// The age gate. It asks the common service whether this app must know the player's age and, if so, puts the question
// once. However that goes, it then raises `acceptEvent` and removes itself. Its addresses and identifiers are the
// section "ageGate" of the settings.
class PopupQVGoogleFamiliesPolicy : public engine::Behaviour {
 public:
  static inline bool ShowPopup = false;
  static inline bool ShutDown = false;

  engine::Event<> acceptEvent;

  // In years; 0 while it is not known.
  static int Age() { return age; }
  static void OnPressOutLinkPP();
  static void OnPressOutLinkTS();
  void OnInputAgeChanged(const std::string& text);
  void OnPressAccept();

  void Awake() override;
  void Start() override;

 private:
  engine::Routine CheckServer(bool valueCheckOnly);
  void Ask();

  static inline int age = 0;

  engine::Ref<engine::SceneObject> ObjView;
  engine::Ref<engine::Button> ButtonAccept;
};

}  // namespace Morvane::QV
