// The cheat mode's level choice: a number of up to three digits, "ok" while one is typed, Escape to go back.
#pragma once

#include "engine/gui/CEditControl.h"
#include "engine/gui/CMenuScreenAbstract.h"

class CCheatScreen : public KW::HGENS::CMenuScreenAbstract {
public:
  static KW::THolder<KW::IScreen> Create();

  ~CCheatScreen() override;

  void OnInit() override;
  void OnFinish() override;
  void OnEditTextChanged(KW::HGENS::ControlHolder control);

  const KW::THolder<KW::HGENS::CEditControl>& GetEdit() const { return edit; }

private:
  KW::THolder<KW::HGENS::CEditControl> edit;
  KW::THolder<KW::HGENS::CButtonControl> okButton;
  bool enterBound = false;
};
