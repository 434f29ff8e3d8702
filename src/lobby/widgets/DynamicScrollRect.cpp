/*
 * Recycles a fixed number of item objects over a list of any length. Init places the first objects
 * and sizes the content for the whole list; after that Update compares the scroll offset with the
 * window from viewStartPosition over viewListSize and moves objects to its end or its start.
 * listStartIndex and viewStartPosition describe that window and must change together, the first by
 * entries and the second by whole lines.
 */
#include "lobby/widgets/DynamicScrollRect.h"

namespace Fizzgrove {

void DynamicScrollRect::Init(Ref<IEventDynamicScrollRect> provider, std::vector<Ref<SceneObject>> listFirstObjects,
                             int maxListCount, const Metrics& metrics) {
  eventObject = provider;
  listObjects = std::move(listFirstObjects);
  listMaxCount = maxListCount;
  eachLineCount = metrics.eachLineCount;
  ItemSize = metrics.itemSize + metrics.itemSpacing;
  ItemAnotherSize = metrics.itemAnotherSize + metrics.itemAnotherSpacing;
  ItemAnotherOffset = metrics.itemAnotherOffset;
  firstListCount = static_cast<int>(listObjects.size());
  viewListSize = LengthOf(firstListCount);
  viewStartPosition = 0;
  listStartIndex = 0;

  content->SetSizeDelta(GetVector(LengthOf(maxListCount) + metrics.addContentSize));
  content->SetAnchoredPosition(GetVector(GetDimension(content->AnchoredPosition())));
  for (int entry = 0; entry < firstListCount; ++entry) {
    Place(listObjects[entry], entry, metrics.itemSpacing + LengthOf(entry + 1) - ItemSize);
  }
}

// Rounds up to whole lines: 7 entries at 3 a line give (7 - 1) / 3 + 1 = 3 lines.
float DynamicScrollRect::LengthOf(int entries) const {
  const int lines = (entries - 1) / eachLineCount + 1;
  return ItemSize * static_cast<float>(lines);
}

void DynamicScrollRect::Place(Ref<SceneObject> item, int entry, float along) const {
  const float across = ItemAnotherOffset + ItemAnotherSize * static_cast<float>(entry % eachLineCount);
  item->SetLocalPosition(GetVector(OneOrMinusOne() * along) + GetReverseVector(across));
}

Ref<SceneObject> DynamicScrollRect::GetFirstListItem() const {
  return listStartIndex < std::ssize(listObjects) ? listObjects[listStartIndex] : nullptr;
}

void DynamicScrollRect::RemoveAllListObjects() {
  for (const auto& item : std::exchange(listObjects, {})) Destroy(item);
}

void DynamicScrollRect::Update() {
  if (listObjects.empty() || GetDimension(content->Size()) == 0) return;
  if (ShowsEnd()) {
    OnListAtEnd();
  } else if (Scrolled() <= viewStartPosition + ItemSize) {
    OnListAtStart();
  }
}

// On an empty answer nothing has changed yet, so a later Update can ask again. Otherwise the old
// slot is cleared, and the vector grows by one when the list reaches a new entry, which keeps it
// indexed by entry.
Ref<SceneObject> DynamicScrollRect::Recycle(int fromEntry, int toEntry) {
  const Ref<SceneObject> item = eventObject->GetReplaceObject(listObjects.at(fromEntry), toEntry);
  if (!item) return {};
  listObjects[fromEntry] = {};
  if (toEntry == std::ssize(listObjects)) listObjects.emplace_back();
  return listObjects.at(toEntry) = item;
}

void DynamicScrollRect::OnListAtEnd() {
  for (int entry = listStartIndex + firstListCount; entry < listMaxCount; ++entry) {
    const Ref<SceneObject> item = Recycle(listStartIndex, entry);
    if (!item) return;
    item->SetAsLastSibling();
    Place(item, entry, viewStartPosition + viewListSize);
    ++listStartIndex;
    // The window advances only once a line is full. With 9 objects at 3 a line, entries 9, 10 and
    // 11 share one position, and only after 11 does the start move by ItemSize.
    if ((entry + 1) % eachLineCount != 0) continue;
    viewStartPosition += ItemSize;
    if (!ShowsEnd()) return;
  }
}

void DynamicScrollRect::OnListAtStart() {
  while (listStartIndex > 0) {
    const Ref<SceneObject> item = Recycle(listStartIndex + firstListCount - 1, listStartIndex - 1);
    if (!item) return;
    // Checked before the index drops: going from 3 to 2 at 3 a line enters the previous line, so
    // the start must step back before entry 2 is placed.
    if (listStartIndex % eachLineCount == 0) viewStartPosition -= ItemSize;
    item->SetAsFirstSibling();
    Place(item, --listStartIndex, viewStartPosition);
    if (listStartIndex % eachLineCount == 0 && Scrolled() > viewStartPosition) return;
  }
}

}  // namespace Fizzgrove
