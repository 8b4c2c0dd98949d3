// Screen cross-fades through the screen manager's effect.
#include "game/app/common/ScreenFade.h"

#include "engine/screens/CGameManager.h"
#include "engine/screens/CSmoothShow.h"

// Starts the smooth show on the given scene before handing it to the screen manager, so the effect
// is already running when it is set.
void StartScreenFade(const KW::THolder<KW::IScene>& scene, float milliseconds) {
  KW::THolder<KW::HGENS::CSmoothShow> fade(new KW::HGENS::CSmoothShow);
  fade->Start(scene, milliseconds);
  KW::HGENS::CGameManager::GetInstance()->SetEffect(KW::THolder<KW::HGENS::IGfxEffect>(fade.Get()));
}
