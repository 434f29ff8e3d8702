#pragma once

#include <map>
#include <set>
#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

class CPanel;

// Switches between pages, each a set of the panels below it. "?Name" in a page leaves that panel as it is.
//
//   <object behaviour="UIServer" defaultPage="Field"> <data name="Field" panels="Hud ?Hint"/> </object>
class UIServer : public Behaviour {
 public:
  static inline Ref<UIServer> main;

  std::string currentPage, defaultPage, previousPage;

  // Dropped while any panel plays a clip.
  void ShowPage(std::string page);
  void ShowPreviousPage() { ShowPage(previousPage); }
  void HideAll();
  void SetPause(bool paused) { Time::SetScale(paused ? 0 : 1); }

  void Configure(const Properties& properties) override;
  void Awake() override { main = this; }
  void Start() override;

 private:
  std::map<std::string, std::set<std::string>> dPages;
  std::map<std::string, Ref<CPanel>> dPanels;
};

}  // namespace Fizzgrove
