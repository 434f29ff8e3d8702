// Texts that do not fit their boxes: what is drawn stays inside, and a text of any length is laid out in bounded time
// and memory.

#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

// A box the size of the support notice's message, and a label of one line.
constexpr const char* kCanvas = R"(<canvas name='TextBoxes'>
    <text name='Message' fontSize='28' size='540 108' at='0 200'/>
    <text name='Label' fontSize='40' wrap='false' fit='false' size='200 60' at='0 -200'/></canvas>)";

std::string Repeated(std::string_view piece, std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += piece;
  return text;
}

class TextLayoutTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Layouts::Define(kCanvas);
    canvas_ = Instantiate("TextBoxes");
  }

  // The screen rectangle that the letters of the frame cover, from the bottom left as the objects' rectangles are.
  static Rect Inked() {
    DrawList list;
    list.Fill();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const DrawList::Point& point : list.Points()) {
      const Vec2 position(point.position.x, Screen::Size().y - point.position.y);
      low = glm::min(low, position);
      high = glm::max(high, position);
    }
    return Rect::Between(low, high);
  }

  Ref<SceneObject> canvas_;
};

TEST_F(TextLayoutTest, WhatDoesNotFitItsBoxIsLeftOutAndALongTextCostsNoMoreThanTheMostLetters) {
  struct Case {
    const char* what;
    const char* box;
    std::string text;
  };
  const Case cases[] = {
      {"five megabytes of words", "Message", Repeated("Sorry for the trouble! Here are your coins. ", 5 << 20)},
      {"twenty thousand lines", "Message", Repeated("line\n", 100'000)},
      {"one word longer than the box", "Message", Repeated("W", 400)},
      {"Korean words", "Message", Repeated("불편을 드려 죄송합니다 ", 30'000)},
      {"a label that neither wraps nor shrinks", "Label", "1,234,567,890,123"},
      // Each '<' may open a tag, and none of these does: the text is still read once, not once for each '<'.
      {"half a megabyte of '<'", "Message", Repeated("<", 1 << 19)},
      {"openings of tags that never close", "Message", Repeated("<color=#ff0000 <", 1 << 19)},
      {"a '<' before every letter and one '>' at the end", "Message", Repeated("<a", 1 << 19) + ">"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const Ref<SceneObject> box = canvas_->Require(each.box);
    for (const auto& other : {"Message", "Label"}) canvas_->Require<Text>(other)->SetText("");
    box->Get<Text>()->SetText(each.text);
    game.Step();

    const Vec2 shown = box->Get<Text>()->ShownSize();
    EXPECT_LE(shown.x, box->Size().x);
    EXPECT_LE(shown.y, box->Size().y);
    EXPECT_GT(shown.x, 0) << "what fits is shown";
    // A letter's picture reaches a little past its advance and its line.
    const Rect area = ScreenRectOf(box), inked = Inked();
    const float slack = box->Get<Text>()->style.fontSize * 0.25f;
    EXPECT_GE(inked.x, area.x - slack);
    EXPECT_GE(inked.y, area.y - slack);
    EXPECT_LE(inked.Max().x, area.Max().x + slack);
    EXPECT_LE(inked.Max().y, area.Max().y + slack);

    const TextLayout layout(each.text, box->Get<Text>()->style, box->Size());
    EXPECT_LE(layout.letters.size(), TextLayout::kMostLetters);
  }
}

TEST_F(TextLayoutTest, ATextThatFitsLosesNothing) {
  const auto message = canvas_->Require<Text>("Message");
  const std::string text = "Sorry for the trouble!\nHere are <color=#ff0000>30 coins</color>.";
  message->SetText(text);
  game.Step();
  const TextLayout whole(text, message->style, message->object()->Size());
  EXPECT_EQ(message->ShownSize(), whole.Size());
  EXPECT_EQ(whole.lines.size(), 2u);
  EXPECT_EQ(whole.lines.back().end, whole.letters.size());

  const std::string stray = "1 < 2 <<color=#ff0000>3</color> <color=x";
  EXPECT_EQ(TextLayout(stray, message->style, {}).letters.size(), std::string_view("1 < 2 <3 <color=x").size())
      << "a '<' that opens no tag is a letter";
}

}  // namespace
}  // namespace Fizzgrove
