// A one-time picture over the running level (a new bonus, the combo meter, the whirlwind), with an arrow to the
// new bonus's cell when there is one; "ok" or Escape closes it.
#pragma once

#include "engine/gui/CMenuScreenAbstract.h"

class CHintScreen2 : public KW::HGENS::CMenuScreenAbstract {
public:
  static KW::THolder<KW::IScreen> Create();

  ~CHintScreen2() override;

  void OnInit() override;
  void Idle() override;
  void OnFinish() override;

  const KW::CAnimationHandle& GetArrow() const { return arrow; }

private:
  float arrowX = 0.f, arrowY = 0.f;
  KW::CAnimationHandle arrow;
};
