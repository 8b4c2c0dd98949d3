// The cross-fade between screens: the old screen's picture fades out over the new one.
#pragma once

#include "core/drawables/IScene.h"
#include "core/object/THolder.h"

// Starts a smooth show of `milliseconds` on the scene and makes it the screen manager's effect.
void StartScreenFade(const KW::THolder<KW::IScene>& scene, float milliseconds);
