#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

// Shows the built-in text of a key in the text on its object. A key without a text leaves what is there. Attribute:
// key.
class LocalizingText : public Behaviour {
 public:
  void SetText(std::string_view key);
  void Refresh();

  void Configure(const Properties& properties) override { properties.Read("key", stringKey_); }
  void Start() override { Refresh(); }

 private:
  std::string stringKey_;
};

namespace UGuiExtension {

// Shows the server's text of a key.
void SetLangValue(Ref<Text> text, const std::string& key);

}  // namespace UGuiExtension

}  // namespace Fizzgrove
