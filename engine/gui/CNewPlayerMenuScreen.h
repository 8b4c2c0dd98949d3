// The new-player screen: a name typed into an edit, confirmed with "ok" or Enter, dropped with Escape.
#pragma once

#include "engine/gui/CEditControl.h"
#include "engine/gui/CMenuScreenAbstract.h"

namespace KW::HGENS {

class CNewPlayerMenuScreen : public CMenuScreenAbstract {
public:
  static THolder<IScreen> Create();

  void OnFinish() override;
  void OnInit() override;
  void Hide() override;

  void UpdateOkButton(ControlHolder control);
  const THolder<CEditControl>& GetEdit() const { return edit; }

private:
  THolder<CEditControl> edit;
  THolder<CButtonControl> okButton;
};

} // namespace KW::HGENS
