#pragma once

#include <string>
#include <string_view>

#include "ui/Popup.h"

namespace Fizzgrove {

// A message box with the texts "Title" and "Message". An empty text never replaces the template's.
class PopupCommon : public Popup {
 public:
  Ref<Text> TextTitle, TextMessage;
  Ref<Text> TextButton;  // Optional.

  void SetText(std::string_view title, std::string_view message, std::string_view button = {});
  // Only PopupCommonCustom has the four texts.
  virtual void SetText(std::string_view title, std::string_view message, std::string_view buttonYes,
                       std::string_view buttonNo);

  // A path has no spaces to wrap at, so it is cut after its slashes into lines that the message shows whole.
  static std::string PathInLines(std::string_view path);

  void Awake() override;
};

class PopupCommonYesNo : public PopupCommon {};
class PopupCommonInfo : public PopupCommon {};
class PopupCommonAlarm : public PopupCommon {};

// A question whose two answers the caller words.
class PopupCommonCustom : public PopupCommon {
 public:
  Ref<Text> TextButtonYes, TextButtonNo;

  using PopupCommon::SetText;
  void SetText(std::string_view title, std::string_view message, std::string_view buttonYes,
               std::string_view buttonNo) override;

  void Awake() override;
};

}  // namespace Fizzgrove
