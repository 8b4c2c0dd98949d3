// The board's top edge on screen: chips above it (new ones waiting to fall in) are not drawn.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/drawables/IScene.h"

class CBoardEdge {
public:
  // Puts the edge on the top of the loaded level's first row, in the scene the board draws in.
  void Place(const KW::THolder<KW::IScene>& scene);
  void Release();
  // The edge's height on screen; 0 before Place.
  float GetTop() const { return top; }

private:
  KW::CAnimationHandle clip;
  KW::CAnimationHandle clipEnd;
  float top = 0.f;
};
