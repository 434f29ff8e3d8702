// The web pages that the game links to: support, the two policies of the age gate and the editor's search.

#include "Services.h"

namespace server {

void AddPageRoutes(Router& router) {
  for (const auto& [path, title] : {std::pair{"/support", "Support"},
                                    {"/privacy", "Privacy policy"},
                                    {"/terms", "Terms of service"},
                                    {"/Publish/Marzipath/MapToolSearcher/blockTypeSearch.php", "Block search"}}) {
    const std::string page =
        std::string("<html><body><h1>Fizzgrove: ") + title + "</h1><p>A sample page.</p></body></html>";
    router.Get(path, [page](const Request&) { return Reply{page, "text/html"}; });
  }
}

}  // namespace server
