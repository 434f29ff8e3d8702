/*
 * Finds pictures by name in an index read from the assets, loads their pixels when a region is
 * first asked for, and answers where on a texture they lie. Region is the way in: when the wanted
 * level has no texture or was loaded too small, Load passes the file's pixels from Read to
 * Install, which packs a small picture on a shared page and gives a large one its own texture.
 * Both releases empty the regions, which makes the next Region load again.
 */
#include "engine/draw/Sprite.h"

#include <map>
#include <sstream>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/draw/Texture.h"
#include "engine/io/Files.h"
#include "engine/system/Application.h"

namespace engine {
namespace {

constexpr int kMaxPackedSide = 260;
// A picture loaded for a smaller window loads again when the window has grown by more than this share.
constexpr float kRegrowth = 1.1f;

float shownScale = 1;

struct Catalogue {
  Catalogue() {
    std::istringstream index(Files::Read(Application::AssetPath() / "art/index.txt").value_or(""));
    index.imbue(std::locale::classic());
    std::string name;
    Vec2 size;
    Insets borders;
    // Reading stops at the first entry that does not parse, and later ones are not listed; of two
    // with one name the first stays.
    while (index >> name >> size.x >> size.y >> borders.left >> borders.top >> borders.right >> borders.bottom) {
      sprites.try_emplace(name, name, size, borders);
    }
  }

  std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace

Sprite::Sprite(std::string name, Vec2 size, Insets borders) : name_(std::move(name)), size_(size), borders_(borders) {}

Sprite::~Sprite() = default;

const Sprite* Sprite::Find(std::string_view name) {
  const auto& sprites = Forever<Catalogue>().sprites;
  const auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : &found->second;
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
  auto sprite = std::make_shared<Sprite>("", Vec2(width, height));
  sprite->ownTexture_ = std::make_unique<Texture>(width, height);
  sprite->levels_.fill({sprite->ownTexture_.get(), {0, 0, 1, 1}});
  // As shownScale never passes 1, Region never tries to load this one again.
  sprite->loadedScale_ = 1;  // Its pixels come from whoever made it, never from a file.
  sprite->SetPixels(rgba);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Decode(std::string_view bytes) {
  const auto bitmap = Bitmap::Decode(bytes);
  if (!bitmap) return nullptr;
  return FromPixels(bitmap->width, bitmap->height,
                    {reinterpret_cast<const std::uint8_t*>(bitmap->pixels.data()), bitmap->pixels.size() * 4});
}

void Sprite::SetPixels(std::span<const std::uint8_t> rgba) {
  const int width = static_cast<int>(size_.x), height = static_cast<int>(size_.y);
  if (ownTexture_ && std::ssize(rgba) >= std::ptrdiff_t{4} * width * height)
    ownTexture_->Upload(0, 0, width, height, rgba.data());
}

void Sprite::ReleaseUnused() {
  const bool packedToo = Texture::Release(Texture::Pages::Pictures);
  for (auto& [name, sprite] : Forever<Catalogue>().sprites) {
    // When the pages stay, packed regions still point at living textures and are kept; once they
    // are freed, every region must be forgotten.
    if (!packedToo && !sprite.ownTexture_) continue;
    sprite.ownTexture_.reset();
    sprite.levels_ = {};
  }
}

void Sprite::Release() const {
  // A picture without a name has no file to load again from.
  if (name_.empty() || !ownTexture_) return;
  ownTexture_.reset();
  levels_ = {};
}

void Sprite::SetShownScale(float scale) { shownScale = std::clamp(scale, 0.01f, 1.0f); }

int Sprite::LevelFor(float scale) { return scale >= 0.55f ? 0 : scale >= 0.27f ? 1 : 2; }

const TextureRegion& Sprite::Region(float scale) const {
  const int level = LevelFor(scale);
  // A large picture serves all levels from one texture, which is replaced before anything of this frame draws it.
  const bool shownLarger = (level == 0 || ownTexture_) && loadedScale_ * kRegrowth < shownScale;
  // A picture loaded at 0.5 is kept at a shown scale of 0.54, as 0.5 * 1.1 is 0.55, and loads
  // again at 0.6.
  if (!levels_[level].texture || shownLarger) Load(level);
  return levels_[level];
}

void Sprite::Load(int level) const { Install(level, Read(), shownScale); }

std::optional<Bitmap> Sprite::Read() const {
  return Bitmap::Decode(Files::Read(Application::AssetPath() / "art" / (name_ + ".png")).value_or(""));
}

void Sprite::Prepare(std::optional<Bitmap> pixels) const {
  if (!levels_[0].texture) Install(0, std::move(pixels), 1);
}

void Sprite::Install(int level, std::optional<Bitmap> bitmap, float scale) const {
  // A single pixel stands in, so that Region finds a texture and does not read the file again at
  // each draw.
  if (!bitmap) {
    Log::Error("The picture {} cannot be read", name_);
    bitmap.emplace(1, 1);
  }
  const bool large = std::max(bitmap->width, bitmap->height) > kMaxPackedSide;
  if (level == 0 || large) {
    loadedScale_ = scale;
    if (scale < 1) {
      bitmap = bitmap->Shrunk(static_cast<int>(std::lround(static_cast<float>(bitmap->width) * scale)),
                              static_cast<int>(std::lround(static_cast<float>(bitmap->height) * scale)));
    }
  }
  // A small picture 200 wide becomes 100 at level 1 and 50 at level 2, whatever the window's size.
  for (int step = 0; step < level && !large; ++step) bitmap = bitmap->Halved();
  bitmap->BleedColors();
  if (large) {
    // This destroys the texture held before, so all three regions must move to the new one at
    // once.
    ownTexture_ = std::make_unique<Texture>(*bitmap, Texture::Kept::InFile);
    levels_.fill({ownTexture_.get(), {0, 0, 1, 1}});
  } else {
    levels_[level] = Texture::Pack(*bitmap, Texture::Pages::Pictures);
  }
}

}  // namespace engine
