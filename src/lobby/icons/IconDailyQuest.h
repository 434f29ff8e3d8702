#pragma once

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class IGameEventManager;
class Popup;
struct DailyQuestStateChangeEvent;

// Opens the daily quests, and wears a dot while a reward waits to be claimed.
class IconDailyQuest : public InjectableBehaviour {
 public:
  // On a new day it draws the new quests first.
  static Ref<Popup> OpenQuestBoard();

  void UpdateUI();
  void OnClickBtn() { OpenQuestBoard(); }
  void OnDailyQueststateChange(const DailyQuestStateChangeEvent&) { UpdateUI(); }

  void Awake() override;
  void OnEnable() override;
  void Start() override { UpdateUI(); }
  void OnDisable() override;

 private:
  Inject<IGameEventManager> _gameEventManager;
};

}  // namespace Fizzgrove
