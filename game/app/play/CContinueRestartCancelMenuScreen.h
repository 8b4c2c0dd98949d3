// The question before a level in progress: continue it, restart it, or cancel; with the player's level and score.
#pragma once

#include "engine/gui/CMenuScreenAbstract.h"

class CContinueRestartCancelMenuScreen : public KW::HGENS::CMenuScreenAbstract {
public:
  static KW::THolder<KW::IScreen> Create();

  void OnInit() override;
  void Show() override;
  void Hide() override;
};
