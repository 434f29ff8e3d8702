// Layouts, widgets and drawing, through real input.

#include <SDL.h>

#include "engine/draw/DrawList.h"
#include "engine/draw/Texture.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using testing::HasSubstr;

// Tests here run against one canvas that Show builds from a piece of markup. Tests that need no
// game use plain TEST instead.
class Widgets : public EngineTest {
 protected:
  // Wraps the children in a canvas of a fixed name and steps one frame before it returns, so that
  // a test can read sizes and positions that the layout works out, or tap at once.
  Ref<SceneObject> Show(std::string_view children) {
    Layouts::Define(fmt::format("<canvas name='TestCanvas'>{}</canvas>", children));
    const auto canvas = Instantiate("TestCanvas");
    game.Step();
    return canvas;
  }
};

TEST_F(Widgets, TemplatesTakeStylesParametersRepeatsAndSlots) {
  // The repeat defines one template for each entry of its list: "Wide 300" fills Name and width
  // and gives TestWide, 300 wide, and "Slim 30" gives TestSlim.
  Layouts::Define(R"(<layouts>
    <style name="testBase" fontSize="20" outline="2"/>
    <style name="testBig" style="testBase" fontSize="50"/>
    <object name="testCard" size="10 10" default.label="none">
      <text name="Label" style="testBig" text="{label} {0}"/><object name="Badge" if="{badge}"/><object name="Body"><slot/></object>
    </object>
    <repeat var="Name width" each="Wide 300, Slim 30">
      <testCard name="Test{Name}" size="{width} 10" label="{Name}"><repeat count="3" from="1"><object name="Row{i}"/></repeat></testCard>
    </repeat></layouts>)");
  const auto card = Instantiate("TestWide");
  EXPECT_EQ(card->Size(), Vec2(300, 10));
  // {label} takes the value that the card was given, over its default "none". {0} names no
  // parameter and comes through unchanged.
  EXPECT_EQ(card->Find<Text>("Label")->GetText(), "Wide {0}");
  // The style's own 50 wins over the 20 of the style that it builds on, while the outline of 2 is
  // inherited.
  EXPECT_EQ(card->Find<Text>("Label")->style.fontSize, 50);
  EXPECT_EQ(card->Find<Text>("Label")->style.outline, 2);
  // The card's children land where the template has its slot, inside Body, and the count starts at
  // 1, so the three are Row1 to Row3.
  EXPECT_TRUE(card->Find("Body/Row3"));
  // No badge was passed and it has no default, so the condition drops the object altogether.
  EXPECT_FALSE(card->Find("Badge"));
}

// A window that is a column: its frame stretches behind the parts, and it closes up over the one that it hides.
TEST_F(Widgets, AFittingColumnClosesUpOverAHiddenChildAndLeavesAStretchedOneToItsAnchors) {
  const auto canvas = Show(R"(<column name='Sheet' fit='true' spacing='10' padding='0 20 0 30' size='200 0'>
      <object name='Frame' stretch='0'/>
      <object name='A' size='100 40'/><object name='B' size='100 60'/><object name='C' size='100 50'/></column>)");
  const Ref<SceneObject> sheet = canvas->Require("Sheet"), frame = canvas->Require("Frame");
  // Heights of the children's centres measured from the sheet's own centre, upwards.
  const auto centres = [&] {
    std::vector<float> ys;
    for (const char* name : {"A", "B", "C"}) ys.push_back(canvas->Require(name)->LocalPosition().y);
    return ys;
  };
  // The second padding number is the space above and the fourth the space below; the stretched
  // Frame adds neither height nor spacing. The sum is 220.
  EXPECT_EQ(sheet->Size().y, 20 + 40 + 10 + 60 + 10 + 50 + 30);
  // The top edge lies at 110, so A is centred at 110 - 20 - 20 = 70, B at 70 - 20 - 10 - 30 = 10
  // and C at 10 - 30 - 10 - 25 = -55.
  EXPECT_EQ(centres(), (std::vector<float>{70, 10, -55}));
  canvas->Require("B")->SetActive(false);
  game.Step();
  // The hidden child takes one spacing with it: 220 - 60 - 10 = 150. The top is now at 75, which
  // puts A at 75 - 20 - 20 = 35 and C at 35 - 20 - 10 - 25 = -20.
  EXPECT_EQ(sheet->Size().y, 20 + 40 + 10 + 50 + 30);
  EXPECT_EQ(centres()[0], 35);
  EXPECT_EQ(centres()[2], -20);
  EXPECT_EQ(frame->Size(), sheet->Size());
  EXPECT_EQ(frame->LocalPosition(), Vec2(0));
}

