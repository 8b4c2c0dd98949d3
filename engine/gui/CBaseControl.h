// The base of every GUI control: name, hit rectangle, flags, mouse events and the hover/press state machine.
#pragma once

#include "core/object/CBaseState.h"
#include "core/object/CRect.h"
#include "core/object/CRefCount.h"
#include "core/object/TDelegate.h"
#include "core/object/TEventList.h"
#include "core/object/THolder.h"
#include "core/object/TPoint.h"

#include <string>

namespace KW {
// Gives a control its name, hit rectangle, flags and event lists, and drives them through one
// current state object. Each update runs that state, which tests the cursor against the rectangle
// and calls the virtual mouse hooks; the base hooks fire the matching events. A new control has no
// state, so its updates do nothing until a step such as OnLoaded enters one.
class IScreen;
}

namespace KW::HGENS {

class CBaseControl;

using ControlHolder = THolder<CBaseControl>;
using ControlDelegate = IDelegate1<void, ControlHolder>;
using ControlEvent = TEventList<ControlDelegate>;
using ControlMouseDelegate = IDelegate3<void, ControlHolder, const TPoint<int>&, int>;
using ControlMouseEvent = TEventList<ControlMouseDelegate>;
using ControlLoadedDelegate = IDelegate<void, ControlHolder, THolder<IScreen>>;
using ControlLoadedEvent = TEventList<ControlLoadedDelegate>;
using ControlState = CBaseState<CBaseControl>;

// Button bits of the mouse events.
enum : int { MouseLeft = 1, MouseRight = 2, MouseMiddle = 4 };

// State ids.
enum : int { ControlOut = 1, ControlOver = 2, ControlDown = 3, ControlDisabled = 4, ControlInit = 5 };

// Methods build holders from `this` to pass to handlers, which relies on the reference count
// living in the object itself.
class CBaseControl : public CRefCount {
public:
  CBaseControl() = default;
  ~CBaseControl() override = default;
  CBaseControl(const CBaseControl&) = delete;
  CBaseControl& operator=(const CBaseControl&) = delete;

  virtual bool Update(const float& dt);
  virtual void OnUnload(ControlHolder control);
  virtual void Load(const std::string& name, THolder<IScreen> screen);
  virtual void Unload();
  // The per-frame entry. A hidden control skips Update, so its state and hover flag stay as they
  // were.
  virtual bool Process(const float& dt);
  virtual void OnLoaded(ControlHolder control, THolder<IScreen> screen);
  virtual void OnMouseOver(ControlHolder control);
  virtual void OnMouseLeave(ControlHolder control);
  virtual void OnMouseDown(ControlHolder control, const TPoint<int>& point, int buttons);
  virtual void OnMouseUp(ControlHolder control, const TPoint<int>& point, int buttons);
  // The left button is already up when a click is reported, so `buttons` holds just the other
  // buttons still pressed and cannot be tested for MouseLeft.
  virtual void OnClick(ControlHolder control, const TPoint<int>& point, int buttons);
  virtual void OnVisibleChanged(ControlHolder control);
  virtual void OnEnabledChanged(ControlHolder control);
  // Controls that draw a layout element override this to measure their rectangle again.
  virtual void UpdateBounds() {}

  void SetVisible(bool value);
  void SetEnabled(bool value);
  // False means an empty state or a refused entry. True does not promise that the given state is
  // current, since handlers may have moved the control on.
  bool ChangeState(THolder<ControlState> state);
  bool IsMouseInside() const;
  // A control that never got bounds (no layout element) is under no cursor, not even at (0, 0).
  bool IsInside(const TPoint<int>& point) const { return rect != CRect{} && rect.Contains(point.x, point.y); }
  static int GetMouseButtons();
  // The integer cursor of this frame.
  static TPoint<int> GetMousePoint();

  virtual const std::string& GetName() const { return name; }
  bool IsVisible() const { return visible; }
  bool IsEnabled() const { return enabled; }
  bool IsHovered() const { return hover; }
  // Zero means no state has been entered; the ids themselves start at 1.
  int GetStateId() const { return state ? state->GetId() : 0; }
  const CRect& GetRect() const { return rect; }
  int GetItemIndex() const { return itemIndex; }
  void SetItemIndex(int index) { itemIndex = index; }

  // The On... hooks fire these lists, so an override must call the base hook or fire the list
  // itself, or the listeners hear nothing.
  ControlLoadedEvent loadedEvent;
  ControlEvent unloadEvent;
  ControlEvent mouseOverEvent;
  ControlEvent mouseLeaveEvent;
  ControlMouseEvent mouseDownEvent;
  ControlMouseEvent mouseUpEvent;
  ControlMouseEvent clickEvent;
  ControlEvent visibleChangedEvent;
  ControlEvent enabledChangedEvent;

protected:
  // Enters Out with the given delay, or Init, as the derived control starts.
  void EnterOut(float delay);
  void EnterInit();

  bool hover = false;
  std::string name;
  CRect rect;
  int itemIndex = 0;
  THolder<ControlState> state;
  bool visible = true;
  bool enabled = true;
};

} // namespace KW::HGENS
