#include "engine/Engine.h"

namespace engine {
namespace {

constexpr float kListDepth = 1000;
constexpr float kRowHeight = 30;
constexpr float kMinListWidth = 120;
// Kept between a list and the screen's edge, so that its end shows as an end.
constexpr float kScreenMargin = 8;

// There is one open list at most: a click anywhere else closes it.
Ref<Dropdown>& OpenOne() {
  static Ref<Dropdown> open;
  return open;
}

}  // namespace

bool Dropdown::CloseOpenList() {
  const Ref<Dropdown> open = std::exchange(OpenOne(), {});
  if (!open || !open->list_) return false;
  Destroy(open->list_);
  return true;
}

void Dropdown::Configure(const Properties& properties) {
  Selectable::Configure(properties);
  if (properties.Has("options")) options_ = Strings::Split(properties.Get<std::string>("options"), '|');
  SetValue(properties.Get("value", 0), false);
}

void Dropdown::Awake() { Show(); }

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  CloseList();
}

void Dropdown::CloseList() {
  if (OpenOne().get() == this) OpenOne() = {};
  Destroy(list_);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  SetValue(value_, false);
}

void Dropdown::SetValue(int value, bool notify) {
  value = std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
  const bool changed = std::exchange(value_, value) != value;
  Show();
  if (changed && notify) onValueChanged(value);
}

void Dropdown::Show() {
  if (const auto label = Find<Text>("Label")) label->SetText(Caption());
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event) && !options_.empty() && !list_) OpenList();
}

// The list has a canvas of its own in screen pixels, which closes it when clicked. It opens below the box, or above it
// where there is more room, and stays clear of the screen's edge; a list that does not fit scrolls, and shows only
// whole rows when it is opened and at either end.
void Dropdown::OpenList() {
  CloseOpenList();
  OpenOne() = Ref<Dropdown>(this);
  list_ = SceneObject::Create("DropdownCanvas");
  const Ref<Canvas> canvas = list_->Add<Canvas>();
  canvas->depth = kListDepth;
  canvas->referenceResolution = Screen::Size();
  canvas->Fit();
  list_->Add<EventTrigger>()->onClick.Add({this, [this](const PointerEvent&) { CloseList(); }});

  const Rect box = ScreenRectOf(object());
  const float roomBelow = box.y - kScreenMargin, roomAbove = Screen::Size().y - box.Max().y - kScreenMargin;
  const int rows = static_cast<int>(options_.size());
  const Vec2 whole(std::max(box.width, kMinListWidth), kRowHeight * static_cast<float>(rows));
  const bool below = whole.y <= roomBelow || roomBelow >= roomAbove;
  const int rowsShown = std::clamp(static_cast<int>((below ? roomBelow : roomAbove) / kRowHeight), 1, rows);
  const float height = kRowHeight * static_cast<float>(rowsShown);
  const auto view = Instantiate<ScrollRect>("DropdownList", list_);
  view->object()->SetSize({whole.x, height});
  SetScreenPosition(view->object(), {box.Center().x, below ? box.y : box.Max().y + height});
  view->content->SetSize(whole);
  const int firstShown = std::clamp(value_ - rowsShown / 2, 0, rows - rowsShown);
  view->content->SetAnchoredPosition({0, kRowHeight * static_cast<float>(firstShown)});
  for (int index = 0; index < rows; ++index) AddRow(view->content, index, {whole.x, kRowHeight});
}

void Dropdown::AddRow(Ref<SceneObject> content, int index, Vec2 size) {
  const auto row = Instantiate<Button>("DropdownRow", content);
  row->object()->SetSize(size);
  row->object()->SetAnchoredPosition({0, -size.y * static_cast<float>(index)});
  row->Require("Chosen")->SetActive(index == value_);
  row->Require<Text>("Label")->SetText(options_[index]);
  row->onClick.Add({this, [this, index] {
                      CloseList();
                      SetValue(index);
                    }});
}

}  // namespace engine
