// Screen cross-fades through the screen manager's effect.
#include "game/app/ScreenFade.h"

#include "engine/CGameManager.h"
#include "engine/CSmoothShow.h"

void StartScreenFade(const KW::THolder<KW::IScene>& scene, float milliseconds) {
  KW::THolder<KW::HGENS::CSmoothShow> fade(new KW::HGENS::CSmoothShow);
  fade->Start(scene, milliseconds);
  KW::HGENS::CGameManager::GetInstance()->SetEffect(KW::THolder<KW::HGENS::IGfxEffect>(fade.Get()));
}