TEST_F(Widgets, ABrokenLayoutNamesItsFileAndItsFault) {
  // Each entry pairs a fault with a word that the message must hold. The order matters for the
  // last one: it is the ninth, so it is defined as Broken8, and only under that name does its body
  // contain itself. A case added before it means that its number must change too.
  const std::vector<std::pair<std::string, std::string>> cases{{"<image sprite='no/such'/>", "no/such"},
                                                               {"<text text='@NO_SUCH'/>", "NO_SUCH"},
                                                               {"<object behaviour='Nobody'/>", "Nobody"},
                                                               {"<object sise='3'/>", "sise"},
                                                               {"<object at='1 x'/>", "1 x"},
                                                               {"<nothing/>", "nothing"},
                                                               {"<scroll/>", "Content"},
                                                               {"<image>", "mismatch"},
                                                               {"<Broken8/>", "holds itself"}};
  for (int index = 0; const auto& [xml, fault] : cases) {
    const std::string name = fmt::format("Broken{}", index++);
    // Defining and checking share one lambda, because some faults, such as the unclosed tag, can
    // show while the text is read and others only once the names in it are looked up. The init
    // capture of xml is there for compilers that do not let a lambda capture a structured binding
    // directly.
    const auto load = [&, &xml = xml] {
      Layouts::Define(fmt::format("<object name='{}'>{}</object>", name, xml), "broken.xml");
      Layouts::Check(name);
    };
    EXPECT_THAT(load, testing::ThrowsMessage<LayoutError>(testing::AllOf(HasSubstr("broken.xml"), HasSubstr(fault))));
  }
}

TEST_F(Widgets, AButtonTakesOnlyTapsThatReachIt) {
  // Both objects sit at the centre, and the cover of 300 comes later and so lies over the button
  // of 200. With hit='true' it takes the tap although it shows nothing.
  const auto canvas =
      Show("<group name='Group'><button name='Go' size='200'/></group><object name='Cover' size='300' hit='true'/>");
  int clicks = 0;
  canvas->Find<Button>("Go")->onClick.Add({kLasting, [&clicks] { ++clicks; }});
  // Reading the count also sets it back to 0, so each call judges its own tap, and a tap that
  // clicked twice would fail as well.
  const auto tapCounts = [&] {
    game.Tap("Go");
    return std::exchange(clicks, 0) == 1;
  };
  EXPECT_FALSE(tapCounts());
  canvas->Find("Cover")->SetActive(false);
  EXPECT_TRUE(tapCounts());

  // The component is switched off and on again while its object goes inactive in between. Enabling
  // the component must not undo the inactive object, so the tap still does nothing.
  EventSystem::Main()->SetEnabled(false);
  EventSystem::Main()->object()->SetActive(false);
  EventSystem::Main()->SetEnabled(true);
  EXPECT_FALSE(tapCounts()) << "The two switches are independent";
  EventSystem::Main()->object()->SetActive(true);
  // Pressed on the button at the centre, released near the corner. The count was set back to 0 by
  // the last tapCounts, so it can be read directly.
  game.Drag({360, 640}, {10, 10});
  EXPECT_EQ(clicks, 0) << "Released elsewhere";
  // The switch is on the group and not on the button, which must heed its parent.
  canvas->Find<CanvasGroup>("Group")->interactable = false;
  EXPECT_FALSE(tapCounts());
}

