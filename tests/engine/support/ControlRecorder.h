// Records a control's events as short strings, and scripts the mouse frame by frame.
#pragma once

#include "core/input/CMouse.h"
#include "engine/gui/CBaseControl.h"
#include "tests/support/FakeHGE.h"

#include <string>
#include <vector>

namespace fake {

using KW::HGENS::CBaseControl;
using KW::HGENS::ControlHolder;

// Lets a test place the mouse, process one control and compare what the control fired with a
// single string. SetMouse writes the pointer straight into the shared mouse object and the buttons
// into the fake engine. Buttons left out of a call count as released, so a press is followed by a
// call without them. A Recorder attached beforehand collects the events until Take empties it.
inline void SetMouse(FakeHGE& hge, int x, int y, bool left = false, bool right = false) {
  auto mouse = KW::CMouse::GetInstance();
  mouse->x = x;
  mouse->y = y;
  mouse->fx = static_cast<float>(x);
  mouse->fy = static_cast<float>(y);
  hge.SetKeyState(HGEK_LBUTTON, left);
  hge.SetKeyState(HGEK_RBUTTON, right);
}

// One frame of a control on its own.
inline bool Step(CBaseControl& control, float dt) { return control.Process(dt); }

// Counts the firings of a one-argument control event.
class Counter {
public:
  int count = 0;
  void On(ControlHolder) { ++count; }
};

class Recorder {
public:
  std::vector<std::string> events;

  void Attach(CBaseControl& c) {
    // The delegates keep a pointer to this recorder, so it must live as long as the control can
    // still fire events.
    c.mouseOverEvent += KW::CreateDelegate(this, &Recorder::Over);
    c.mouseLeaveEvent += KW::CreateDelegate(this, &Recorder::Leave);
    c.mouseDownEvent += KW::CreateDelegate(this, &Recorder::Down);
    c.mouseUpEvent += KW::CreateDelegate(this, &Recorder::Up);
    c.clickEvent += KW::CreateDelegate(this, &Recorder::Click);
    c.visibleChangedEvent += KW::CreateDelegate(this, &Recorder::Visible);
    c.enabledChangedEvent += KW::CreateDelegate(this, &Recorder::Enabled);
  }
  // The events since the last call, joined by spaces.
  std::string Take() {
    std::string joined;
    // The separator goes in only once something has been joined, so "over" and "leave" give "over
    // leave" with no space at either end.
    for (auto& e : events) joined += (joined.empty() ? "" : " ") + e;
    events.clear();
    return joined;
  }

private:
  void Over(ControlHolder) { events.push_back("over"); }
  void Leave(ControlHolder) { events.push_back("leave"); }
  void Down(ControlHolder, const KW::TPoint<int>& p, int b) { events.push_back(Mouse("down", p, b)); }
  void Up(ControlHolder, const KW::TPoint<int>& p, int b) { events.push_back(Mouse("up", p, b)); }
  void Click(ControlHolder, const KW::TPoint<int>& p, int b) { events.push_back(Mouse("click", p, b)); }
  // The state is read from the control while the event fires, so the entry shows what a handler
  // would see at that moment.
  void Visible(ControlHolder c) { events.push_back(c->IsVisible() ? "shown" : "hidden"); }
  void Enabled(ControlHolder c) { events.push_back(c->IsEnabled() ? "enabled" : "disabled"); }
  // Point (12, 30) with button 1 gives "down(12,30,1)". It holds no spaces, so the spaces in
  // Take's result separate whole events.
  static std::string Mouse(const char* what, const KW::TPoint<int>& p, int b) {
    return std::string(what) + "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(b) + ")";
  }
};

} // namespace fake
