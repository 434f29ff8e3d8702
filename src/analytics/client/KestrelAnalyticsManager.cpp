/*
 * Queues events, uploads them one at a time and mirrors the queue in a restore file, so that
 * unconfirmed events survive a restart. LoadConfig comes first: until a configuration with an
 * address and a key is present, events are refused. From there LogEvent leads through SendEvent to
 * Enqueue, then to a save at the end of the frame and to UploadQueue, which removes an event only
 * after a successful reply. An event whose reply or save is lost can therefore be sent again.
 */
#include "analytics/client/KestrelAnalyticsManager.h"

#include <algorithm>
#include <limits>

#include "frame/ICoroutineManager.h"
#include "frame/resources/IAssetManager.h"
#include "frame/services/IUserInformation.h"
#include "frame/services/JsonRequest.h"

namespace Kestrel::Analytics {
namespace {

// An upload that hangs counts as failed after this long.
constexpr float kUploadTimeoutSeconds = 30;

}  // namespace

// The coroutine manager is held by plain pointer and must outlive this object; the other three are
// shared.
KestrelAnalyticsManager::KestrelAnalyticsManager(std::shared_ptr<Fizzgrove::IAssetManager> assetManager,
                                                 std::shared_ptr<IKestrelAnalyticsLocalBackUp> analyticsLocalBackUp,
                                                 Fizzgrove::ICoroutineManager& coroutineManager,
                                                 std::shared_ptr<Fizzgrove::IUserInformation> userInformation)
    : _assetManager(std::move(assetManager)),
      _localBackUp(std::move(analyticsLocalBackUp)),
      _coroutineManager(&coroutineManager),
      _userInformation(std::move(userInformation)) {}

void KestrelAnalyticsManager::LoadConfig(const std::string& configFileName, Action<> loadedCallback) {
  const auto onLoaded = [this, loadedCallback](std::optional<KestrelAnalyticsConfig> config) {
    // The set-up runs before the callback, so a callback that calls Initialize finds the
    // configuration in place. The callback also runs when no configuration was loaded.
    SetUpConfig(std::move(config));
    loadedCallback();
  };
  _assetManager->LoadAsset<KestrelAnalyticsConfig>(configFileName, {}, {this, onLoaded});
}

// Restoring comes before the registered event, so older events keep their place ahead of it. An
// empty queue with _changed set means the file still lists events already sent, and reading it
// would bring them back.
void KestrelAnalyticsManager::SetUpConfig(std::optional<KestrelAnalyticsConfig> config) {
  _config = std::move(config);
  // A queue in memory is newer than the file.
  if (_queue.empty() && !_changed) RestoreSendEvent();
  SendEventData();
  LogRegisteredEvent();
}

void KestrelAnalyticsManager::RestoreSendEvent() {
  const std::optional<std::string> text = _localBackUp->LoadRestoreData();
  if (!text) return;
  auto entries = AppEventSend::ParseList(*text);
  if (!entries) {
    Log::Error("[KestrelAnalyticsManager.RestoreSendEvent] The restore file is damaged; its events are lost.");
    return;
  }
  for (AppEventSend& entry : *entries) {
    // Numbering continues after the highest restored index: entries 7 and 9 make the next event
    // 10. The 1 keeps the counter positive when entries carry no index.
    _eventIndex = std::max({_eventIndex, entry.Index, 1});
    Enqueue(std::move(entry));
  }
}

void KestrelAnalyticsManager::LogRegisteredEvent() {
  if (!RequireUsable("Initialize")) return;
  if (!_config->SendRegisteredEvent || Prefs::Plain().GetInt(RegisteredEventRecordDataKey) == 1) return;
  // Carries the device id in place of a player id, and an empty parameter list rather than none.
  // The mark is set once the event is queued, not once it is delivered.
  SendEvent({"registered", std::nullopt, Application::DeviceId(), std::vector<EventParam>()});
  Prefs::Plain().SetInt(RegisteredEventRecordDataKey, 1);
}

void KestrelAnalyticsManager::Initialize() {
  if (!RequireUsable("Initialize") || !_config->SendSessionStartEvent) return;
  if (_config->IgnoreUserIdForSessionStartEvent || _userInformation->IsUserIdValid())
    LogEvent("session_start", std::nullopt);
}

void KestrelAnalyticsManager::LogEvent(const std::string& eventName, EventParams eventParams) {
  if (!RequireUsable("LogEvent")) return;
  SendEvent({eventName, _userInformation->UserId, _userInformation->PUserId, std::move(eventParams)});
}

bool KestrelAnalyticsManager::IsUsable() const {
  return _config && !_config->URL().empty() && !_config->APIKey().empty();
}

bool KestrelAnalyticsManager::RequireUsable(std::string_view operation) const {
  if (IsUsable()) return true;
  Log::Error("[KestrelAnalyticsManager.{}] Config file is not loaded properly.", operation);
  return false;
}

void KestrelAnalyticsManager::SendEvent(AppEventData data) {
  if (data.EventName.empty()) {
    Log::Error("[KestrelAnalyticsManager.SendEvent] EventName is Empty!");
    return;
  }
  Enqueue({GetNetIndex(), std::move(data)});
  MarkChanged();
  SendEventData();
}

// Past what the restore file can hold, the oldest events give way, but never the one being uploaded.
void KestrelAnalyticsManager::Enqueue(AppEventSend entry) {
  // The text is made once and serves both the size count and every later save.
  EntryText json = std::make_shared<const std::string>(entry.ToString());
  _queuedBytes += json->size();
  _queue.push_back({std::move(entry), std::move(json)});
  int dropped = 0;
  // While an upload runs, kept is 2 and the second entry is erased, since UploadQueue will pop the
  // front one. Otherwise kept is 1 and the front goes. The newest entry stays even if it exceeds
  // the limit by itself.
  for (const std::size_t kept = _sending ? 2 : 1;
       _queuedBytes > IKestrelAnalyticsLocalBackUp::kMostQueuedBytes && _queue.size() > kept; ++dropped) {
    const auto oldest = _queue.begin() + static_cast<std::ptrdiff_t>(kept - 1);
    _queuedBytes -= oldest->json->size();
    _queue.erase(oldest);
  }
  if (dropped > 0 && !std::exchange(_toldFull, true)) {
    Log::Warning("[KestrelAnalyticsManager] The queue is full; its oldest events give way to new ones");
  }
}

int KestrelAnalyticsManager::GetNetIndex() {
  // After the largest int the count restarts at 1, because signed overflow is undefined.
  return _eventIndex = _eventIndex == std::numeric_limits<int>::max() ? 1 : _eventIndex + 1;
}

void KestrelAnalyticsManager::SendEventData() {
  // The test of _sending keeps a second UploadQueue from working on the same front entry.
  if (!_sending && !_queue.empty() && IsUsable()) _sending = _coroutineManager->Coroutine(UploadQueue());
}

Routine KestrelAnalyticsManager::UploadQueue() {
  int retryCount = 0;
  while (!_queue.empty() && IsUsable()) {
    HttpRequest request = Fizzgrove::JsonRequest("PUT", _config->URL(), _queue.front().entry.ToByteEventParams());
    request.headers.emplace_back("x-api-key", _config->APIKey());
    request.timeoutSeconds = kUploadTimeoutSeconds;
    // Read before the wait, because the configuration may be replaced while the upload is under
    // way.
    const float retryStepSeconds = _config->RetryDuration;
    const HttpTransfer upload = Http::Send(std::move(request));
    co_await upload;
    if (upload.Response().Ok()) {
      retryCount = 0;
      // Still the entry that was uploaded: new ones join at the back and Enqueue spares the front.
      _queuedBytes -= _queue.front().json->size();
      _queue.pop_front();
      MarkChanged();
    } else {
      ++retryCount;
      // With a RetryDuration of 5, failures in a row wait 5, 10, then 15 seconds; a success starts
      // the count again. The same event is then retried, so later ones wait behind it.
      co_await WaitSeconds(retryStepSeconds * static_cast<float>(retryCount));
    }
  }
}

void KestrelAnalyticsManager::MarkChanged() {
  // The old flag tells whether a save is already waiting, so many changes in one frame lead to one
  // write.
  const bool saveIsDue = std::exchange(_changed, true);
  if (Application::IsPaused() || Application::IsQuitting()) {
    Flush();  // There may be no further frame.
  } else if (!saveIsDue) {
    _coroutineManager->Coroutine(SaveAtEndOfFrame());
  }
}

Routine KestrelAnalyticsManager::SaveAtEndOfFrame() {
  co_await WaitEndOfFrame();
  SaveIfChanged();
}

void KestrelAnalyticsManager::SaveIfChanged() {
  // A Flush may have saved already, in which case the routine waiting for the end of the frame
  // finds nothing to do.
  if (!std::exchange(_changed, false)) return;
  std::vector<EntryText> entries;
  entries.reserve(_queue.size());
  // Copies pointers to the texts, not the texts, which keeps this cheap for a long queue.
  for (const Queued& queued : _queue) entries.push_back(queued.json);
  _localBackUp->SaveRestoreFile(std::move(entries));
}

void KestrelAnalyticsManager::Flush() {
  // Hands over the latest queue first; otherwise the wait below would cover only older writes.
  SaveIfChanged();
  _localBackUp->Flush();
}

}  // namespace Kestrel::Analytics
