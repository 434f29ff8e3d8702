#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "support/DevServer.h"
#include "support/Driver.h"

namespace Fizzgrove {

// A test of the running game, with a data folder of its own. It plays offline unless Server() is called before the
// start. An error that the frame loop catches fails it. Its levels are the twenty samples in support/levels/, so that
// editing the shipped ones breaks no test but their own.
class GameTest : public testing::Test {
 protected:
  GameTest();
  void TearDown() override;

  // Call it before the start.
  void UseShippedLevels() { game.options.levelsDir.clear(); }

  // Starts the development server on first use, and points the game at it.
  DevServer& Server();

  // Plays one run of the game in a child process and quits it; call it again for a restart. Expectations inside count.
  // The test's own process must not have started the game.
  void RunGame(const std::function<void()>& play);
  // The same, but the run ends as if killed: without the quit notice or a last save.
  void RunGameAndKill(const std::function<void()>& play);

  // The lines logged so far in this run.
  const std::vector<std::string>& LogLines() const { return logLines_; }
  bool Logged(std::string_view part) const;
  // The lines logged so far that hold the text.
  std::vector<std::string> LinesWith(std::string_view part) const;

  TempFolder dataDir;
  Driver game;

 private:
  void RunInChild(const std::function<void()>& play, bool quit);

  std::optional<DevServer> server_;
  std::vector<std::string> logLines_;
};

// The engine is running, with every behaviour and layout known, but no scene is loaded.
class EngineTest : public GameTest {
 protected:
  void SetUp() override;
  // Forgets the renderer that UseOffscreenWindow named, and counts leaks again after OpenGL.
  void TearDown() override;

  // Before SetUp: a window that needs no display, drawn by the named renderer, showing the screen at half its size.
  // Through OpenGL, leaks are not counted until TearDown: its driver keeps blocks from its first draws too, and it is
  // unloaded, nameless, before they are counted.
  void UseOffscreenWindow(const char* renderer);

  // Hides `sheet` for a frame and shows it again, which changes all that it covers twice, so that the second frame is
  // drawn whole from the list; returns that frame's picture, to hold a frame drawn in parts against.
  Bitmap PictureDrawnWhole(const Ref<SceneObject>& sheet);
  // Whether the picture of the frame just drawn is one, and pixel for pixel the frame drawn whole after it.
  ::testing::AssertionResult ShowsAsDrawnWhole(const Ref<SceneObject>& sheet);

 private:
  bool offscreen_ = false, leaksPaused_ = false;
};

}  // namespace Fizzgrove
