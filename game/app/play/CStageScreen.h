// The stage screen: the name of the stage about to start, over the board, until "ok" or Enter.
#pragma once

#include "engine/gui/CMenuScreenAbstract.h"

class CStageScreen : public KW::HGENS::CMenuScreenAbstract {
public:
  static KW::THolder<KW::IScreen> Create();

  void OnInit() override;
};
