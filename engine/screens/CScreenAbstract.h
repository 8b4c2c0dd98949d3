// The base of every screen: layout root and scene, controls, key bindings and the show, idle and hide steps.
#pragma once

#include "engine/screens/IScreen.h"

#include <string>
#include <vector>

namespace KW::HGENS {

// Flags of a key binding (menu items use the same bits).
enum : int {
  KEY_SHOW = 1,         // live while "_show" plays
  KEY_IDLE = 2,         // live in the idle phase
  KEY_HIDE = 4,         // live while "_hide" plays
  KEY_DEFER = 8,        // with KEY_SHOW: a press during "_show" is kept for the idle phase
  KEY_RESHOW = 16,      // the screen plays "_show" again at its next activation
  KEY_LEAVE_HIDE = 32,  // in the idle phase: leave through "_hide" instead of ending at once
};

struct CKeyBinding {
  bool needsConfirm;
  int flags;
  int key; // game key code
  std::string command;
};

class CScreenAbstract : public IScreen {
public:
  CScreenAbstract() = default;
  ~CScreenAbstract() override;

  THolder<CListBoxControl> CreateListBox(const std::string& name, bool withSlider) override;
  THolder<CEditControl> CreateEdit(const std::string& name, int maxLength) override;
  THolder<CSliderControl> CreateSlider(const std::string& name, int value, int min, int max,
                                       bool horizontal) override;
  THolder<CRadioGroupControl> CreateRadioGroup(const std::string& name, int selected) override;
  THolder<CCheckBoxControl> CreateCheckBox(const std::string& name, bool checked) override;
  THolder<CButtonControl> CreateButton(const std::string& name) override;
  THolder<CBaseControl> FindControl(const std::string& name) override;
  int GetControlCount() override { return static_cast<int>(controls.size()); }
  // The controls in the order they were made.
  const std::vector<THolder<CBaseControl>>& GetControls() const { return controls; }
  THolder<IScene> GetScene() override { return scene; }
  void AddCommand(const std::string&, const std::string&, bool, int) override {}
  void AddKey(int key, const std::string& command, bool needsConfirm, int flags) override;
  void Init(const std::string& layout, THolder<IScene> scene, const std::string& argument) override;
  void Render() override;
  TSmartIPtr<IAnimation, 7> GetRoot() override { return root; }
  const std::string& GetResult() override { return result; }
  const std::string& GetName() override { return name; }
  void SetName(const std::string& value) override { name = value; }
  ScreenEvent& GetActivateEvent() override { return activateEvent; }
  ScreenEvent& GetFinishEvent() override { return finishEvent; }
  ScreenEvent& GetInitEvent() override { return initEvent; }
  ScreenEvent& GetCloseEvent() override { return closeEvent; }
  ScreenEvent& GetUserEvent1() override { return userEvent1; }
  ScreenEvent& GetUserEvent2() override { return userEvent2; }
  bool Update(float* dt) override;
  void Activate() override;
  void Finish() override { OnFinish(); }
  void Close() override;
  void RaiseUserEvent1() override { OnUserEvent1(); }
  void RaiseUserEvent2() override;
  bool IsChild() override { return child; }
  void SetChild(bool value) override { child = value; }

  virtual void OnActivate();
  virtual void OnFinish();
  virtual void OnInit();
  virtual void OnClose();
  virtual void OnUserEvent1();
  virtual void OnUserEvent2();
  // Erases every binding of the key.
  virtual void RemoveKey(int key);
  virtual void Show();
  virtual bool WaitShow(float* dt);
  virtual void Idle();
  virtual bool IdleUpdate(float* dt);
  virtual void Hide();
  virtual bool WaitHide(float* dt);

  // The answer of the confirmation opened for a key binding.
  void OnKeyConfirmFinished(THolder<IScreen> confirm);

protected:
  // The first live binding whose key was pressed acts; true when it ends the phase.
  bool DispatchKeys(int phaseMask);
  const std::vector<CKeyBinding>& GetKeys() const { return keys; }
  // A command chosen in the idle phase: command and result, and the re-show and hide flags from its flags.
  void ChooseCommand(const std::string& chosen, int flags);
  // Command and result without touching the flags.
  void SetCommand(const std::string& chosen) { command = result = chosen; }
  bool GetHideFlag() const { return hideFlag; }
  // Whether the next activation plays "_show" again.
  void SetReShow(bool value) { reShow = value; }

private:
  template <class C> THolder<C> Prepare(THolder<C> control, const std::string& controlName);
  template <class C> THolder<C> Keep(THolder<C> control);
  void Fire(ScreenEvent& event);

  std::string name;
  std::string command;
  TSmartIPtr<IAnimation, 7> root;
  THolder<IScene> scene;
  ScreenEvent activateEvent, finishEvent, initEvent, closeEvent, userEvent1, userEvent2;
  std::vector<CKeyBinding> keys;
  bool (CScreenAbstract::*step)(float*) = &CScreenAbstract::WaitShow;
  bool reShow = true;
  std::vector<THolder<CBaseControl>> controls;
  std::string result;
  int pendingKey = -1;
  bool hideFlag = true;
  bool child = false;
  int pendingConfirm = -1;
  bool closeRequest = false;
};

} // namespace KW::HGENS
