#pragma once

#include "support/GameTest.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

// The game's lasting services over a bare scene, which has a button "Under" and a marker "Target".
class StageTest : public GameTest {
 protected:
  void SetUp() override {
    game.options.scene = "Stage";
    game.Prepare();
    Layouts::Define(R"(<layouts><scene name="Stage">
        <object behaviour="LightSceneContext"/>
        <canvas name="Stage">
          <button name="Under" style="confirm" at="0 -560"/>
          <object name="Target" at="200 500"/>
        </canvas>
      </scene></layouts>)");
    game.Step();
    Scenes::FindObject("Under")->Get<Button>()->onClick.Add(Note("under"));
  }

  // An action that notes that it has run.
  Action<> Note(std::string what) {
    return {kLasting, [this, what] { notes.push_back(what); }};
  }

  static PopupManager& Popups() { return PopupManager::Instance(); }
  static UIManager& Ui() { return UIManager::Instance(); }

  std::vector<std::string> notes;
};

}  // namespace Fizzgrove
