// The congratulation page the trophy cabinet opens over itself when the seventh trophy comes with an artefact.
#pragma once

#include "engine/gui/CMenuScreenAbstract.h"

class CTrophyFinalScreen : public KW::HGENS::CMenuScreenAbstract {
public:
  static KW::THolder<KW::IScreen> Create();
  // Its one button "ok" leaves through "_hide" with the result "back".
  void OnInit() override;
};
