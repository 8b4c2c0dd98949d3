// The list box's lines, selection, paging and its scroll slider.
#include "engine/gui/CListBoxControl.h"

#include "engine/screens/IScreen.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace KW::HGENS {

// Keeps a list of texts and shows a page of it on a fixed set of animation lines. firstVisible is
// the item on the top line, and ShowLines, Highlight and the slider calculations all work from it,
// so it is set before they run. A changed selection passes through Highlight and then fires its
// event. The slider works in percent: OnScroll turns its value into a first item, and SyncSlider
// writes the page back under syncGuard. Load has to run first, since it finds the lines that fix
// the page size.
CListBoxControl::~CListBoxControl() {
  if (slider) RemoveDelegate(slider->valueChangedEvent, MakeScrollDelegate());
}

void CListBoxControl::Load(const std::string& controlName, THolder<IScreen> screen) {
  CButtonControl::Load(controlName, screen);
  // Lines are numbered from 1 and the search ends at the first gap, so "_text_1", "_text_2" and
  // "_text_4" give a page of two.
  for (int n = 1; drawable; ++n) {
    AnimationHandle line = FindElement(drawable, "_text_" + std::to_string(n));
    if (!line) break;
    line->Play("_unselected", 0, false);
    line->SetDrawablesVisible(false);
    lines.push_back(line);
  }
  firstVisible = 0;
  selected = 0;
  highlighted = 0;
  // Matches selected and highlighted, both 0, although the line stays hidden until an item fills
  // it.
  if (!lines.empty()) lines[0]->Play("_selected", 0, false);
  UpdateBounds();
}

// Leaves firstVisible alone; callers that turn the page set it themselves. Lines past the last
// item are hidden rather than left with old text.
void CListBoxControl::ShowLines(int first) {
  for (int j = 0; j < GetLineCount(); ++j) {
    const int item = first + j;
    if (item >= 0 && item < ItemCount()) {
      wchar_t number[16];
      // The width of two pads item 3 to " 3.", so it lines up with "12.".
      std::swprintf(number, 16, L"%2d.", item + 1);
      lines[j]->SetChildText("_text", number + items[item]);
      lines[j]->SetDrawablesVisible(true);
    } else {
      lines[j]->SetDrawablesVisible(false);
    }
  }
}

void CListBoxControl::Highlight(int index) {
  if (highlighted >= 0 && highlighted < GetLineCount()) lines[highlighted]->Play("_unselected", 0, false);
  selected = index;
  const int line = index - firstVisible;
  if (line >= 0 && line < GetLineCount()) lines[line]->Play("_selected", 0, false);
  highlighted = line;
}

void CListBoxControl::SetSelected(int index) {
  if (index == selected || index < 0 || index >= ItemCount()) return;
  const int pageSize = GetLineCount();
  if (pageSize > 0) {
    int page = index - index % pageSize;
    // With 25 items on 10 lines, index 23 gives page 20, which is pulled back to 15 so that no
    // line stays empty. The count check keeps a short list from getting a negative page.
    if (ItemCount() >= pageSize && page > ItemCount() - pageSize) page = ItemCount() - pageSize; // a full last page
    if (page != firstVisible) {
      firstVisible = page;
      ShowLines(page);
      SyncSlider();
    }
  }
  // Comes after the page turn, because the line is worked out from the new firstVisible.
  Highlight(index);
  OnSelectionChanged(ControlHolder(this));
}

void CListBoxControl::OnClick(ControlHolder control, const TPoint<int>& point, int buttons) {
  // Without lines there is no line height, and nothing to click on.
  if (lineHeight > 0) {
    const int line = (point.y - rect.top) / lineHeight + firstVisible;
    if (line >= 0 && line < ItemCount() && line != selected) {
      Highlight(line);
      OnSelectionChanged(control);
    }
  }
  CBaseControl::OnClick(control, point, buttons);
}

void CListBoxControl::AddItem(const std::wstring& text) {
  items.push_back(text);
  // Redraws only if the new item falls within the current page; further down it is just stored.
  if (ItemCount() <= firstVisible + GetLineCount()) ShowLines(std::max(0, ItemCount() - GetLineCount()));
  UpdateSliderVisibility();
  OnItemsChanged(ControlHolder(this));
}

