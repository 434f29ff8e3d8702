#include "engine/Engine.h"

namespace engine {
namespace {

constexpr float kListDepth = 1000;
constexpr float kRowHeight = 30;
constexpr float kMinListWidth = 120;

}  // namespace

void Dropdown::Configure(const Properties& properties) {
  Selectable::Configure(properties);
  if (properties.Has("options")) options_ = Strings::Split(properties.Get<std::string>("options"), '|');
  SetValue(properties.Get("value", 0), false);
}

void Dropdown::Awake() { Show(); }

void Dropdown::OnDisable() {
  Selectable::OnDisable();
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

// The list has a canvas of its own in screen pixels, which closes it when clicked.
void Dropdown::OpenList() {
  list_ = SceneObject::Create("DropdownCanvas");
  const Ref<Canvas> canvas = list_->Add<Canvas>();
  canvas->depth = kListDepth;
  canvas->referenceResolution = Screen::Size();
  canvas->Fit();
  list_->Add<EventTrigger>()->onClick.Add({this, [this](const PointerEvent&) { Destroy(list_); }});

  const Rect box = ScreenRectOf(object());
  const float roomBelow = box.y, roomAbove = Screen::Size().y - box.Max().y;
  const Vec2 whole(std::max(box.width, kMinListWidth), kRowHeight * static_cast<float>(options_.size()));
  const bool below = whole.y <= roomBelow || roomBelow >= roomAbove;
  const float height = std::min(whole.y, below ? roomBelow : roomAbove);
  const auto view = Instantiate<ScrollRect>("DropdownList", list_);
  view->object()->SetSize({whole.x, height});
  SetScreenPosition(view->object(), {box.Center().x, below ? box.y : box.Max().y + height});
  view->content->SetSize(whole);
  view->content->SetAnchoredPosition(
      {0, std::clamp(kRowHeight * static_cast<float>(value_) - height / 2, 0.0f, whole.y - height)});
  for (int index = 0; index < std::ssize(options_); ++index) AddRow(view->content, index, {whole.x, kRowHeight});
}

void Dropdown::AddRow(Ref<SceneObject> content, int index, Vec2 size) {
  const auto row = Instantiate<Button>("DropdownRow", content);
  row->object()->SetSize(size);
  row->object()->SetAnchoredPosition({0, -size.y * static_cast<float>(index)});
  row->Require("Chosen")->SetActive(index == value_);
  row->Require<Text>("Label")->SetText(options_[index]);
  row->onClick.Add({this, [this, index] {
                      Destroy(list_);
                      SetValue(index);
                    }});
}

}  // namespace engine
