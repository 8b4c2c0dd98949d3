// A tutorial step's explanation over the running level: "ok" closes it, and so does the move it asks for.
#pragma once

#include "engine/gui/CMenuScreenAbstract.h"

class CHintScreen : public KW::HGENS::CMenuScreenAbstract {
public:
  static KW::THolder<KW::IScreen> Create();

  void OnInit() override;
  bool IdleUpdate(float* dt) override;
  void OnFinish() override;
};
