/*
 * Holds one failure handler from Begin to End; its presence marks a running job, which Watch and
 * Check can turn into a failure.
 */
#include "tools/maptool/MapToolServerJob.h"

#include "net/NetworkManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

void MapToolServerJob::Begin(Action<std::string_view> onFailure) {
  onFailure_ = std::move(onFailure);
  UIManager::Instance().ShowLoading();
}

bool MapToolServerJob::Check(bool isAgreed) {
  if (!isAgreed) Fail("The server refused.");
  return isAgreed;
}

void MapToolServerJob::End() {
  onFailure_ = nullptr;
  UIManager::Instance().HideLoading();
}

void MapToolServerJob::Watch() {
  if (onFailure_ && !NetworkManager::Instance().IsWaiting()) Fail("The server did not answer.");
}

void MapToolServerJob::Fail(std::string_view why) {
  // Copied first because End clears the member. Ending before the call lets the handler begin a
  // new job.
  const auto onFailure = onFailure_;
  End();
  onFailure(why);
}

}  // namespace Fizzgrove
