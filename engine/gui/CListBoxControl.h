// A list box: numbered items on the "_text_%d" lines of its animation, one selected, paged by a slider.
#pragma once

#include "engine/gui/CButtonControl.h"
#include "engine/gui/CSliderControl.h"

#include <deque>
#include <vector>

namespace KW::HGENS {

// Shows numbered texts a page at a time and tracks one selected item, which clicks or SetSelected
// can change. Item indexes count through the whole deque, while line numbers count from the top of
// the page; firstVisible converts between the two. Changes to the items, the selection and the
// scroll position are reported through separate events. The slider is optional, and the private
// helpers do nothing or return the top when it is absent.
class CListBoxControl : public CButtonControl {
public:
  ~CListBoxControl() override;

  void Load(const std::string& name, THolder<IScreen> screen) override;
  void OnClick(ControlHolder control, const TPoint<int>& point, int buttons) override;
  void OnVisibleChanged(ControlHolder control) override;
  void OnEnabledChanged(ControlHolder control) override;
  void UpdateBounds() override;
  void RefreshAnimation() override { PlayEnabledLook(); }
  virtual void OnSelectionChanged(ControlHolder control);
  virtual void OnScroll(ControlHolder slider);
  virtual void OnItemsChanged(ControlHolder control);

  void AddItem(const std::wstring& text);
  void RemoveItem(int index);
  // Ignored for the selected index and for indexes outside the items; otherwise turns to the item's page.
  void SetSelected(int index);
  int FindItem(const std::wstring& text) const;
  void SetScrollSlider(bool want, THolder<IScreen> screen);

  const std::deque<std::wstring>& GetItems() const { return items; }
  int GetSelected() const { return selected; }
  int GetFirstVisible() const { return firstVisible; }
  int GetLineCount() const { return static_cast<int>(lines.size()); }
  int GetLineHeight() const { return lineHeight; }
  const THolder<CSliderControl>& GetSlider() const { return slider; }
  // selected starts at 0, so an empty list has an index but no valid selection; check this before
  // using it on the items.
  bool HasValidSelection() const { return selected >= 0 && selected < ItemCount(); }

  ControlEvent selectionChangedEvent;
  ControlEvent scrolledEvent;
  ControlEvent itemsChangedEvent;

private:
  int ItemCount() const { return static_cast<int>(items.size()); }
  void ShowLines(int first);
  void Highlight(int index);
  int FirstVisibleFromSlider() const;
  int SliderValue() const;
  void SyncSlider();
  void UpdateSliderVisibility();
  // Builds a new delegate with the same target on each call, so the one passed for removal
  // corresponds to the one added.
  THolder<ControlDelegate> MakeScrollDelegate() { return CreateDelegate(this, &CListBoxControl::OnScroll); }

  THolder<CSliderControl> slider;
  // The item index shown on the top line.
  int firstVisible = 0;
  std::deque<std::wstring> items;
  std::vector<AnimationHandle> lines;
  int lineHeight = 0;
  int selected = 0;
  bool syncGuard = false;
  // The line last marked as selected, relative to the page; it can lie outside the lines when the
  // selection is scrolled away.
  int highlighted = 0;
};

} // namespace KW::HGENS
