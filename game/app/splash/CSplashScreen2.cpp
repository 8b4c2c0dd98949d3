// The logo screen.
#include "game/app/splash/CSplashScreen2.h"

#include "engine/screens/CGameManager.h"
#include "game/app/common/ScreenNames.h"

// Hands the screen over to the logo drawable and watches for its end, when Update returns false.
// OnFinish then replaces this screen with the loading screen.
void CSplashScreen2::OnInit() {
  // No init event: nobody listens for this screen's.
  logo = KW::THolder<CSpalshDrawable>(new CSpalshDrawable);
  logo->ReadList();
  if (KW::THolder<KW::IScene> scene = GetScene()) scene->AddDrawable(KW::IScene::DrawableHandle(logo.Get()));
}

bool CSplashScreen2::Update(float* dt) {
  if (logo) {
    logo->Update(*dt);
    // The list counts as used up once its last logo is loaded, and that logo's fade in also starts
    // at level 0, so the phase must be tested too.
    if (logo->IsListUsedUp() && logo->GetPhase() == CSpalshDrawable::FADE_OUT && logo->GetLevel() == 0.f) return false;
  }
  return CScreenAbstract::Update(dt);
}

void CSplashScreen2::OnFinish() {
  CScreenAbstract::OnFinish();
  KW::THolder<KW::HGENS::CGameManager> manager = KW::HGENS::CGameManager::GetInstance();
  manager->DestroyScreen(kSplashScreen2);
  manager->CreateScreen(kSplashScreen, kSplashLayout, {}, "");
}