TEST_F(Widgets, ScrollViewsCoastStayInBoundsAndPassCrossDragsOutwards) {
  // The list is nested in a pager that scrolls across. Its 30 rows of 100 make 3000 points in a
  // view of 600, so it can scroll by 2400 at most.
  const auto canvas =
      Show(R"(<scroll name='Pager' horizontal='true' size='600 600'><object name='Content' size='1800 600'>
      <scroll name='List' nested='true' size='600 600'><column name='Content' anchor='top' pivot='top' fit='true' size='600 0'>
        <repeat count='30'><button name='Row{i}' size='600 100'/></repeat></column></scroll></object></scroll>)");
  const auto pager = canvas->Find<ScrollRect>("Pager"), list = canvas->Find<ScrollRect>("List");
  canvas->Find<Button>("Row3")->onClick.Add([] { ADD_FAILURE() << "A drag is no click"; });
  // The press lands on Row3, whose click handler fails the test, and the pointer then moves up by
  // 200.
  game.Drag({360, 600}, {360, 800});
  const float released = list->content->AnchoredPosition().y;
  game.Wait(3);
  // The content went on by more than 100 after the pointer was let go, and the pager did not take
  // part.
  EXPECT_GT(list->content->AnchoredPosition().y, released + 100);
  EXPECT_EQ(pager->content->AnchoredPosition(), Vec2(0));
  // A turn of the wheel far beyond the end, which must stop exactly at 3000 - 600 = 2400.
  game.Wheel({360, 640}, -100);
  EXPECT_EQ(list->content->AnchoredPosition().y, 2400);
  EXPECT_TRUE(game.Sees("Row29"));
  EXPECT_FALSE(game.Sees("Row0"));
  // 200 to the left and only 10 up: the drag is mainly across, so the list hands it to the pager
  // and stays at its end.
  game.Drag({500, 640}, {300, 650});
  EXPECT_LT(pager->content->AnchoredPosition().x, -100);
  EXPECT_EQ(list->content->AnchoredPosition().y, 2400);
}

TEST_F(Widgets, FormWidgetsTakeThePointerAndTheKeyboard) {
  const auto canvas =
      Show(R"(<dropdown name='Mode' size='200 40' at='0 300' options='One|Two|Three'><text name='Label'/></dropdown>
      <input name='Moves' size='200 40' at='0 100' content='Integer' value='20'><text name='Label'/></input>
      <slider name='Share' size='200 40' maxValue='10' wholeNumbers='true'/>
      <row behaviour='ToggleGroup' at='0 -100'><toggle name='Left' size='50' isOn='true'/><toggle name='Right' size='50'/></row>)");
  game.Tap("Mode");
  // Choosing an option sets its index, counted from 0, and closes the list, so "Two" is out of
  // sight again.
  game.Tap("Three");
  EXPECT_EQ(canvas->Find<Dropdown>("Mode")->Value(), 2);
  EXPECT_FALSE(game.Sees("Two"));

  std::string entered;
  canvas->Find<InputField>("Moves")->onEndEdit.Add({kLasting, [&entered](const std::string& text) { entered = text; }});
  game.Tap("Moves");
  // The first key replaces the 20 that was there, the letter is refused by an integer field and 57
  // is added, which makes 357. Backspace then leaves 35.
  for (const char* typed : {"3", "x", "57"}) game.Type(typed);
  game.PressKey(Key::Backspace);
  // One tap does two jobs: it ends the edit, which reports the text, and it lands on the slider.
  // That spans 260 to 460, so 400 is 140 of 200 along, or 7 of 10.
  game.Tap({400, 640});
  EXPECT_EQ(entered, "35");
  EXPECT_EQ(canvas->Find<Slider>("Share")->Value(), 7);

  game.Tap("Right");
  // The second tap on a toggle that is already on must not switch it off, as the group keeps one
  // chosen.
  game.Tap("Right");
  EXPECT_TRUE(canvas->Find<Toggle>("Right")->IsOn());
  EXPECT_FALSE(canvas->Find<Toggle>("Left")->IsOn());
}

