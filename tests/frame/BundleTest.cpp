/*
 * Loads asset bundles from a real HTTP server on this machine and then again from the cache. The
 * fixture writes a manifest and bundles to a temporary folder and serves them from its own thread,
 * while the load routines run on the game's loop until they end. The same load serves online and
 * offline, so both must give the same assets.
 */
#include <httplib.h>
#include <thread>

#include "frame/resources/BundleManager.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

std::string BundleOf(const std::string& asset, const std::string& content) {
  return Json::Write(AssetBundle{std::map<std::string, std::string>{{asset, content}}});
}

// A bundle server over a folder of its own.
class BundleTest : public GameTest {
 protected:
  void SetUp() override {
    // Episode and art depend on each other, so a loader that follows dependencies without
    // remembering them would never end. Art also has the variant art.sd, and the bundle called
    // missing is listed but has no file.
    const AssetBundleManifest manifest{
        {{"episode", {"1", {"art"}}}, {"art", {"2", {"episode"}}}, {"art.sd", {"3", {}}}, {"missing", {"4", {}}}},
        {"art.sd"}};
    Files::Write(files_.Path() / "_V_5_5", BundleOf("AssetBundleManifest", Json::Write(manifest)));
    Files::Write(files_.Path() / "episode", BundleOf("name", "Soda Springs"));
    Files::Write(files_.Path() / "art.sd", BundleOf("size", "small"));
    host_.set_mount_point("/Publish/Marzipath/AssetBundles/_V_5_5", files_.Path());
    // The system picks a free port, which is known only after binding. The address must therefore
    // be set before the server thread starts to listen.
    game.options.settings["bundles.devHost"] = fmt::format("http://127.0.0.1:{}/", host_.bind_to_any_port("127.0.0.1"));
    serving_ = std::jthread([this] { host_.listen_after_bind(); });
    while (!host_.is_running()) std::this_thread::yield();
  }
  // Stopping comes first because the thread joins when it is destroyed, and it would wait forever
  // on a server that still listens.
  ~BundleTest() override { host_.stop(); }

  void Finish(Routine routine) {
    const RoutineHandle handle = BundleManager::instance->StartRoutine(std::move(routine));
    game.Until([&] { return !handle; }, "the load");
  }
  void LoadEpisode() {
    BundleManager& bundles = *BundleManager::instance;
    Finish(bundles.LoadManifest());
    bundles.RegisterVariant("art", "sd");
    // The manifest has no art.hd, so art must resolve to art.sd although both are registered.
    bundles.RegisterVariant("art", "hd");
    Finish(bundles.LoadBundle("episode"));
    // A failed download has to end its routine too, or Finish would time out here.
    Finish(bundles.LoadBundle("missing"));
    EXPECT_EQ(bundles.GetAssetFromBundle("episode", "name"), "Soda Springs");
    EXPECT_EQ(bundles.GetAssetFromBundle("art.sd", "size"), "small");
    EXPECT_FALSE(bundles.IsBundleLoaded("missing"));
  }

 private:
  TempFolder files_;
  httplib::Server host_;
  std::jthread serving_;
};

TEST_F(BundleTest, LoadsWithDependenciesAndVariantsAndThenOfflineFromTheCache) {
  Server();
  game.Step();
  LoadEpisode();

  Settings::Set("offline", "true");
  game.Step();
  // Forgetting the manifest makes the second pass read it again, this time without the server.
  BundleManager::instance->manifest.reset();
  LoadEpisode();
}

TEST_F(BundleTest, OfflineWithNoManifestEveryLoadEndsAtOnce) {
  game.Step();
  BundleManager& bundles = *BundleManager::instance;
  Finish(bundles.LoadManifest());
  EXPECT_TRUE(Logged("There was an error loading manifest"));
  // The routine must end within its first step, with no frame in between.
  EXPECT_FALSE(bundles.StartRoutine(bundles.LoadBundle("episode")).IsRunning());
}

}  // namespace

}  // namespace Fizzgrove
