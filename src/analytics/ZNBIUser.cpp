/*
 * Sends small JSON reports to the address in the settings. Initialize has to run first: it stores
 * the token on the singleton and reports the start, and ReportProgress sends nothing without that
 * token. Each report travels in its own routine, so callers do not wait for the reply.
 */
#include "analytics/ZNBIUser.h"

#include "frame/device/IRVManager.h"
#include "frame/services/JsonRequest.h"

namespace Fizzgrove {
namespace {

struct ProgressData {
  int step = 0;

  void Describe(JsonFields& field) { field("step", step); }
};

// Requests are built from brace lists, so the order of the members matters: token, user id, event
// name, parameters. The device id comes last and fills itself in.
template <class Parameters>
struct BaseRequest {
  std::string token;
  int custom_user_id = 0;
  std::string event_name;
  Parameters event_params;
  std::string device_id = Application::DeviceId();

  void Describe(JsonFields& field) {
    field("token", token)("device_id", device_id)("custom_user_id", custom_user_id);
    field("event_name", event_name)("event_params", event_params);
  }
};

using InitializeReq = BaseRequest<std::string>;
using ProgressReq = BaseRequest<ProgressData>;

void Send(const auto& request) {
  ZNBIUser& reporter = ZNBIUser::Instance();
  reporter.StartRoutine(reporter.Post(Settings::Text("bi.url"), Json::Write(request), {}));
}

}  // namespace

void ZNBIUser::Init() { Initialize(Settings::Text("bi.token"), 0); }

void ZNBIUser::Initialize(const std::string& token, int uid) {
  Instance().user_token = token;
  Instance().user_uid = uid;
  Send(InitializeReq{token, uid, "user_engagement", ""});
}

// HasInstance comes first, so Instance is not called when there is none.
bool ZNBIUser::CheckUsable() { return HasInstance() && Instance().user_token; }

void ZNBIUser::ReportProgress(int step) {
  if (!CheckUsable()) {
    Log::Error("Initialize 를 먼저 수행하세요.");
    return;
  }
  Log::Info("Progress : {}", step);
  Send(ProgressReq{*Instance().user_token, 0, "progress", {step}});
}

// The texts are taken by value because the coroutine outlives the call: Send passes temporaries,
// and references to them would dangle after the first wait.
Routine ZNBIUser::Post(std::string url, std::string paramsJson, Action<bool, std::string> callback) {
  if (!IRVManager::Instance().IsReachable()) {
    callback(false, "NetworkReachability is not reachable");
    co_return;
  }
  const HttpTransfer transfer = Http::Send(JsonRequest("POST", url, paramsJson));
  co_await transfer;
  const HttpResponse& response = transfer.Response();
  // A failed request answers with its status as text, such as "404".
  callback(response.Ok(), response.Ok() ? response.body : std::to_string(response.status));
}

}  // namespace Fizzgrove
