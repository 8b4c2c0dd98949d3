// The farewell page after the main menu's "exit": it plays its entrance and ends, and with it the program.
#pragma once

#include "engine/screens/CScreenAbstract.h"

class CFinalScreen : public KW::HGENS::CScreenAbstract {
public:
  static KW::THolder<KW::IScreen> Create();
  // Ends in its first idle update with the result "back".
  bool IdleUpdate(float* dt) override;
};
