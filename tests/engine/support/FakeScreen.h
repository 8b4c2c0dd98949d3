// A screen for control tests: a fake layout root, and control creation in the order the screen base uses.
#pragma once

#include "engine/gui/CCheckBoxControl.h"
#include "engine/gui/CEditControl.h"
#include "engine/gui/CListBoxControl.h"
#include "engine/gui/CRadioGroupControl.h"
#include "engine/gui/CSliderControl.h"
#include "engine/screens/IScreen.h"
#include "tests/engine/support/FakeLayout.h"

#include <vector>

namespace fake {

using namespace KW::HGENS;

// Gives controls a screen to load against: one fake animation as the root and a list of controls
// in creation order. Each Create method builds a control, loads it with this screen, tells it that
// loading is done and puts it in the list, with any settings applied just before that last step.
// Process, UpdateBounds and Close then walk the list. Commands, keys, rendering and activation do
// nothing.
class Screen : public KW::IScreen {
public:
  THolder<Animation> root{new Animation};
  std::vector<THolder<CBaseControl>> controls;

  // Load must come before OnLoaded, and both receive this screen. The control is not in the list
  // yet, so the caller can still configure it before passing it to Keep.
  template <class C> THolder<C> Make(const std::string& name) {
    THolder<C> control(new C);
    control->Load(name, THolder<KW::IScreen>(this));
    control->OnLoaded(ControlHolder(control.Get()), THolder<KW::IScreen>(this));
    return control;
  }
  // The list stores a holder of the base type while the caller keeps the typed one, and both refer
  // to the same control.
  template <class C> THolder<C> Keep(THolder<C> control) {
    controls.push_back(ControlHolder(control.Get()));
    return control;
  }
  // One idle frame of the screen: every control processed in creation order.
  void Process(float dt) {
    // Processing can run handlers that create controls, which would invalidate a loop over the
    // live list. The copy also keeps each control alive for the whole frame, and a control added
    // meanwhile gets its first turn in the next one.
    auto copy = controls;
    for (auto& c : copy) c->Process(dt);
  }
  void UpdateBounds() {
    for (auto& c : controls) c->UpdateBounds();
  }

  THolder<CListBoxControl> CreateListBox(const std::string& name, bool withSlider) override {
    auto c = Make<CListBoxControl>(name);
    // This runs before Keep, so any control it creates through this screen enters the list ahead
    // of the list box and is processed first.
    c->SetScrollSlider(withSlider, THolder<KW::IScreen>(this));
    return Keep(c);
  }
  THolder<CEditControl> CreateEdit(const std::string& name, int maxLength) override {
    auto c = Make<CEditControl>(name);
    c->SetMaxLength(maxLength);
    return Keep(c);
  }
  THolder<CSliderControl> CreateSlider(const std::string& name, int value, int min, int max,
                                       bool horizontal) override {
    auto c = Make<CSliderControl>(name);
    c->Configure(value, min, max, horizontal);
    return Keep(c);
  }
  THolder<CRadioGroupControl> CreateRadioGroup(const std::string& name, int selected) override {
    auto c = Make<CRadioGroupControl>(name);
    c->SetSelected(selected);
    return Keep(c);
  }
  THolder<CCheckBoxControl> CreateCheckBox(const std::string& name, bool checked) override {
    auto c = Make<CCheckBoxControl>(name);
    c->SetChecked(checked);
    return Keep(c);
  }
  THolder<CButtonControl> CreateButton(const std::string& name) override { return Keep(Make<CButtonControl>(name)); }
  THolder<CBaseControl> FindControl(const std::string& name) override {
    // The first control with the name wins, and an unknown name gives an empty holder.
    for (auto& c : controls)
      if (c->GetName() == name) return c;
    return THolder<CBaseControl>();
  }
  int GetControlCount() override { return static_cast<int>(controls.size()); }
  THolder<KW::IScene> GetScene() override { return THolder<KW::IScene>(); }
  void AddCommand(const std::string&, const std::string&, bool, int) override {}
  void AddKey(int, const std::string&, bool, int) override {}
  void Init(const std::string&, THolder<KW::IScene>, const std::string&) override {}
  void Render() override {}
  KW::TSmartIPtr<KW::IAnimation, 7> GetRoot() override {
    return root ? KW::TSmartIPtr<KW::IAnimation, 7>(root.Get()) : KW::TSmartIPtr<KW::IAnimation, 7>();
  }
  const std::string& GetResult() override { return text; }
  const std::string& GetName() override { return text; }
  void SetName(const std::string&) override {}
  // All six getters return the same event object, so a handler added through one of them is
  // reached through the others as well.
  KW::ScreenEvent& GetActivateEvent() override { return event; }
  KW::ScreenEvent& GetFinishEvent() override { return event; }
  KW::ScreenEvent& GetInitEvent() override { return event; }
  KW::ScreenEvent& GetCloseEvent() override { return event; }
  KW::ScreenEvent& GetUserEvent1() override { return event; }
  KW::ScreenEvent& GetUserEvent2() override { return event; }
  bool Update(float*) override { return true; }
  void Activate() override {}
  void Finish() override {}
  void Close() override {
    // Controls are unloaded but stay in the list, so a test can still look at them after closing.
    for (auto& c : controls) c->Unload();
  }
  void RaiseUserEvent1() override {}
  void RaiseUserEvent2() override {}
  bool IsChild() override { return false; }
  void SetChild(bool) override {}

private:
  std::string text;
  KW::ScreenEvent event;
};

} // namespace fake
