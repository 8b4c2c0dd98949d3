// The menu over a running level: resume, back to the main menu, help, and the options' four settings.
#pragma once

#include "game/app/menus/CTarnoviaOptionsMenuScreen.h"

class CInGameMenu : public CTarnoviaOptionsMenuScreen {
public:
  static KW::THolder<KW::IScreen> Create();

  void OnInit() override;

private:
  void OpenHelp(KW::HGENS::ControlHolder control, const KW::TPoint<int>& point, int buttons);
};
