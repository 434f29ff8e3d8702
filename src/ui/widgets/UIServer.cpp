/*
 * Reads the pages from the layout, collects the panels by object name, and shows a page by
 * switching panels on or off. Configure must have run before Start, which looks up the default
 * page.
 */
#include "ui/widgets/UIServer.h"

#include "ui/widgets/CPanel.h"

namespace Fizzgrove {

void UIServer::Configure(const Properties& properties) {
  properties.Read("defaultPage", defaultPage);
  for (const Properties& page : properties.Rows()) {
    const auto panels = page.Get<std::vector<std::string>>("panels");
    dPages[page.Get<std::string>("name")] = {panels.begin(), panels.end()};
  }
}

void UIServer::Start() {
  // Of panels that share a name, the first is kept.
  for (const Ref<CPanel> panel : object()->GetAllInChildren<CPanel>(true))
    dPanels.emplace(panel->object()->name, panel);
  if (!defaultPage.empty()) ShowPage(defaultPage);
}

// The page is taken by value because ShowPreviousPage passes previousPage, which is overwritten
// below before the page is looked up.
void UIServer::ShowPage(std::string page) {
  if (CPanel::uiAnimation > 0 || page == currentPage) return;
  if (!dPages.contains(page)) return Log::Error("There is no page '{}'.", page);
  previousPage = std::exchange(currentPage, page);
  const std::set<std::string>& entries = dPages.at(page);
  for (const auto& [name, panel] : dPanels) {
    if (panel && !entries.contains("?" + name)) panel->SetActive(entries.contains(name));
  }
}

void UIServer::HideAll() {
  for (const auto& [name, panel] : dPanels) {
    if (panel) panel->SetActive(false);
  }
}

}  // namespace Fizzgrove
