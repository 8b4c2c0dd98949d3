// The slider's track, drag, arrows and value.
#include "engine/gui/CSliderControl.h"

#include "core/animation/IAnimationData.h"
#include "engine/screens/IScreen.h"

#include <algorithm>
#include <utility>

namespace KW::HGENS {

// Maps an integer value to a cursor position along a track, and back. The track's ends are read
// from the first and last frames of the "all" animation, in Load and again on the first visible
// Process. During a drag, DragStep follows the mouse and turns the cursor into a value; SetValue
// goes the other way and places the cursor. Before initialised is set, or when a redraw is asked
// for, SetValue shows an animation frame instead and fires no event.
CSliderControl::~CSliderControl() {
  // The arrows live on in the screen's control list.
  if (decreaseButton) RemoveDelegate(decreaseButton->clickEvent, CreateDelegate(this, &CSliderControl::OnDecrease));
  if (increaseButton) RemoveDelegate(increaseButton->clickEvent, CreateDelegate(this, &CSliderControl::OnIncrease));
}

THolder<CButtonControl> CSliderControl::MakeArrow(const THolder<IScreen>& screen, const AnimationHandle& root,
                                                  const char* suffix,
                                                  void (CSliderControl::*onClick)(ControlHolder, const TPoint<int>&,
                                                                                  int)) {
  const std::string element = "_item_" + name + suffix;
  // The arrow may sit in the root or one level down, in its first child. Without its element no
  // button is created, and the slider works without that arrow.
  if (!FindElementContainer(root, element) && !FindElementContainer(FirstChildElement(root), element))
    return THolder<CButtonControl>();
  THolder<CButtonControl> button = screen->CreateButton(name + suffix);
  if (button) button->clickEvent += CreateDelegate(this, onClick);
  return button;
}

void CSliderControl::Load(const std::string& controlName, THolder<IScreen> screen) {
  CButtonControl::Load(controlName, screen);
  if (screen) {
    AnimationHandle root = screen->GetRoot();
    if (root) {
      decreaseButton = MakeArrow(screen, root, "_up", &CSliderControl::OnDecrease);
      increaseButton = MakeArrow(screen, root, "_down", &CSliderControl::OnIncrease);
    }
    UpdateArrows();
  }
  if (!drawable) return;
  drawable->PlayAndRefresh("all", 0, false);
  cursor = FindElement(drawable, "_cursor");
  MeasureTrack();
  drawable->SetSpeed(4.f);
  progress = FindElement(drawable, "_progress");
  if (progress) {
    progress->Stop();
    progress->SetSpeed(4.f);
  }
}

void CSliderControl::MeasureTrack() {
  // A layout without a cursor leaves the slider without a track: it keeps its value but draws nothing.
  if (!cursor || !drawable) return;
  // The caller has just played "all" again. Children of an animation that stood still take up their tracks only
  // from the refresh after the one that woke them, so without a second refresh the cursor would still stand at
  // the value last shown and the track would begin there.
  drawable->Refresh();
  trackStart = cursor->GetPosition();
  // The last frame puts the cursor at the far end. The animation stays on that frame, so the value
  // has to be shown again afterwards.
  drawable->ShowFrame(drawable->GetEnd());
  trackEnd = cursor->GetPosition();
  travel = trackEnd - trackStart;
}

bool CSliderControl::Process(const float& dt) {
  // A hidden slider neither drags nor initialises; the first setup waits until it is visible.
  if (!visible) return true;
  DragStep();
  if (!initialised) {
    initialised = true;
    if (drawable) {
      drawable->SetVisible(true);
      drawable->PlayAndRefresh("all", 0, false);
      MeasureTrack();
    }
    // Redraws by frame, because measuring has left the cursor at the end of the track. Sends no
    // change event.
    SetValue(value, true);
  }
  return CBaseControl::Update(dt);
}

void CSliderControl::DragStep() {
  if (dragging && !(GetMouseButtons() & MouseLeft)) dragging = false;
  if (dragging && cursor) {
    const TPoint<int> mouse = GetMousePoint();
    // Measured from the press point each time rather than added up step by step, so rounding does
    // not build up.
    const float moved = horizontal ? mouse.x - anchor.x : mouse.y - anchor.y;
    // The track may run backwards, with its end at the smaller coordinate, so the limits are
    // sorted before clamping.
    const float low = std::min(Axis(trackStart), Axis(trackEnd));
    const float high = std::max(Axis(trackStart), Axis(trackEnd));
    // On a track from 100 to 300, a cursor pressed at 150 and pulled by 200 stops at 300.
    MoveCursor(std::clamp(Axis(pressPosition) + moved, low, high));
    // Also snaps the cursor to the whole value. SetValue stays silent while dragging, so the event
    // is fired on the next line.
    SetValue(ValueFromCursor(), false);
    OnValueChanged(ControlHolder(this));
  }
  UpdateArrows();
}

void CSliderControl::MoveCursor(float coordinate) {
  if (!cursor) return;
  if (horizontal)
    cursor->SetX(coordinate);
  else
    cursor->SetY(coordinate);
}

int CSliderControl::ValueFromCursor() const {
  if (!cursor) return 0;
  const float length = Axis(trackEnd) - Axis(trackStart);
  if (length == 0.f) return minimum; // a track of no length has only its start
  const float range = static_cast<float>(maximum - minimum);
  // Adding a half rounds to the nearest value: on a track from 100 to 300 with values 0 to 100, a
  // cursor at 151 gives 25.5 + 0.5 = 26. For a backwards track both differences are negative and
  // the signs cancel.
  return minimum + static_cast<int>((Axis(cursor->GetPosition()) - Axis(trackStart)) * range / length + 0.5f);
}

void CSliderControl::OnMouseDown(ControlHolder control, const TPoint<int>& point, int buttons) {
  if (cursor) {
    const CRect box = cursor->GetBoundingRect();
    // Only a press on the cursor itself starts a drag; elsewhere on the slider the value is left
    // alone.
    if (box.Contains(point.x, point.y)) {
      dragging = true;
      anchor = TPoint<float>(static_cast<float>(point.x), static_cast<float>(point.y));
      pressPosition = cursor->GetPosition();
    }
  }
  CBaseControl::OnMouseDown(control, point, buttons);
}

void CSliderControl::Configure(int newValue, int low, int high, bool isHorizontal) {
  if (low > high) std::swap(low, high);
  // Keeps the range from being empty: limits 5 and 5 become 5 and 6.
  if (low == high) high = low + 1;
  StoreRange(low, high);
  StoreHorizontal(isHorizontal);
  SetValue(newValue, false);
}

void CSliderControl::ShowFraction(const AnimationHandle& animation, float fraction) {
  if (!animation) return;
  animation->Play("all", 0, false);
  // An animation 40 frames long at a fraction of 0.25 shows frame 10.
  animation->ShowFrame((animation->GetEnd() - animation->GetStart()) * fraction);
}

// Values out of range are clamped, not refused. In a range from 20 to 60, the value 30 is a
// fraction of 0.25, which on a track from 100 to 300 puts the cursor at 150.
void CSliderControl::SetValue(int newValue, bool redraw) {
  value = std::clamp(newValue, minimum, maximum);
  const int range = maximum - minimum;
  const float fraction = range > 0 ? static_cast<float>(value - minimum) / static_cast<float>(range) : 0.f;
  if (initialised && !redraw) {
    MoveCursor(Axis(trackStart) + Axis(travel) * fraction);
    // Fires even when the value is unchanged, so a handler that sets the slider must guard against
    // being called again.
    if (!dragging) OnValueChanged(ControlHolder(this));
    ShowFraction(progress, fraction);
    return;
  }
  ShowFraction(drawable, fraction);
  ShowFraction(progress, fraction);
  UpdateArrows();
}

// An arrow is off when its direction has no room left, and both are off while the slider is
// disabled. DragStep calls this on each visible update, which covers changes made through the
// short path of SetValue.
void CSliderControl::UpdateArrows() {
  if (decreaseButton) decreaseButton->SetEnabled(enabled && value > minimum);
  if (increaseButton) increaseButton->SetEnabled(enabled && value < maximum);
}

// Reports the value once more as the drag is cut short; does nothing when no drag is under way.
void CSliderControl::EndDrag() {
  if (!dragging) return;
  dragging = false;
  OnValueChanged(ControlHolder(this));
}

void CSliderControl::OnEnabledChanged(ControlHolder control) {
  // Ended first, so a slider being disabled no longer follows the mouse.
  EndDrag();
  UpdateArrows();
  if (drawable) {
    THolder<IAnimationData> data = drawable->GetAnimationData();
    // Layouts without the named part keep their present look.
    THolder<INamedPart> part = data ? data->FindNamedPart(enabled ? "_enabled" : "_disabled") : THolder<INamedPart>();
    if (part) drawable->PlayFrom(part->GetStart());
  }
  CButtonControl::OnEnabledChanged(control);
}

void CSliderControl::OnVisibleChanged(ControlHolder control) {
  // Process skips hidden sliders, so a drag left open would go on when the slider is shown again
  // with the button still held.
  EndDrag();
  if (decreaseButton) decreaseButton->SetVisible(visible);
  if (increaseButton) increaseButton->SetVisible(visible);
  CButtonControl::OnVisibleChanged(control);
}

void CSliderControl::OnValueChanged(ControlHolder control) { FireEvent(valueChangedEvent, control); }

} // namespace KW::HGENS
