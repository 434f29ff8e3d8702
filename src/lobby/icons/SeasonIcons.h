#pragma once

#include "lobby/icons/AbstractUIIcon.h"

namespace Fizzgrove {

// What the icons of the season events share: the badge "Limit" with the time that remains, and for an event without
// an end the optional badge "UnLimit".
template <EventConstants::eEventKey kKey>
class SeasonIcon : public AbstractUIIcon {
 public:
  using AbstractUIIcon::Active;

  EventConstants::eEventKey KEY() const override { return kKey; }

  void Init() override {
    SetActive(Find("UnLimit"), !IsTimeEvent);
    Require("Limit")->SetActive(IsTimeEvent);
    if (!IsTimeEvent) Active();
  }

  void Active(const std::string& value) override {
    Require<Text>("Limit/Caption")->SetText(value);
    Active();
  }
};

class IconPartyTime : public SeasonIcon<EventConstants::eEventKey::EVENTPARTYTIME> {};
class IconHalloween : public SeasonIcon<EventConstants::eEventKey::HALLOWEEN> {};
class IconSaintPatrick : public SeasonIcon<EventConstants::eEventKey::SAINTPATRICK> {};

}  // namespace Fizzgrove
