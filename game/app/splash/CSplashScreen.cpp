// The loading screen.
#include "game/app/splash/CSplashScreen.h"

#include "core/animation/ISubstitutedContainer.h"
#include "engine/pictures/CResourceCache.h"
#include "engine/startup/Services.h"

// Uses the progress animation both to show the loading and to decide when to leave. OnInit notes
// its full length, and each idle update then loads one more item and moves the animation's end to
// the loaded share of that length. When all is loaded the end moves to the full length, and the
// screen hides once the animation finishes, or at once if the layout has none.
void CSplashScreen::OnInit() {
  CScreenAbstract::OnInit();
  // The progress animation is the one substituted into the layout's second element.
  KW::CAnimationHandle root = GetRoot();
  if (root && root->GetDrawableCount() > 1) {
    KW::TSmartIPtr<KW::ISubstitutedContainer, KW::IID_ISubstitutedContainer> holder(root->GetDrawable(1));
    if (holder) progress = holder->GetSubstitution(0);
  }
  if (progress) {
    progress->Play("all", 1, false);
    // Read before PlayUntil moves the end that GetEnd reports.
    fullEnd = progress->GetEnd();
    progress->PlayUntil(0.f); // it waits at its start until the first texture has loaded
  }
  KW::THolder<KW::HGENS::CResourceCache> cache = KW::HGENS::CResourceCache::GetInstance();
  cache->RequestAllModules();
  cache->CommitRequests();
  KW::GetMusic()->Play("music", true);
}

bool CSplashScreen::IdleUpdate(float* dt) {
  KW::THolder<KW::HGENS::CResourceCache> cache = KW::HGENS::CResourceCache::GetInstance();
  if (cache->GetProgress() >= 1.f) {
    if (!progress) {
      Hide();
    } else if (fullEnd > progress->GetEnd()) {
      progress->PlayUntil(fullEnd);
      progress->SetVisible(true);
    } else if (progress->IsFinished()) {
      Hide();
    }
  } else {
    cache->LoadNext();
    if (progress) {
      progress->PlayUntil(cache->GetProgress() * fullEnd);
      progress->SetVisible(true);
    }
  }
  return CScreenAbstract::IdleUpdate(dt);
}
