// The question when no move is left: "yes" or "no", answered at once without a hide animation.
#pragma once

#include "engine/gui/CMenuScreenAbstract.h"

class CNoMoreMoves : public KW::HGENS::CMenuScreenAbstract {
public:
  static KW::THolder<KW::IScreen> Create();

  void OnInit() override;
};