TEST_F(Widgets, TextWrapsAndShrinksIntoItsBoxInEveryScript) {
  const auto text = Show("<text name='Text' size='200 90' fontSize='40'/>")->Find<Text>("Text");
  // Text with markup, a single word too long for the line, and two scripts in which a line may
  // break between letters or at few spaces.
  for (const char* content : {"A <color=#f00>rather</color> long sentence of words", "Unbreakablylongword",
                              "すべてのキャンディーを集めましょう", "사탕을 모두 모아 보세요 친구들"}) {
    text->SetText(content);
    // The lower bound catches a text that shrinks much further than its box asks for.
    EXPECT_THAT(text->ShownSize().x, testing::AllOf(testing::Gt(120), testing::Le(200))) << content;
    EXPECT_LE(text->ShownSize().y, 90) << content;
  }

  text->object()->SetSize({220, 400});
  text->SetText("あ\nあ");
  // The height of two lines at full size is the measure for the next text. Its first line of six
  // full-width letters takes about 240 points at size 40, a little more than the 220 of the box;
  // wrapped, it would make three lines.
  const float twoLines = text->ShownSize().y;
  text->SetText("ああああああ\nあ");
  EXPECT_LE(text->ShownSize().y, twoLines) << "a line that is a little too long shrinks, and leaves no stray letter";
}

