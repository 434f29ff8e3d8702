/*
 * Gives the editor's menus shared access to the board, palette pictures, paired step buttons, the
 * level search page and alarms.
 */
#include "tools/maptool/MapToolWidgets.h"

#include "level/MapData.h"
#include "net/NetworkManager.h"
#include "tools/maptool/MapToolManager.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

// MapData::main and its current board must exist by now, as neither pointer is checked.
MapBoardData& EditedBoard() { return *MapData::main->CurrentMapBoardData(); }

void MapToolCodeImage::Configure(const Properties& properties) {
  preserveAspect = true;
  Image::Configure(properties);
  properties.Read("code", code_);
}

void MapToolCodeImage::Awake() { SetSprite(MapToolManager::Instance().GetBlockSprite(code_)); }

void MapToolStep::Bind(const Behaviour& panel, int count, Action<std::string_view> handler) {
  // A count of 2 binds 0L, 0R, 1L and 1R. Keep it to 10 or less, since MapToolStep reads a single
  // digit.
  for (int index = 0; index < count; ++index) {
    for (const char side : {'L', 'R'}) {
      const std::string name = fmt::format("{}{}", index, side);
      panel.OnClick(name, {kLasting, [handler, name] { handler(name); }});
    }
  }
}

void OpenBlockTypeSearch(std::string_view searchType, std::string_view code) {
  std::string_view server = NetworkManager::Instance().MapToolURL;
  if (server.ends_with('/')) server.remove_suffix(1);
  // The code is cut at its first dot, so KNOT.3 searches for KNOT; a code without a dot goes
  // whole.
  Application::OpenUrl(
      fmt::format("{}/Publish/Marzipath/MapToolSearcher/blockTypeSearch.php?searchType={}&blockType={}&isMobile=1",
                  server, searchType, code.substr(0, code.find('.'))));
}

void ShowMapToolAlarm(std::string_view title, std::string_view text) {
  PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonAlarm, title, text);
}

}  // namespace Fizzgrove
