#pragma once

#include <string>

namespace Fizzgrove {

// The few calls that the game makes into the level editor. The editor installs itself while it exists; until then
// every call does nothing. The lists that both sides share are MapData::bossThrowObsLists and
// MapDataGeneratorSpecialDrop::blockListNames.
class EditorHooks {
 public:
  static constexpr int MaxBossThrowBlockCount = 6;

  virtual ~EditorHooks() = default;

  static EditorHooks& Instance();
  // Null takes the editor out again.
  static void Install(EditorHooks* editor) { installed_ = editor; }

  // Whether the editor's scene is the current one.
  virtual bool IsEditing() const { return false; }
  virtual void ShowAlarm(const std::string& /*title*/, const std::string& /*text*/) {}
  virtual void MapDataReset() {}
  virtual void ChangeLevel(int /*level*/) {}
  virtual void EndTestGamePlay() {}

 private:
  static inline EditorHooks* installed_ = nullptr;
};

inline EditorHooks& EditorHooks::Instance() {
  static EditorHooks absent;
  return installed_ ? *installed_ : absent;
}

}  // namespace Fizzgrove