TEST_F(Widgets, DrawingFollowsDepthLayerClipOpacityAndFill) {
  // The red image comes first in the markup but its layer lifts it over the blue one. Both span
  // 160 to 560, and the fill keeps the left quarter of the red, up to 260. The clip leaves the
  // green only 100 points around the centre.
  Show(R"(<image color='#f00' size='400' layer='UI' fill='Left' fillAmount='.25'/><image color='#00f' size='400'/>
      <object size='100' clip='true' opacity='.5'><image color='#0f0' size='400'/></object>)");
  DrawList list;
  list.Fill();
  const Bitmap picture = list.Rasterize();
  // 200 lies inside the red quarter, 280 beyond it on plain blue.
  EXPECT_EQ(picture.At(200, 640), (Bitmap::Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(280, 640), (Bitmap::Pixel{0, 0, 255, 255}));
  // Green at half opacity over blue: 127.5 rounds up to 128 and the blue keeps the rest.
  EXPECT_EQ(picture.At(360, 640), (Bitmap::Pixel{0, 128, 127, 255}));
}

TEST_F(Widgets, ADisabledButtonGreysItsLabelOutlineAndAll) {
  // The disabled sprite is the same as the normal one, so a change in the picture comes from the
  // greying and not from another sprite.
  const auto button =
      Show(R"(<button name='Walk' sprite='ui/button_slate' disabledSprite='ui/button_slate' size='400 200'>
      <text text='Walk' fontSize='90' color='#fff' outline='8' outlineColor='#0f0' stretch='0'/></button>)")
          ->Require<Button>("Walk");
  // Counts the vivid green pixels of the outline and the white ones of the face.
  const auto look = [] {
    DrawList list;
    list.Fill();
    const Bitmap picture = list.Rasterize();
    int green = 0, white = 0;
    for (const auto& [r, g, b, a] : picture.pixels) {
      // A pixel counts as green only when it stands more than 80 above both other channels, which
      // leaves out greys and whites.
      green += g > std::max(r, b) + 80;
      white += std::min({r, g, b}) > 240;
    }
    return std::pair{green, white};
  };
  const auto [greenWhileOn, whiteWhileOn] = look();
  EXPECT_GT(greenWhileOn, 100);
  EXPECT_GT(whiteWhileOn, 100);
  button->SetInteractable(false);
  // Not one vivid or white pixel may remain, and switching the button on again must bring back
  // exactly the same counts.
  EXPECT_EQ(look(), std::pair(0, 0));
  button->SetInteractable(true);
  EXPECT_EQ(look(), std::pair(greenWhileOn, whiteWhileOn));
}

TEST_F(Widgets, AClickWithinOneFrameIsSeenAsPressThenRelease) {
  // Both events are posted before the frame. If they were applied together, the button would
  // already be up when the frame looked at it, and the click would be lost; the release therefore
  // waits for the next step.
  Input::PostKey(Key::Pointer, true);
  Input::PostKey(Key::Pointer, false);
  game.Step();
  EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
  game.Step();
  EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
}

TEST(Pictures, ShrinkingAveragesWhatEachPixelCoversWithoutDarkFringes) {
  // Left half opaque red, right half clear black: the clear half must not darken the red.
  Bitmap picture(4, 4, {255, 0, 0, 255});
  for (int y = 0; y < 4; ++y) picture.At(2, y) = picture.At(3, y) = {0, 0, 0, 0};
  // Each new pixel covers 4/3 old ones. The middle one reaches from 1.33 to 2.67, half red and
  // half clear, so its alpha is halved while its colour, weighted by alpha, stays pure red.
  const Bitmap shrunk = picture.Shrunk(3, 3);
  ASSERT_EQ(shrunk.width, 3);
  ASSERT_EQ(shrunk.height, 3);
  EXPECT_EQ(shrunk.At(0, 1), (Bitmap::Pixel{255, 0, 0, 255}));
  EXPECT_EQ(shrunk.At(1, 1), (Bitmap::Pixel{255, 0, 0, 128}));  // Half covered by each side.
  EXPECT_EQ(shrunk.At(2, 1)[3], 0);

  // An opaque picture stays opaque, and keeps its average colour.
  Bitmap stripes(5, 1, {0, 0, 0, 255});
  // Columns 0, 2 and 4 are coloured, so red averages 3 * 250 / 5 = 150.
  for (int x = 0; x < 5; x += 2) stripes.At(x, 0) = {250, 100, 0, 255};
  const Bitmap narrow = stripes.Shrunk(2, 1);
  for (const auto& pixel : narrow.pixels) EXPECT_EQ(pixel[3], 255);
  // Each new pixel covers 2.5 columns; the first takes 250, 0 and half of 250, and 375 / 2.5 is
  // 150.
  EXPECT_EQ(narrow.At(0, 0)[0] + narrow.At(1, 0)[0], 2 * 150);

  EXPECT_EQ(stripes.Shrunk(9, 0).width, 5) << "never grows, and keeps one pixel at least";
  EXPECT_EQ(stripes.Shrunk(9, 0).height, 1);
}

TEST(Pictures, EveryKindOfDecodedSurfaceGivesThePixelsThatConvertingItGives) {
  struct Kind {
    const char* name;
    Uint32 format;
    // Whether one colour of the surface is marked as clear by a colour key.
    bool keyed;
  };
  const Kind kinds[] = {{"rgba", SDL_PIXELFORMAT_RGBA32, false},        {"argb", SDL_PIXELFORMAT_ARGB8888, false},
                        {"rgb", SDL_PIXELFORMAT_RGB24, false},          {"bgr", SDL_PIXELFORMAT_BGR24, false},
                        {"rgb keyed", SDL_PIXELFORMAT_RGB24, true},     {"palette", SDL_PIXELFORMAT_INDEX8, false},
                        {"palette keyed", SDL_PIXELFORMAT_INDEX8, true}};
  for (const Kind& kind : kinds) {
    // The odd width of 5 makes rows that end in padding: with 3 bytes a pixel a row holds 15
    // bytes, and SDL starts the next one at 16. Code that takes rows as packed gives wrong pixels
    // from the second row on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, kind.format);
    ASSERT_TRUE(surface) << kind.name;
    if (surface->format->palette) {
      // The first entry is the colour used as the key below, and the third is half clear, so that
      // the alpha of a palette is tested too.
      std::array<SDL_Color, 4> colours{{{200, 10, 30, 255}, {0, 90, 255, 255}, {7, 7, 7, 128}, {255, 255, 0, 255}}};
      SDL_SetPaletteColors(surface->format->palette, colours.data(), 0, colours.size());
    }
    for (int y = 0; y < surface->h; ++y) {
      auto* row = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
      const int bytes = surface->w * surface->format->BytesPerPixel;
      // Palette surfaces hold indices, which must stay below the four colours set above. The
      // others take any byte, and the cast lets larger values wrap.
      for (int x = 0; x < bytes; ++x)
        row[x] = static_cast<std::uint8_t>(surface->format->palette ? (x + y) % 4 : 37 * x + 91 * y);
    }
    // The first pixel has the colour that a keyed surface takes as clear.
    const Uint32 key = SDL_MapRGB(surface->format, 200, 10, 30);
    const SDL_Rect first{0, 0, 1, 1};
    SDL_FillRect(surface, &first, key);
    if (kind.keyed) SDL_SetColorKey(surface, SDL_TRUE, key);
    // SDL's own conversion is the measure. It is made while the surface is still the test's to
    // read, before Take gets it; afterwards the test uses only the copy.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(converted) << kind.name;
    Bitmap expected(converted->w, converted->h);
    for (int y = 0; y < converted->h; ++y) {
      // Copied row by row, since the pitch of the converted surface need not equal four bytes
      // times its width.
      std::memcpy(&expected.At(0, y),
                  static_cast<std::uint8_t*>(converted->pixels) + std::ptrdiff_t{y} * converted->pitch,
                  std::size_t{4} * converted->w);
    }
    SDL_FreeSurface(converted);
    const auto taken = Bitmap::Take(surface);
    ASSERT_TRUE(taken) << kind.name;
    EXPECT_EQ(taken->width, 5) << kind.name;
    EXPECT_EQ(taken->pixels, expected.pixels) << kind.name;
  }
}

TEST_F(Widgets, PicturesLoadAtTheSizeThatASmallerWindowShowsAndAgainWhenItGrows) {
  game.Start();
  // The width in pixels that the picture has in its texture: the share that its region covers
  // times the texture's width.
  const auto widthOf = [](const Sprite& sprite) {
    const TextureRegion& region = sprite.Region();
    return std::lround(region.uv.width * static_cast<float>(region.texture->Pixels().width));
  };
  // Without a window only the large pictures, each with a texture of its own, are released.
  for (const char* name : {"ui/splash", "lobby/home_day"}) {
    const Sprite& sprite = *Sprite::Find(name);
    // Whatever is loaded is dropped first, so that the width measured next belongs to a load at
    // the present scale.
    Sprite::ReleaseUnused();
    const long full = widthOf(sprite);
    // Dropped again, so that the next look has to load the picture at half scale.
    Sprite::ReleaseUnused();
    Sprite::SetShownScale(0.5f);
    EXPECT_EQ(widthOf(sprite), full / 2) << name;
    Sprite::SetShownScale(0.52f);  // Too little growth to load it again.
    EXPECT_EQ(widthOf(sprite), full / 2) << name;
    // Here nothing is released first: the growth alone must bring the full size back.
    Sprite::SetShownScale(1);
    EXPECT_EQ(widthOf(sprite), full) << name;
  }

  // A picture made from pixels has no file to load again from, at any size of the window.
  Sprite::SetShownScale(0.5f);
  const std::array<std::uint8_t, 8> pixels{10, 20, 30, 255, 40, 50, 60, 255};
  // Made while the window shows things at half size; it must keep both its pixels then and after
  // the scale returns to 1.
  const auto made = Sprite::FromPixels(2, 1, pixels);
  Sprite::SetShownScale(1);
  const TextureRegion& region = made->Region();
  ASSERT_EQ(region.texture->Pixels().width, 2);
  EXPECT_EQ(region.texture->Pixels().At(1, 0), (Bitmap::Pixel{40, 50, 60, 255}));
}

}  // namespace
}  // namespace Fizzgrove
