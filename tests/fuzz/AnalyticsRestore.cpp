// The analytics client's restore file, which holds the events that were not yet sent when the game last ended. The
// client takes it in as at start, and every entry that it reads must be written back the same way and read again
// alike, since the next run depends on it.
//
// The client has no address to send to, so that no upload outlives the input.
#include <cstdio>
#include <cstdlib>

#include "analytics/client/AppEventSend.h"
#include "analytics/client/KestrelAnalyticsLocalBackUp.h"
#include "analytics/client/KestrelAnalyticsManager.h"
#include "frame/CoroutineManager.h"
#include "frame/resources/IAssetManager.h"
#include "frame/services/IUserInformation.h"
#include "fuzz/FuzzGame.h"

namespace Fizzgrove {
namespace {

using namespace Kestrel::Analytics;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

std::string Listed(const std::vector<AppEventSend>& entries) {
  std::string list = "[";
  for (const AppEventSend& entry : entries) list += (list.size() > 1 ? "," : "") + entry.ToString();
  return list + "]";
}

void Restore(std::string_view input) {
  Driver& game = Fuzz::Game({.engineOnly = true});
  Files::Write(Application::DataPath() / "AppEventRestore.json", input);
  {
    KestrelAnalyticsManager client(std::make_shared<SynchronousResourcesAssetManager>(),
                                   std::make_shared<KestrelAnalyticsLocalBackUp>(), CoroutineManager::Instance(),
                                   std::make_shared<DefaultUserInformation>());
    client.LoadConfig("NoSuchAnalyticsConfig", {});
    game.Step();
  }

  const auto text = KestrelAnalyticsLocalBackUp().LoadRestoreData();
  const auto entries = text ? AppEventSend::ParseList(*text) : std::nullopt;
  if (!entries) return;
  const std::string written = Listed(*entries);
  const auto again = AppEventSend::ParseList(written);
  if (!again || Listed(*again) != written) Fail("a restored event does not read back as it was written:\n" + written);
  for (const AppEventSend& entry : *entries) entry.ToByteEventParams();
}

}  // namespace
}  // namespace Fizzgrove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return Fizzgrove::Fuzz::Run(data, size, Fizzgrove::Restore);
}
