// A timed flight on the board: a curve with a start delay, a cell for its listeners and a second finish event.
#pragma once

#include "core/curves/CCurve.h"

class CFlyObject;
using CFlyObjectHolder = KW::THolder<CFlyObject>;
using CFlyObjectFinishDelegate = KW::IDelegate1<void, CFlyObjectHolder>;

class CFlyObject : public KW::CCurve {
public:
  // A new running fly object. Set its duration before the shape builders: a shape keeps the duration it was
  // built with.
  static CFlyObjectHolder Create();
  // Fades a picture from opaque to nothing in the given time, then clears it; handed to the current board, or
  // finished at once without one.
  static void FadeOut(const KW::CAnimationHandle& picture, float duration);

  // Shows the time-0 values while the start delay runs out, then advances.
  bool Update(const float& dt) override;
  // The curve's own finish list, then onFinished with this fly object.
  void FireFinished() override;

  void SetLineMove(const KW::TPoint<float>& from, const KW::TPoint<float>& to);
  void SetCircleMove(const KW::TPoint<float>& centre, float radius, float startAngle, float endAngle);
  void SetParabolaMove(const KW::TPoint<float>& start, const KW::TPoint<float>& end, const KW::TPoint<float>& through);
  void SetCellMove(const KW::TPoint<float>& start, const KW::TPoint<float>& target);
  void SetFreeFall(const KW::TPoint<float>& start, const KW::TPoint<float>& end, const KW::TPoint<float>& acceleration);
  void SetFreeFall2(const KW::TPoint<float>& start, const KW::TPoint<float>& velocity,
                    const KW::TPoint<float>& acceleration);
  void SetHintMove(const KW::TPoint<float>& base, float amplitude);
  void SetOpacityLine(float from, float to);
  void SetOpaqueCoin(float t0);
  void SetRotationLine(float from, float to);
  void SetHintRotate(float amplitude, float baseAngle);
  void SetScaleLine(float from, float to);
  void SetScaleCoin(float t0, const KW::TPoint<float>& peak);

  // When it finishes, the fly object detaches its animations and clears them (what the board does with the
  // fading pictures it hands over).
  void ClearAnimationsWhenFinished();

  KW::TPoint<int> cell{-1, -1};
  float startDelay = 0.f;
  KW::TEventList<CFlyObjectFinishDelegate> onFinished;

private:
  CFlyObject();
};
