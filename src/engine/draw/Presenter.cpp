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
    : renderer_(renderer), draw_(renderer), cover_(renderer), showing_(Showing::For(renderer)) {
  SDL_RendererInfo info{};
  plan_.KeepScaledPicturesWhole(SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0);
}

glm::ivec2 Presenter::WindowSize() const {
  glm::ivec2 size{0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void Presenter::Invalidate() {
  damage_.Forget();
  showing_->Forget();
}

void Presenter::Reset() {
  cover_.Forget();
  Invalidate();
}

bool Presenter::Compose(const DrawList& list) {
  shown_ = &list;
  // The plain path, which every frame drawn in parts must match.
  if (Settings::Flag("screen.drawWhole")) Invalidate();
  const glm::ivec2 window = WindowSize();
  const ScreenFit fit(window, list.windowScale);
  if (std::exchange(window_, window) != window) {
    showing_->Resize(window);
    cover_.Drop();
    damage_.Forget();
  }
  // No area of the screen reaches the margins: a new backdrop has them drawn anew with all the rest.
  if (std::exchange(backdrop_, list.backdrop) != list.backdrop && !fit.Margins().empty()) Invalidate();
  const auto areas = damage_.Compare(list, Screen::Size());
  if (areas.empty()) return false;
  const CoverCopy::Use cover = cover_.Look(list, window, damage_);

  // The device takes a clip's left and top edges to the window pixel at or before them and cuts its size down to whole
  // pixels, which can leave its right and bottom edges up to two pixels short: those are taken further, so that every
  // pixel whose centre lies in an area is redrawn, and no pixel whose centre lies beyond the slack with which quads are
  // picked for it.
  const int margin = static_cast<int>(std::ceil(1.5f / std::max(list.windowScale, 0.01f)));
  areas_.clear();
  reaches_.clear();
  froms_.clear();
  copied_.clear();
  mends_.clear();
  // The areas draw what lies over the cover, over its copy; or all that they reach, over black, without a cover. Of a
  // copy that is mended, only the areas where the veil or what lies below it changed draw those again and read them
  // back into the copy: the others start from the copy, which still shows there what they would draw.
  for (const Damage::Area& area : areas) {
    areas_.push_back({area.x, area.y, area.width, area.height});
    reaches_.push_back({area.x, area.y, area.width + margin, area.height + margin});
    const bool mends = cover.mend && damage_.ChangedBelowVeil(area), copied = cover.fromCopy || (cover.mend && !mends);
    mends_.push_back(mends);
    copied_.push_back(copied);
    froms_.push_back(copied ? cover.end : cover.From());
  }
  const auto fewPixels = [this] {
    long long reached = 0;
    for (const SDL_Rect& reach : reaches_) reached += static_cast<long long>(reach.w) * reach.h;
    return reached <= static_cast<long long>(Screen::Width()) * Screen::Height() * kMostRedrawnShare;
  };
  const bool little = fewPixels();
  // Each area starts from the copy or from black without a cover, and one that mends splits the draw that crosses the
  // cover's end.
  std::size_t starts = 0;
  for (std::size_t area = 0; area < areas_.size(); ++area)
    starts += (copied_[area] || cover.first == CoverCopy::kNone ? 1 : 0) + (mends_[area] ? 1 : 0);
  const auto pictureChanges = [&] {
    std::size_t changes = 0;
    for (std::size_t area = 0; area < areas_.size(); ++area) changes += copied_[area] ? 0 : plan_.PictureChanges(area);
    return changes;
  };
  drawn_ = {.areas = areas.size()};
  // The plan may grow the reaches, to take in pictures that the device would draw otherwise when cut.
  if (showing_->Holds() && !cover.keep && little && plan_.Make(list, reaches_, froms_) + starts <= kMostAreaDraws &&
      pictureChanges() <= kMostPictureChanges && fewPixels()) {
    drawn_.fromCopy = cover.fromCopy;
    drawn_.mended = cover.mend;
    drawn_.areasMended = static_cast<std::size_t>(std::ranges::count(mends_, true));
    DrawParts(list, fit, cover);
  } else {
    drawn_.whole = true;
    DrawWhole(list, fit, cover, little);
  }
  return true;
}

// Much changed, or the kept picture cannot be drawn over: all is drawn anew.
void Presenter::DrawWhole(const DrawList& list, const ScreenFit& fit, const CoverCopy::Use& cover, bool little) {
  draw_.Clear(list, fit);
  if (cover.keep) {
    draw_.Quads(list, cover.From(), cover.end);
    cover_.Keep(cover, fit.Window());
    draw_.Quads(list, cover.end);
  } else {
    draw_.Quads(list, cover.From());
  }
  showing_->DrewWhole(little);
}

void Presenter::DrawParts(const DrawList& list, const ScreenFit& fit, const CoverCopy::Use& cover) {
  showing_->Resume();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  const auto draw = [&](std::size_t area) {
    const SDL_Rect& reach = reaches_[area];
    SDL_RenderSetClipRect(renderer_, &reach);
    if (copied_[area]) {
      cover_.Show(reach, fit);
    } else if (cover.first == CoverCopy::kNone) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &reach);
    }
    if (mends_[area]) {
      draw_.Planned(list, plan_, area, 0, cover.end);
      cover_.Mend(areas_[area], fit);
      draw_.Planned(list, plan_, area, cover.end);
    } else {
      draw_.Planned(list, plan_, area);
    }
  };
  // The areas that mend the copy go last: where one that starts from the copy reaches into one that mends, the one that
  // mends draws over it, so that no pixel comes from a part of the copy whose mend failed to read.
  for (std::size_t area = 0; area < reaches_.size(); ++area) {
    if (!mends_[area]) draw(area);
  }
  for (std::size_t area = 0; area < reaches_.size(); ++area) {
    if (mends_[area]) draw(area);
  }
  if (cover.mend) cover_.Mended(cover);
  for (const SDL_Rect& reach : reaches_) showing_->DrewPart(fit.PixelsOf(reach));
}

void Presenter::Repeat(const DrawList& list) {
  if (showing_->Repeat()) return;
  draw_.Clear(list, ScreenFit(WindowSize(), list.windowScale));
  draw_.Quads(list);
}

void Presenter::Present() {
  const glm::ivec2 window = WindowSize();
  if (showing_->Present(window) || !shown_) return;
  // The device's buffers took the window's new size only with that frame, which it may therefore show where the old
  // size put it, rows cut off at one edge and none drawn at the other; and as nothing may change on the screen for a
  // long time, the frame is drawn and shown again at once, whole.
  Invalidate();
  const ScreenFit fit(window, shown_->windowScale);
  draw_.Clear(*shown_, fit);
  draw_.Quads(*shown_);
  showing_->DrewWhole(false);
  showing_->Present(window);
}

}  // namespace engine