void CListBoxControl::RemoveItem(int index) {
  if (index < 0 || index >= ItemCount()) return;
  ControlHolder keep(this);
  items.erase(items.begin() + index);
  // Read after the erase, so the slider's percentage is applied to the new item count.
  firstVisible = FirstVisibleFromSlider();
  ShowLines(firstVisible);
  UpdateSliderVisibility();
  // Selection moves to the item before. For index 0 this asks for -1, which SetSelected ignores,
  // so selected stays 0.
  if (index == selected) SetSelected(index - 1);
  OnItemsChanged(keep);
}

int CListBoxControl::FindItem(const std::wstring& text) const {
  auto it = std::find(items.begin(), items.end(), text);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void CListBoxControl::OnItemsChanged(ControlHolder control) {
  FireEvent(itemsChangedEvent, control);
  // One step is the share of the 0 to 100 range that a single line takes: 30 items on 10 lines
  // give 100 / 20 = 5. The max avoids a division by zero when everything fits.
  if (slider) slider->step = 100 / std::max(1, ItemCount() - GetLineCount());
}

// A missing or hidden slider means the list starts at its top. Otherwise 30 items on 10 lines at
// value 50 give 20 * 50 / 100 = 10.
int CListBoxControl::FirstVisibleFromSlider() const {
  if (!slider || !slider->IsVisible() || items.empty()) return 0;
  const float first = std::trunc(static_cast<float>(ItemCount() - GetLineCount()) * slider->GetValue() / 100.f);
  return std::max(0, static_cast<int>(first));
}

int CListBoxControl::SliderValue() const {
  return ItemCount() > GetLineCount() ? firstVisible * 100 / (ItemCount() - GetLineCount()) : 0;
}

void CListBoxControl::SyncSlider() {
  if (!slider) return;
  // An initialised slider fires its event from SetValue. Since both conversions round down, the
  // answer could shift the page: 13 items on 10 lines with firstVisible 1 give 33, which reads
  // back as 0. The guard makes OnScroll ignore it.
  syncGuard = true;
  slider->SetValue(SliderValue(), false);
  syncGuard = false;
}

void CListBoxControl::UpdateSliderVisibility() {
  if (!slider) return;
  if (visible && ItemCount() > GetLineCount()) {
    slider->SetVisible(true);
    SyncSlider();
  } else {
    slider->SetVisible(false);
  }
}

void CListBoxControl::OnScroll(ControlHolder movedSlider) {
  if (syncGuard) return;
  const int first = FirstVisibleFromSlider();
  if (first == firstVisible) return;
  firstVisible = first;
  ShowLines(first);
  // The selected item has not changed but now falls on another line, or on none, so the mark is
  // moved without a selection event.
  Highlight(selected);
  FireEvent(scrolledEvent, movedSlider);
}

void CListBoxControl::SetScrollSlider(bool want, THolder<IScreen> screen) {
  if (want == static_cast<bool>(slider)) return;
  if (want) {
    if (!screen) return;
    slider = screen->CreateSlider(name + "_slider", SliderValue(), 0, 100, false);
    if (!slider) return;
    slider->valueChangedEvent += MakeScrollDelegate();
    UpdateSliderVisibility();
    return;
  }
  // Detached before the slider is unloaded and released, so it no longer calls back into this
  // list.
  RemoveDelegate(slider->valueChangedEvent, MakeScrollDelegate());
  slider->Unload();
  slider.Reset();
}

void CListBoxControl::UpdateBounds() {
  if (!drawable) return;
  rect = drawable->GetBoundingRect();
  // Zero marks a list without lines, and OnClick tests for it before dividing.
  lineHeight = lines.empty() ? 0 : (rect.bottom - rect.top) / GetLineCount();
}

void CListBoxControl::OnVisibleChanged(ControlHolder control) {
  UpdateSliderVisibility();
  CButtonControl::OnVisibleChanged(control);
}

void CListBoxControl::OnEnabledChanged(ControlHolder control) {
  if (slider) slider->SetEnabled(enabled);
  CButtonControl::OnEnabledChanged(control);
}

void CListBoxControl::OnSelectionChanged(ControlHolder control) { FireEvent(selectionChangedEvent, control); }

} // namespace KW::HGENS
