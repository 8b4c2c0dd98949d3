// A scripted screen for the manager's tests: records its calls and ends when told to.
#pragma once

#include "engine/screens/IScreen.h"

#include <functional>
#include <string>
#include <vector>

// Stands in for a real screen and writes its main calls into one list, so a test can check their
// order as well as their number. Tests steer it through public fields: the hook and the scripted
// answers decide what Update does, while Finish and Close record themselves and then fire their
// events with the screen as argument. Control factories hand out empty holders, and commands and
// keys are ignored. Setup code that uses a control from here must therefore cope with an empty
// holder.
class FakeScreen : public KW::IScreen {
public:
  // Every call in order, as "Update", "Activate", "Finish", "Close", "Render", "Init:<layout>".
  std::vector<std::string> calls;
  // Answers of Update, front first; true once they run out.
  std::vector<bool> updates;
  // Runs inside Update before it answers.
  std::function<void(FakeScreen&)> onUpdate;
  std::string result;
  bool child = false;
  // Constructed minus destroyed screens, for finding leaks. It is shared by all tests of the
  // program and not reset here.
  static int live;

  FakeScreen() { ++live; }
  ~FakeScreen() override { --live; }

  int Count(const std::string& call) const {
    int n = 0;
    // Adds 1 for each exact match, so "Init" does not count an entry such as "Init:x.a".
    for (const auto& c : calls) n += c == call;
    return n;
  }

  KW::THolder<KW::HGENS::CListBoxControl> CreateListBox(const std::string&, bool) override { return {}; }
  KW::THolder<KW::HGENS::CEditControl> CreateEdit(const std::string&, int) override { return {}; }
  KW::THolder<KW::HGENS::CSliderControl> CreateSlider(const std::string&, int, int, int, bool) override { return {}; }
  KW::THolder<KW::HGENS::CRadioGroupControl> CreateRadioGroup(const std::string&, int) override { return {}; }
  KW::THolder<KW::HGENS::CCheckBoxControl> CreateCheckBox(const std::string&, bool) override { return {}; }
  KW::THolder<KW::HGENS::CButtonControl> CreateButton(const std::string&) override { return {}; }
  KW::THolder<KW::HGENS::CBaseControl> FindControl(const std::string&) override { return {}; }
  int GetControlCount() override { return 0; }
  KW::THolder<KW::IScene> GetScene() override { return scene; }
  void AddCommand(const std::string&, const std::string&, bool, int) override {}
  void AddKey(int, const std::string&, bool, int) override {}
  void Init(const std::string& layout, KW::THolder<KW::IScene> s, const std::string&) override {
    scene = s;
    calls.push_back("Init:" + layout);
  }
  void Render() override { calls.push_back("Render"); }
  KW::TSmartIPtr<KW::IAnimation, 7> GetRoot() override { return {}; }
  const std::string& GetResult() override { return result; }
  const std::string& GetName() override { return name; }
  void SetName(const std::string& n) override { name = n; }
  KW::ScreenEvent& GetActivateEvent() override { return activate; }
  KW::ScreenEvent& GetFinishEvent() override { return finish; }
  KW::ScreenEvent& GetInitEvent() override { return init; }
  KW::ScreenEvent& GetCloseEvent() override { return close; }
  KW::ScreenEvent& GetUserEvent1() override { return user1; }
  KW::ScreenEvent& GetUserEvent2() override { return user2; }
  bool Update(float*) override {
    calls.push_back("Update");
    // The hook runs before the answers are looked at, so it can still add or change the one this
    // very call returns.
    if (onUpdate) onUpdate(*this);
    if (updates.empty()) return true;
    bool answer = updates.front();
    updates.erase(updates.begin());
    return answer;
  }
  void Activate() override { calls.push_back("Activate"); }
  void Finish() override {
    calls.push_back("Finish");
    // The event gets a temporary holder on this object. Some other holder must already own the
    // screen: for one on the stack, or one nobody holds, the temporary would be the last owner and
    // delete it.
    KW::FireEvent(finish, KW::THolder<KW::IScreen>(this));
  }
  void Close() override {
    calls.push_back("Close");
    KW::FireEvent(close, KW::THolder<KW::IScreen>(this));
  }
  // Neither fires nor records anything; a test that needs the user events fires them through their
  // getters.
  void RaiseUserEvent1() override {}
  void RaiseUserEvent2() override {}
  bool IsChild() override { return child; }
  void SetChild(bool c) override { child = c; }

private:
  std::string name;
  KW::THolder<KW::IScene> scene;
  KW::ScreenEvent activate, finish, init, close, user1, user2;
};

// Inline, so that several test files can include this header without defining the counter twice.
inline int FakeScreen::live = 0;
