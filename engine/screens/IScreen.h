// The screen interface: one page of the user interface with its layout, scene, controls, keys and events.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/drawables/IScene.h"
#include "core/object/CRefCount.h"
#include "core/object/TEventList.h"
#include "core/object/THolder.h"
#include "core/object/TSmartIPtr.h"
#include "engine/gui/CButtonControl.h"
#include "engine/gui/CCheckBoxControl.h"
#include "engine/gui/CEditControl.h"
#include "engine/gui/CListBoxControl.h"
#include "engine/gui/CRadioGroupControl.h"
#include "engine/gui/CSliderControl.h"

#include <string>

namespace KW {

class IScreen;

using ScreenDelegate = IDelegate1<void, THolder<IScreen>>;
using ScreenEvent = TEventList<ScreenDelegate>;

class IScreen : public CRefCount {
public:
  virtual THolder<HGENS::CListBoxControl> CreateListBox(const std::string& name, bool withSlider) = 0;
  // maxLength -1 is no limit.
  virtual THolder<HGENS::CEditControl> CreateEdit(const std::string& name, int maxLength) = 0;
  virtual THolder<HGENS::CSliderControl> CreateSlider(const std::string& name, int value, int min, int max,
                                                      bool horizontal) = 0;
  virtual THolder<HGENS::CRadioGroupControl> CreateRadioGroup(const std::string& name, int selected) = 0;
  virtual THolder<HGENS::CCheckBoxControl> CreateCheckBox(const std::string& name, bool checked) = 0;
  virtual THolder<HGENS::CButtonControl> CreateButton(const std::string& name) = 0;
  virtual THolder<HGENS::CBaseControl> FindControl(const std::string& name) = 0;
  virtual int GetControlCount() = 0;
  virtual THolder<IScene> GetScene() = 0;
  virtual void AddCommand(const std::string& control, const std::string& command, bool needsConfirm, int flags) = 0;
  virtual void AddKey(int key, const std::string& command, bool needsConfirm, int flags) = 0;
  // An empty scene makes the screen build its own; the argument is the creator's text for the screen.
  virtual void Init(const std::string& layout, THolder<IScene> scene, const std::string& argument) = 0;
  virtual void Render() = 0;
  virtual TSmartIPtr<IAnimation, 7> GetRoot() = 0;
  virtual const std::string& GetResult() = 0;
  virtual const std::string& GetName() = 0;
  virtual void SetName(const std::string& name) = 0;
  virtual ScreenEvent& GetActivateEvent() = 0;
  virtual ScreenEvent& GetFinishEvent() = 0;
  virtual ScreenEvent& GetInitEvent() = 0;
  virtual ScreenEvent& GetCloseEvent() = 0;
  virtual ScreenEvent& GetUserEvent1() = 0;
  virtual ScreenEvent& GetUserEvent2() = 0;
  // False when the screen has ended; its result then says how.
  virtual bool Update(float* dt) = 0;
  virtual void Activate() = 0;
  virtual void Finish() = 0;
  virtual void Close() = 0;
  virtual void RaiseUserEvent1() = 0;
  virtual void RaiseUserEvent2() = 0;
  virtual bool IsChild() = 0;
  virtual void SetChild(bool child) = 0;
};

} // namespace KW
