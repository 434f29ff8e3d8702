#pragma once

#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// Fills the items of a DynamicScrollRect.
class IEventDynamicScrollRect {
 public:
  virtual ~IEventDynamicScrollRect() = default;

  // The object that shows entry `index` from now on: usually `replaceObj`, refilled. Empty puts it off for a frame.
  virtual Ref<SceneObject> GetReplaceObject(Ref<SceneObject> replaceObj, int index) = 0;
};

// Shows a long list with a few item objects, which move from one end to the other as it scrolls.
class DynamicScrollRect : public ScrollRect {
 public:
  // Sizes along the direction of scrolling, and "another" across it.
  struct Metrics {
    float itemSize = 0, itemSpacing = 0;
    int eachLineCount = 1;
    float itemAnotherSize = 0, itemAnotherSpacing = 0, itemAnotherOffset = 0;
    float addContentSize = 0;
  };

  int listMaxCount = 0;
  int listStartIndex = 0;  // The first entry that is shown.

  // `listFirstObjects` lie under the content and show the first entries.
  void Init(Ref<IEventDynamicScrollRect> provider, std::vector<Ref<SceneObject>> listFirstObjects, int maxListCount,
            const Metrics& metrics);
  Ref<SceneObject> GetFirstListItem() const;
  void RemoveAllListObjects();

  void Update() override;

 protected:
  virtual float GetDimension(Vec2 vector) const = 0;
  virtual Vec2 GetVector(float value) const = 0;
  virtual Vec2 GetReverseVector(float value) const = 0;
  // The sign of the way in which the entries run.
  virtual float OneOrMinusOne() const = 0;
  float ReverseOneOrMinusOne() const { return -OneOrMinusOne(); }

 private:
  float GetViewSize() const { return GetDimension(object()->Size()); }
  float Scrolled() const { return ReverseOneOrMinusOne() * GetDimension(content->AnchoredPosition()); }
  bool ShowsEnd() const { return Scrolled() + GetViewSize() >= viewStartPosition + viewListSize; }
  float LengthOf(int entries) const;
  void Place(Ref<SceneObject> item, int entry, float along) const;
  // Hands the object of one entry over to another. Empty when the provider answers none.
  Ref<SceneObject> Recycle(int fromEntry, int toEntry);
  void OnListAtEnd();
  void OnListAtStart();

  Ref<IEventDynamicScrollRect> eventObject;
  std::vector<Ref<SceneObject>> listObjects;  // By entry; empty for those that are not shown.
  int firstListCount = 0;
  int eachLineCount = 1;
  float ItemSize = 0, ItemAnotherSize = 0, ItemAnotherOffset = 0;
  float viewStartPosition = 0, viewListSize = 0;
};

class DynamicScrollRectHorizontal : public DynamicScrollRect {
 public:
  DynamicScrollRectHorizontal() { std::swap(horizontal, vertical); }

 private:
  float GetDimension(Vec2 vector) const override { return vector.x; }
  Vec2 GetVector(float value) const override { return {value, 0}; }
  Vec2 GetReverseVector(float value) const override { return {0, value}; }
  float OneOrMinusOne() const override { return 1; }
};

class DynamicScrollRectVertical : public DynamicScrollRect {
  float GetDimension(Vec2 vector) const override { return vector.y; }
  Vec2 GetVector(float value) const override { return {0, value}; }
  Vec2 GetReverseVector(float value) const override { return {value, 0}; }
  float OneOrMinusOne() const override { return -1; }
};

}  // namespace Fizzgrove
