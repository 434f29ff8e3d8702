#pragma once

#include <deque>
#include <memory>

#include "analytics/client/AppEventSend.h"
#include "analytics/client/IKestrelAnalyticsManager.h"
#include "analytics/client/KestrelAnalyticsConfig.h"
#include "analytics/client/KestrelAnalyticsLocalBackUp.h"

namespace Fizzgrove {
class IAssetManager;
class ICoroutineManager;
class IUserInformation;
}  // namespace Fizzgrove

namespace Kestrel::Analytics {

// Uploads events one at a time, oldest first, and retries a failed one before anything behind it. The queue is mirrored
// in a restore file, so what was logged survives the end of the run.
class KestrelAnalyticsManager : public Object, public IKestrelAnalyticsManager {
 public:
  static constexpr const char* RegisteredEventRecordDataKey = "kestrel_app_event_registered_event";

  KestrelAnalyticsManager(std::shared_ptr<Fizzgrove::IAssetManager> assetManager,
                          std::shared_ptr<IKestrelAnalyticsLocalBackUp> analyticsLocalBackUp,
                          Fizzgrove::ICoroutineManager& coroutineManager,
                          std::shared_ptr<Fizzgrove::IUserInformation> userInformation);

  void Initialize() override;
  void LoadConfig(const std::string& configFileName, Action<> loadedCallback) override;
  void LogEvent(const std::string& eventName, EventParams eventParams) override;
  void Flush() override;

 private:
  // An entry keeps its text, so that saving a long queue only copies pointers.
  struct Queued {
    AppEventSend entry;
    EntryText json;
  };

  bool IsUsable() const;
  bool RequireUsable(std::string_view operation) const;
  void SetUpConfig(std::optional<KestrelAnalyticsConfig> config);
  void RestoreSendEvent();
  void LogRegisteredEvent();
  void SendEvent(AppEventData data);
  void Enqueue(AppEventSend entry);
  int GetNetIndex();
  void SendEventData();
  Routine UploadQueue();
  void MarkChanged();
  Routine SaveAtEndOfFrame();
  void SaveIfChanged();

  std::shared_ptr<Fizzgrove::IAssetManager> _assetManager;
  std::shared_ptr<IKestrelAnalyticsLocalBackUp> _localBackUp;
  Fizzgrove::ICoroutineManager* _coroutineManager;
  std::shared_ptr<Fizzgrove::IUserInformation> _userInformation;
  std::optional<KestrelAnalyticsConfig> _config;
  std::deque<Queued> _queue;
  std::size_t _queuedBytes = 0;
  bool _toldFull = false;
  RoutineHandle _sending;
  bool _changed = false;
  int _eventIndex = 0;
};

}  // namespace Kestrel::Analytics
