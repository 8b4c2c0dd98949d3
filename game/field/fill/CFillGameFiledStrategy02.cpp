// The ring fill whose cells fade in where they stand.
#include "game/field/fill/CFillGameFiledStrategy02.h"

CFlyObjectHolder CFillGameFiledStrategy02::MakeRingFly(int ring, const CellPoint&) {
  CFlyObjectHolder fly = CFlyObject::Create();
  fly->SetDuration(300.f);
  fly->startDelay = 300.f * static_cast<float>(ring);
  fly->SetOpacityLine(0.f, 1.f);
  fly->onFinished += KW::CreateDelegate(&CFillGameFiledStrategy02::OnChipArrived);
  return fly;
}
