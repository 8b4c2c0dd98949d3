// The screen base.
#include "engine/screens/CScreenAbstract.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/gui/CControlFactory.h"
#include "engine/scene/CScene.h"
#include "engine/screens/CGameManager.h"
#include "platform/hgeHandle.h"

#include <algorithm>

namespace KW::HGENS {

namespace {

// Runs a screen's life as a small state machine: Init supplies the scene and the root, Activate
// starts "_show", and each Update calls the current step through a member pointer. The steps go
// from WaitShow to IdleUpdate to WaitHide, and a step that returns false tells the caller that the
// screen has ended. Key bindings can end a phase early, be deferred to the idle phase or first
// open a confirmation screen. Controls come from the installed factory or the default one and are
// kept until the screen is destroyed.
IControlFactory* installedFactory = nullptr;

const char* const kConfirmScreen = "confirm_screen";
const char* const kConfirmLayout = "main_menu.confirm_screen";

} // namespace

// Only the pointer is stored, so the factory has to outlive its use here; null brings the default
// factory back.
void SetControlFactory(IControlFactory* factory) { installedFactory = factory; }
// The framework's own controls unless a test or a game installed others.
IControlFactory* GetControlFactory() { return installedFactory ? installedFactory : &CControlFactory::GetInstance(); }

CScreenAbstract::~CScreenAbstract() = default;

// Load and OnLoaded, the first two steps every control gets before its own one and the append.
template <class C> THolder<C> CScreenAbstract::Prepare(THolder<C> control, const std::string& controlName) {
  // A factory may return nothing; the empty holder is passed on, and the Create methods test it
  // before they configure the control.
  if (!control) {
    hgeHandle hge;
    if (hge) hge->System_Log("Can't create control \"%s\"", controlName.c_str());
    return {};
  }
  control->Load(controlName, THolder<IScreen>(this));
  control->OnLoaded(THolder<CBaseControl>(control.Get()), THolder<IScreen>(this));
  return control;
}

// An empty holder is not stored, so the loops over controls can call each entry without a null
// test.
template <class C> THolder<C> CScreenAbstract::Keep(THolder<C> control) {
  if (control) controls.push_back(THolder<CBaseControl>(control.Get()));
  return control;
}

THolder<CButtonControl> CScreenAbstract::CreateButton(const std::string& controlName) {
  return Keep(Prepare(GetControlFactory()->NewButton(), controlName));
}

THolder<CCheckBoxControl> CScreenAbstract::CreateCheckBox(const std::string& controlName, bool checked) {
  auto control = Prepare(GetControlFactory()->NewCheckBox(), controlName);
  // Listeners hear of the start value only if it differs from the loaded state. The control is not
  // yet in the list at that moment, so FindControl does not return it to them.
  if (control && control->IsChecked() != checked) {
    control->StoreChecked(checked);
    control->RefreshAnimation();
    control->OnCheckChanged();
  }
  return Keep(control);
}

THolder<CRadioGroupControl> CScreenAbstract::CreateRadioGroup(const std::string& controlName, int selected) {
  auto control = Prepare(GetControlFactory()->NewRadioGroup(), controlName);
  if (control) control->SetSelected(selected);
  return Keep(control);
}

THolder<CEditControl> CScreenAbstract::CreateEdit(const std::string& controlName, int maxLength) {
  auto control = Prepare(GetControlFactory()->NewEdit(), controlName);
  if (control) control->SetMaxLength(maxLength);
  return Keep(control);
}

THolder<CListBoxControl> CScreenAbstract::CreateListBox(const std::string& controlName, bool withSlider) {
  auto control = Prepare(GetControlFactory()->NewListBox(), controlName);
  if (control) control->SetScrollSlider(withSlider, THolder<IScreen>(this));
  return Keep(control);
}

THolder<CSliderControl> CScreenAbstract::CreateSlider(const std::string& controlName, int value, int min, int max,
                                                      bool horizontal) {
  auto control = Prepare(GetControlFactory()->NewSlider(), controlName);
  // Bounds in ascending order and never equal, the axis, then the value without notification.
  if (control) control->Configure(value, min, max, horizontal);
  return Keep(control);
}

// Names are not checked for duplicates; the control created first wins.
THolder<CBaseControl> CScreenAbstract::FindControl(const std::string& controlName) {
  for (const auto& control : controls)
    if (control->GetName() == controlName) return control;
  return {};
}

// Order matters: DispatchKeys tries the bindings in the order they were added, and one key may
// have several for different phases.
void CScreenAbstract::AddKey(int key, const std::string& keyCommand, bool needsConfirm, int flags) {
  keys.push_back(CKeyBinding{needsConfirm, flags, key, keyCommand});
}

void CScreenAbstract::RemoveKey(int key) {
  std::erase_if(keys, [key](const CKeyBinding& b) { return b.key == key; });
}

void CScreenAbstract::Init(const std::string& layout, THolder<IScene> given, const std::string&) {
  scene = given ? given : THolder<IScene>(new CScene);
  // The scene looks the layout up, creates the root and takes it and its drawables in.
  // A screen without a layout (an empty name) draws only what it adds to its scene itself.
  if (!layout.empty()) root = scene->CreateAnimation(layout);
  // The root stays empty without a layout, so every later use of it is guarded. It is centred
  // here: a width of 800 and a height of 600 give 400 and 300.
  if (root) {
    THolder<CGameProperties> properties = GetGameProperties();
    root->SetX(properties->width * 0.5f);
    root->SetY(properties->height * 0.5f);
  }
  // Comes last, so init listeners find the scene and root in place.
  OnInit();
}

void CScreenAbstract::Render() {
  if (scene) scene->Render();
}

bool CScreenAbstract::Update(float* dt) {
  THolder<IScreen> self(this); // a step may end in listeners that drop the screen
  // The pointer refers to virtual methods, so a derived screen's override of a step is what runs.
  // On false the scene is not advanced any more.
  if (!(this->*step)(dt)) return false;
  if (scene) scene->Update(dt);
  return true;
}

void CScreenAbstract::Activate() {
  OnActivate();
  // True at first, so the first activation plays "_show". When it is false, the screen carries on
  // with the step, command and result it had.
  if (reShow) {
    Show();
    pendingKey = -1;
  }
}

void CScreenAbstract::Close() {
  THolder<IScreen> self(this);
  // Listeners run while the controls, scene and root still exist; the release follows.
  OnClose();
  std::vector<THolder<CBaseControl>> closing = controls;
  for (const auto& control : closing) control->Unload();
  // A child draws in its parent's scene, so it may empty only its own root; clearing the scene
  // would wipe the parent's picture.
  if (!child) {
    if (root) root->Dispose();
    if (scene) scene->Clear();
  } else if (root) {
    root->Clear(); // the parent's scene stays as it is
  }
  scene.Reset();
  root.Reset();
}

void CScreenAbstract::RaiseUserEvent2() {
  // The effect goes before the listeners run, so one that they set stays. Peek avoids creating a
  // manager just for this.
  if (CGameManager* manager = CGameManager::Peek()) manager->ResetEffect();
  OnUserEvent2();
}

void CScreenAbstract::Fire(ScreenEvent& event) { FireEvent(event, THolder<IScreen>(this)); }
void CScreenAbstract::OnActivate() { Fire(activateEvent); }
void CScreenAbstract::OnFinish() { Fire(finishEvent); }
void CScreenAbstract::OnInit() { Fire(initEvent); }
void CScreenAbstract::OnClose() { Fire(closeEvent); }
void CScreenAbstract::OnUserEvent1() { Fire(userEvent1); }
void CScreenAbstract::OnUserEvent2() { Fire(userEvent2); }

void CScreenAbstract::Show() {
  result.clear();
  command.clear();
  step = &CScreenAbstract::WaitShow;
  if (root) root->Play("_show", 1, false);
}

bool CScreenAbstract::WaitShow(float*) {
  // A key that acts here ends the screen at once, without an idle phase. Without a root there is
  // nothing to wait for and the first update goes idle.
  if (root && !root->IsFinished()) return !DispatchKeys(KEY_SHOW);
  Idle();
  return true;
}

void CScreenAbstract::Idle() {
  step = &CScreenAbstract::IdleUpdate;
  if (root) root->Play("_idle", 0, false);
  // Puts the deferred press back into the keyset for IdleUpdate to take. With flags 11 (1 + 2 + 8)
  // a press during "_show" is kept and then acts through the idle bit; without that bit this
  // binding would not answer it. Codes from GAMEKEY_COUNT up are dropped, as they would write past
  // the flags.
  if (pendingKey >= 0) {
    THolder<CKeyset> keyset = GetKeyset();
    if (pendingKey < GAMEKEY_COUNT) keyset->flags[pendingKey] = 1;
    pendingKey = -1;
  }
  for (const auto& control : controls) control->UpdateBounds();
}

bool CScreenAbstract::IdleUpdate(float* dt) {
  std::vector<THolder<CBaseControl>> processing = controls; // a control's listener may add or drop controls
  for (const auto& control : processing) control->Process(*dt);
  // A confirmed command closes the screen without polling the keys again. Without the hide flag
  // the screen ends in this frame; otherwise true is returned so that "_hide" can play.
  if (closeRequest || DispatchKeys(KEY_IDLE)) {
    if (!hideFlag) return false;
    Hide();
  }
  return true;
}

void CScreenAbstract::Hide() {
  step = &CScreenAbstract::WaitHide;
  if (root) root->Play("_hide", 1, false);
}

bool CScreenAbstract::WaitHide(float*) {
  if (root && !root->IsFinished()) return !DispatchKeys(KEY_HIDE);
  // After a full "_hide" the result is the command chosen in the idle phase. A key pressed during
  // "_hide" returns earlier and leaves its own command as the result.
  result = command;
  return false;
}

bool CScreenAbstract::DispatchKeys(int phaseMask) {
  THolder<CKeyset> keyset = GetKeyset();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Copied, because opening the confirmation below may run listeners that change the bindings.
    const CKeyBinding binding = keys[i];
    // The phase is tested before the key flag, so a binding of another phase does not use up the
    // press.
    if (!(binding.flags & phaseMask)) continue;
    if (!keyset->TakeFlag(binding.key)) continue;
    if ((phaseMask & KEY_SHOW) && (binding.flags & KEY_DEFER)) {
      pendingKey = binding.key;
      return false;
    }
    if (binding.needsConfirm) {
      THolder<CGameManager> manager = CGameManager::GetInstance();
      // The confirmation shares this screen's scene, and its argument names the question: the
      // command "quit" gives "confirm_quit".
      manager->CreateAndActivateScreen(kConfirmScreen, kConfirmLayout, scene, "confirm_" + binding.command);
      THolder<IScreen> confirm = manager->GetTopScreen();
      // If no confirmation was created, the top screen is this one or an unrelated one, and
      // subscribing to it would take its finish for an answer.
      if (confirm && confirm.Get() != this && confirm->GetName() == kConfirmScreen) {
        confirm->GetFinishEvent().Subscribe(CreateDelegate(this, &CScreenAbstract::OnKeyConfirmFinished));
        pendingConfirm = static_cast<int>(i);
      }
      // The phase goes on while the question is open; the command is chosen only when the answer
      // arrives.
      return false;
    }
    if (phaseMask & KEY_IDLE) {
      ChooseCommand(binding.command, binding.flags);
    } else {
      reShow = (binding.flags & KEY_RESHOW) != 0;
      result = binding.command;
    }
    return true;
  }
  return false;
}

// With flags 50 (2 + 16 + 32) the screen leaves through "_hide" and plays "_show" at its next
// activation; with flags 2 it does neither.
void CScreenAbstract::ChooseCommand(const std::string& chosen, int flags) {
  reShow = (flags & KEY_RESHOW) != 0;
  command = result = chosen;
  hideFlag = (flags & KEY_LEAVE_HIDE) != 0;
}

void CScreenAbstract::OnKeyConfirmFinished(THolder<IScreen> confirm) {
  THolder<IScreen> self(this);
  if (confirm && confirm->GetResult() == "yes" && pendingConfirm >= 0 &&
      pendingConfirm < static_cast<int>(keys.size())) {
    const CKeyBinding& binding = keys[static_cast<std::size_t>(pendingConfirm)];
    ChooseCommand(binding.command, binding.flags);
    // IdleUpdate reads this, so the screen leaves through its own step and not from inside the
    // confirmation's event.
    closeRequest = true;
  }
  // Any answer other than "yes" just forgets the binding, and the confirmation is destroyed in
  // either case.
  pendingConfirm = -1;
  if (CGameManager* manager = CGameManager::Peek()) manager->DestroyScreen(kConfirmScreen);
}

} // namespace KW::HGENS
