// A button: a control that plays the looks of its "_item_<name>" layout element and shows a caption.
#pragma once

#include "engine/gui/CBaseControl.h"
#include "engine/gui/LayoutElements.h"

namespace KW::HGENS {

class CButtonControl : public CBaseControl {
public:
  void OnUnload(ControlHolder control) override;
  void Load(const std::string& name, THolder<IScreen> screen) override;
  void OnLoaded(ControlHolder control, THolder<IScreen> screen) override;
  void OnMouseOver(ControlHolder control) override;
  void OnMouseLeave(ControlHolder control) override;
  void OnMouseDown(ControlHolder control, const TPoint<int>& point, int buttons) override;
  void OnMouseUp(ControlHolder control, const TPoint<int>& point, int buttons) override;
  void OnVisibleChanged(ControlHolder control) override;
  void OnEnabledChanged(ControlHolder control) override;
  void UpdateBounds() override;

  // "_up" when enabled, "_disabled" when not.
  virtual void RefreshAnimation();
  virtual void SetText(const std::wstring& text);
  // The caption, or null without an animation.
  virtual const wchar_t* GetText();

  // Takes the first animation of the element "_item_<name>" of the given animation as the button's own.
  bool BindDrawable(const AnimationHandle& animation);
  const AnimationHandle& GetDrawable() const { return drawable; }

protected:
  // Plays a look with the part's own repeat count; nothing without an animation.
  void PlayLook(const std::string& part);
  // "_enabled" or "_disabled", the look of controls that have no hover looks.
  void PlayEnabledLook() { PlayLook(enabled ? "_enabled" : "_disabled"); }

  AnimationHandle drawable;
};

} // namespace KW::HGENS
