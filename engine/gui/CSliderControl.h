// A slider: a value between a minimum and a maximum on a cursor that moves along its animation's track.
#pragma once

#include "engine/gui/CButtonControl.h"

namespace KW::HGENS {

class CSliderControl : public CButtonControl {
public:
  ~CSliderControl() override;

  void Load(const std::string& name, THolder<IScreen> screen) override;
  bool Process(const float& dt) override;
  void OnMouseDown(ControlHolder control, const TPoint<int>& point, int buttons) override;
  void OnVisibleChanged(ControlHolder control) override;
  void OnEnabledChanged(ControlHolder control) override;
  void RefreshAnimation() override {}
  virtual void OnValueChanged(ControlHolder control);

  // The screen's set-up after OnLoaded: bounds in ascending order (never equal), axis, then the value.
  void Configure(int value, int minimum, int maximum, bool horizontal);
  // Stores bounds that the caller has already ordered (minimum below maximum).
  virtual void StoreRange(int low, int high) {
    minimum = low;
    maximum = high;
  }
  virtual void StoreHorizontal(bool isHorizontal) { horizontal = isHorizontal; }
  virtual void SetValue(int value, bool redraw);
  int GetValue() const { return value; }
  int GetMinimum() const { return minimum; }
  int GetMaximum() const { return maximum; }
  bool IsDragging() const { return dragging; }
  const THolder<CButtonControl>& GetDecreaseButton() const { return decreaseButton; }
  const THolder<CButtonControl>& GetIncreaseButton() const { return increaseButton; }

  int step = 10;
  ControlEvent valueChangedEvent;

private:
  float Axis(const TPoint<float>& p) const { return horizontal ? p.x : p.y; }
  void MoveCursor(float coordinate);
  void MeasureTrack();
  int ValueFromCursor() const;
  void DragStep();
  void EndDrag();
  void UpdateArrows();
  // Shows the frame of the animation that matches the value's fraction.
  static void ShowFraction(const AnimationHandle& animation, float fraction);
  THolder<CButtonControl> MakeArrow(const THolder<IScreen>& screen, const AnimationHandle& root, const char* suffix,
                                    void (CSliderControl::*onClick)(ControlHolder, const TPoint<int>&, int));
  void OnDecrease(ControlHolder, const TPoint<int>&, int) { SetValue(value - step, false); }
  void OnIncrease(ControlHolder, const TPoint<int>&, int) { SetValue(value + step, false); }

  int minimum = 0, maximum = 100, value = 0;
  TPoint<float> anchor, pressPosition, trackStart, trackEnd, travel;
  bool initialised = false;
  AnimationHandle cursor;
  AnimationHandle progress;
  bool dragging = false;
  bool horizontal = true;
  THolder<CButtonControl> decreaseButton, increaseButton;
};

} // namespace KW::HGENS
