/*
 * Finds the text of a local notification by its number. The table holds ranges of numbers with two
 * wordings each; the lookup walks it from the top, takes the first range that fits and picks the
 * wording by the platform of the build. A number outside the ranges gives an empty string.
 */
#include "frame/GlobalSetting.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

// The text of the notifications from `first` to `last`; on the second phone platform it has pictograms.
struct PushText {
  // Both ends belong to the range.
  int first, last;
  const char* android;
  const char* other;
};

// The ranges do not overlap, so the order of the rows does not matter; if two did, the upper one
// would win. 5, 9 to 11 and 15 to 99 have no row.
constexpr PushText kPushTexts[] = {
    {1, 1, "Need some sweets? :D It`s Marzipath time", "🍬 🍬 Need some sweets? 😃 It`s Marzipath time! 💓"},
    {2, 2, "Delicious candies await you. Head into the game now :)",
     "🍭 😍 🍭 Delicious candies await you\nHead into the game now"},
    {3, 3, "The sweetest match-3 game ever! PLAY NOW :D", "The Sweetest 🍬 Match-3 Game Ever! PLAY NOW 😃"},
    {4, 4, "Ready to crush candies? :v PLAY NOW", "Ready to CRUSH 👊 candies? PLAY NOW🍬 😍 🍬"},
    {6, 6, "Your life just restored! You will win this time", "❤️ LIFE restored! You will win this time 👍"},
    {7, 7, "Your friend just sent you a life! Come back and PLAY!",
     "❤️ Your Friend just sent you a LIFE! ❤️ Come back & PLAY~!"},
    {8, 8, "Now you have FULL LIFE again!", "Your LIFE is FULL 👍 now! ❤️ ❤️ ❤️ ❤️ ❤️"},
    {12, 12, "Check your today's fortune!", "Check your today's fortune!"},
    {13, 13, "1 Hour Left! Road to Candy House is closing.", "⏰ 1 Hour Left! Road to Candy House is closing."},
    {14, 14, "6 Hours, FINAL Chance to get to Candy House!", "⏰ 6 Hours, FINAL Chance to get to Candy House!"},
    {100, 199, "The sweetest time. Spend a little time and have some fun ;)",
     "⏰ Sweet Time Again! ⏰ Come back to Marzipath and have some fun 😃"},
    {200, 299, "Have lunch with SWEETEST puzzle game! Play Now!", "LUNCH BREAK! 🍴 PLAY Yummy & Sweet game NOW 🎮"},
    {300, 399, "Ready to crush some candies? :v PLAY NOW!", "Happy meal 🍴with the Family & PLAY Marzipath!🎮"},
    {400, 499, "Time to relax with sweet game. PLAY NOW!", "Time to relax ☕️ with sweet game.PLAY NOW!"},
    {500, 599, "Check your today's fortune!", "Check your today's fortune!"},
};

}  // namespace

std::string UIManager::GetLocalPushDesc(int index) {
  for (const PushText& text : kPushTexts) {
    // 250 lies above the last number of the rows up to {100, 199} and stops at {200, 299}.
    if (index < text.first || index > text.last) continue;
    return GlobalSetting::Platform == BuildPlatform::Apple ? text.other : text.android;
  }
  // Reached for a number in a gap, such as 5, and for one below 1 or above 599.
  return {};
}

}  // namespace Fizzgrove
