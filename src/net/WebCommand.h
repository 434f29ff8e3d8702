#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/Prelude.h"
#include "net/PacketBase.h"

namespace Fizzgrove {

// One exchange with the game server. NetworkManager packs it, posts it, unpacks its reply and completes it.
class WebCommandBase {
 public:
  // The unpacking of a reply in two halves. `read` turns the reply's bytes, which it has taken from the command, into
  // its record, and touches nothing else, so that it can run beside the frame; `take` then gives the command what was
  // read, on the main thread.
  struct Reading {
    std::function<void()> read, take;
  };

  virtual ~WebCommandBase() = default;

  virtual void Pack();
  virtual Reading ReadLater(bool compressed) = 0;
  // Both halves at once.
  void UnPack(bool compressed);
  virtual void Complete() = 0;
  HttpRequest ToHttpRequest() const;
  // The request for the log: its path, and what it asks for where that is more than the path says.
  std::string What() const;

  std::string URL;
  std::string SubUrl;
  bool requestBodyJson = false;
  bool IsRetComressed = false;
  std::shared_ptr<ReqPacketBase> reqBase;
  std::string RequestString;
  std::string ResponseByteData;
  std::string ResponseStringData;

 protected:
  enum class Style { JsonBody, Form, TestMapToolForm, MapToolForm };

  WebCommandBase(std::string subUrl, std::shared_ptr<ReqPacketBase> req, Style style);
  // The reply's text, inflated from `bytes` when it came compressed; empty when there is none.
  static std::string ReadText(std::string bytes, bool compressed);
  static void LogUnreadable(std::string_view why);
  // One warning that names the request and the bound that its reply is past.
  void LogRefused(std::string_view why) const;
  void LogOwnerGone() const;
  void LogReportedError() const;
};

// A command whose reply is the record T.
template <class T>
class WebCommand : public WebCommandBase {
 public:
  using NetReqCompleteHandler = Fizzgrove::NetReqCompleteHandler<T>;

  static auto MakeCommand(std::string subUrl, const auto& req, NetReqCompleteHandler callback = {}) {
    return Make(std::move(subUrl), req, Style::JsonBody, callback);
  }
  static auto MakeForm(std::string subUrl, const auto& req, NetReqCompleteHandler callback = {},
                       bool testMapTool = false) {
    return Make(std::move(subUrl), req, testMapTool ? Style::TestMapToolForm : Style::Form, callback);
  }
  static auto MakeFormForMapTool(std::string subUrl, const auto& req, NetReqCompleteHandler callback) {
    return Make(std::move(subUrl), req, Style::MapToolForm, callback);
  }

  Reading ReadLater(bool compressed) override {
    const auto reply = std::make_shared<Reply>();
    reply->text = std::move(compressed ? ResponseByteData : ResponseStringData);
    return {[reply, compressed] { reply->Read(compressed); },
            [this, reply] {
              if (!reply->refusal.empty()) LogRefused(reply->refusal);
              ResponseStringData = std::move(reply->text);
              res = std::move(reply->res);
            }};
  }

  void Complete() override {
    if (!OnComplete) return;
    if (OnComplete.OwnerIsGone()) return LogOwnerGone();
    if constexpr (std::derived_from<T, IPacketBaseError>) {
      if (res && res->IsError() && res->crypt_fail <= 0) return LogReportedError();
    }
    OnComplete(res ? &*res : nullptr);
  }

  NetReqCompleteHandler OnComplete;
  std::optional<T> res;

 private:
  using WebCommandBase::WebCommandBase;

  // What a reply becomes, away from the command. A refusal is told by the command, which names its request.
  struct Reply {
    std::string text, refusal;
    std::optional<T> res;

    void Read(bool compressed) {
      text = ReadText(std::move(text), compressed);
      if (text.empty()) return;
      res = Json::ParseBounded<T>(text, &refusal);
      if (!res && refusal.empty()) return LogUnreadable("not the JSON of a " + TypeName(typeid(T)));
      if (res) res->originalJson = text;
    }
  };

  template <std::derived_from<ReqPacketBase> Request>
  static std::shared_ptr<WebCommand> Make(std::string subUrl, const Request& req, Style style,
                                          NetReqCompleteHandler callback) {
    std::shared_ptr<WebCommand> command(new WebCommand(std::move(subUrl), std::make_shared<Request>(req), style));
    command->OnComplete = std::move(callback);
    return command;
  }
};

}  // namespace Fizzgrove
