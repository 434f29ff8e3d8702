#include "engine/draw/Presenter.h"

#include <SDL.h>

#include <algorithm>

#include "engine/draw/Camera.h"
#include "engine/system/Settings.h"

namespace engine {
namespace {

// A frame that changes more than this share of the screen is drawn whole, without the kept picture.
constexpr double kMostRedrawnShare = 0.5;
// A frame whose changed areas need more draws than this is drawn whole. Until it makes the picture, a device holds a
// copy of its drawing state for each draw that changes the clip, the texture or the blending, and the areas of a busy
// frame, each drawing the batches over it in turn, could need several hundred of them.
constexpr std::size_t kMostAreaDraws = 300;
// Nor may areas that do not start from a kept copy take another picture more often than this: with no copy, each area
// draws all that lies over the cover again. The software GL driver keeps about 17 KB for each draw
// that binds another texture, until the frame is shown: under a popup's dim whose copy is not yet kept, each area draws
// the lobby's pictures, the dim and the popup's again, one texture after the other, and a frame of 26 such areas held
// 4.7 MB that way, more than the whole frame's 61 batches. The areas of a board in play take another picture in fewer
// draws than this in all but about one frame of a hundred.
constexpr std::size_t kMostPictureChanges = 150;

}  // namespace

Presenter::Presenter(SDL_Renderer* renderer)
    : renderer_(renderer),
      damage_(static_cast<int>(Settings::Number("screen.tile", Damage::kTile, {4, 40}))),
      draw_(renderer),
      cover_(renderer),
      showing_(Showing::For(renderer, Settings::Flag("screen.swapWhole"))),
      swapsWhole_(Settings::Flag("screen.swapWhole")) {
  SDL_RendererInfo info{};
  plan_.KeepScaledPicturesWhole(SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0);
}

glm::ivec2 Presenter::WindowSize() const {
  glm::ivec2 size{0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void Presenter::Forget(Reason reason) {
  state_.Forget(reason);
  if (reason != Reason::DeviceReset) return;
  // Its textures, the copy's and the kept picture's, were lost with the others'.
  cover_.DeviceLost();
  showing_->Resize(WindowSize());
}

void Presenter::FollowShowing(glm::ivec2 window) {
  if (Settings::Flag("screen.swapWhole") == swapsWhole_) return;
  swapsWhole_ = !swapsWhole_;
  showing_ = Showing::For(renderer_, swapsWhole_);
  Forget(Reason::NewShowing);
  showing_->Resize(window);
}

bool Presenter::Compose(const DrawList& list) {
  shown_ = &list;
  const bool asked = Settings::Flag("screen.drawWhole");
  if (asked) Forget(Reason::DrawWhole);
  const glm::ivec2 window = WindowSize();
  FollowShowing(window);
  const ScreenFit fit(window, list.windowScale);
  if (state_.Follow(window, list.windowScale, list.backdrop, !fit.Margins().empty())) showing_->Resize(window);
  const std::uint64_t generation = state_.Generation();
  const auto areas = damage_.Compare(list, Screen::Size(), generation);
  if (areas.empty()) return false;
  // The plain path keeps and reads back nothing that only frames drawn in parts would use: no copy of the cover, and
  // no kept picture.
  const CoverCopy::Use cover = asked ? CoverCopy::Plain(list) : cover_.Look(list, window, damage_, generation);
  FindParts(areas, cover, list.windowScale);
  // Measured before the plan, which may grow the parts: a frame that changed this little is worth keeping.
  const bool little = !asked && FewPixels(false);
  const Whole why = asked ? Whole::Asked : WhyWhole(list, cover, little);
  drawn_ = {.whole = why != Whole::No, .why = why, .copiedOnto = showing_->CopiesParts(), .areas = areas.size()};
  if (drawn_.whole) {
    ++wholeDraws_;
    DrawWhole(list, fit, cover, little);
  } else {
    drawn_.fromCopy = cover.fromCopy;
    drawn_.mended = cover.mend;
    drawn_.areasMended = static_cast<std::size_t>(std::ranges::count_if(parts_, &DrawPlan::Part::mends));
    DrawParts(list, fit, cover);
  }
  TintRedrawn(areas);
  return true;
}

void Presenter::FindParts(std::span<const Damage::Area> areas, const CoverCopy::Use& cover, float scale) {
  // The device takes a clip's left and top edges to the window pixel at or before them and cuts its size down to whole
  // pixels, which can leave its right and bottom edges up to two pixels short: those are taken further, so that every
  // pixel whose centre lies in an area is redrawn, and no pixel whose centre lies beyond the slack with which quads are
  // picked for it.
  const int margin = static_cast<int>(std::ceil(1.5f / std::max(scale, 0.01f)));
  parts_.clear();
  // The areas draw what lies over the cover, over its copy; or all that they reach, over black, without a cover. Of a
  // copy that is mended, only the areas where the veil or what lies below it changed draw those again and read them
  // back into the copy: the others start from the copy, which still shows there what they would draw.
  for (const Damage::Area& area : areas) {
    const bool mends = cover.mend && damage_.ChangedBelowVeil(area), copied = cover.fromCopy || (cover.mend && !mends);
    parts_.push_back({.area = {area.x, area.y, area.width, area.height},
                      .reach = {area.x, area.y, area.width + margin, area.height + margin},
                      .from = copied ? cover.end : cover.From(),
                      .copied = copied,
                      .mends = mends});
  }
}

bool Presenter::FewPixels(bool planned) const {
  long long reached = 0;
  for (const DrawPlan::Part& part : parts_) {
    const SDL_Rect& rect = planned ? part.planned : part.reach;
    reached += static_cast<long long>(rect.w) * rect.h;
  }
  return reached <= static_cast<long long>(Screen::Width()) * Screen::Height() * kMostRedrawnShare;
}

Presenter::Whole Presenter::WhyWhole(const DrawList& list, const CoverCopy::Use& cover, bool little) {
  if (!showing_->Holds(state_.Generation())) return Whole::NotHeld;
  if (cover.keep) return Whole::KeepingCover;
  if (!little) return Whole::ManyPixels;
  // Each part starts from the copy or from black without a cover, and one that mends splits the draw that crosses the
  // cover's end.
  std::size_t starts = 0;
  for (const DrawPlan::Part& part : parts_)
    starts += (part.copied || cover.first == CoverCopy::kNone ? 1 : 0) + (part.mends ? 1 : 0);
  if (plan_.Make(list, parts_) + starts > kMostAreaDraws) return Whole::ManyDraws;
  std::size_t pictureChanges = 0;
  for (std::size_t place = 0; place < parts_.size(); ++place)
    pictureChanges += parts_[place].copied ? 0 : plan_.PictureChanges(place);
  if (pictureChanges > kMostPictureChanges) return Whole::ManyPictures;
  // The plan grows a part that cuts a picture that the device would draw otherwise when cut.
  if (!FewPixels(true)) return Whole::GrownPastHalf;
  return Whole::No;
}

// Much changed, or the kept picture cannot be drawn over: all is drawn anew.
void Presenter::DrawWhole(const DrawList& list, const ScreenFit& fit, const CoverCopy::Use& cover, bool keepPicture) {
  draw_.Clear(list, fit);
  if (cover.keep) {
    draw_.Quads(list, cover.From(), cover.end);
    cover_.Keep(cover, fit.Window(), state_.Generation());
    draw_.Quads(list, cover.end);
  } else {
    draw_.Quads(list, cover.From());
  }
  showing_->DrewWhole(keepPicture, state_.Generation());
}

void Presenter::DrawParts(const DrawList& list, const ScreenFit& fit, const CoverCopy::Use& cover) {
  showing_->Resume();
  bool read = true;  // Every mend of the copy read what it drew back.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  const auto draw = [&](std::size_t place) {
    const DrawPlan::Part& part = parts_[place];
    SDL_RenderSetClipRect(renderer_, &part.planned);
    if (part.copied) {
      cover_.Show(part.planned, fit);
    } else if (cover.first == CoverCopy::kNone) {
      // Two window pixels larger on each side than the clip, which cuts it. The device takes the clip's edges out to
      // the pixel at or past them, which can take in a pixel whose centre lies outside the part; a fill, which the
      // device rounds by the pixels' centres (and may turn upside down), must reach past that centre, or the pixel
      // keeps the last picture and is drawn over again. A point past the edge does not where a point is less than
      // half a pixel, as in a window under half the screen's size.
      const int past = static_cast<int>(std::ceil(2 / std::max(fit.Scale(), 0.01f)));
      const SDL_Rect& clip = part.planned;
      const SDL_Rect black{clip.x - past, clip.y - past, clip.w + 2 * past, clip.h + 2 * past};
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &black);
    }
    if (part.mends) {
      draw_.Planned(list, plan_, place, 0, cover.end);
      read = read && cover_.Mend(part.area, fit);
      draw_.Planned(list, plan_, place, cover.end);
    } else {
      draw_.Planned(list, plan_, place);
    }
  };
  // The parts that mend the copy go last: where one that starts from the copy reaches into one that mends, the one that
  // mends draws over it, so that no pixel comes from a part of the copy whose mend failed to read.
  for (std::size_t place = 0; place < parts_.size(); ++place) {
    if (!parts_[place].mends) draw(place);
  }
  for (std::size_t place = 0; place < parts_.size(); ++place) {
    if (parts_[place].mends) draw(place);
  }
  if (cover.mend) cover_.Mended(cover, read, state_.Generation());
  for (const DrawPlan::Part& part : parts_) showing_->DrewPart(fit.PixelsOf(part.planned));
}

void Presenter::TintRedrawn(std::span<const Damage::Area> areas) {
  if (!Settings::Flag("screen.showRedrawn")) return;
  // A hue of its own for each frame, so that the areas of one frame stand out from the last one's.
  static constexpr SDL_Color kTints[] = {{255, 40, 120, 70}, {40, 200, 255, 70}, {255, 220, 40, 70}};
  const SDL_Color& tint = kTints[tints_++ % std::size(kTints)];
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
  for (const Damage::Area& area : areas) {
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_RenderFillRect(renderer_, &rect);
  }
}

void Presenter::Repeat(const DrawList& list) {
  if (showing_->Repeat(state_.Generation())) return;
  draw_.Clear(list, ScreenFit(WindowSize(), list.windowScale));
  draw_.Quads(list);
}

void Presenter::Present() {
  const glm::ivec2 window = WindowSize();
  if (showing_->Present(window)) return;
  // The device's buffers took the window's new size only with that frame, which it may therefore show where the old
  // size put it, rows cut off at one edge and none drawn at the other; and as nothing may change on the screen for a
  // long time, the frame is drawn and shown again at once, whole.
  Forget(Reason::Swapped);
  if (!shown_) return;
  const ScreenFit fit(window, shown_->windowScale);
  draw_.Clear(*shown_, fit);
  draw_.Quads(*shown_);
  ++wholeDraws_;
  showing_->DrewWhole(false, state_.Generation());
  // Shown again, the window holds the list compared last in this generation too, so that a screen at rest draws
  // nothing more; should the window have changed its size once more meanwhile, the next frame starts again.
  if (showing_->Present(window))
    damage_.Carry(state_.Generation());
  else
    Forget(Reason::Swapped);
}

}  // namespace engine
