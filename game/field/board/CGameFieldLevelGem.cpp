// The level's gem: it drops into the progress bar when the board has filled, sparkles now and then, and at the
// end flies to the statistic screen.
#include "game/field/board/CGameField.h"

#include "engine/gui/LayoutElements.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/common/IFieldPlayer.h"

#include <cstdio>
#include <cstdlib>

namespace {

CFieldContext& Context() { return CFieldContext::Instance(); }

// Every 5 to 10 seconds.
float NextSparkle() { return static_cast<float>(std::rand() % 5000 + 5000); }

} // namespace

// Can run without the HUD's gem place: the gem is still made and the sound played, but no flight
// or burst starts.
void CGameField::ShowLevelGem() {
  // Counted from 1: place 10 gives picture 10 and place 11 gives picture 1. For place 0 the
  // remainder is -1, which the added 10 turns into 9, so picture 10 is used.
  const int inStage = GetPlayer().GetLevelInStage();
  // The pictures repeat every ten levels of a stage; a place below 1 still names a picture that exists.
  const int picture = ((inStage - 1) % 10 + 10) % 10 + 1;
  char name[32];
  std::snprintf(name, sizeof name, "gems.gem_%d", picture);
  if (levelGem) levelGem->Clear();
  levelGem = Context().CreateAnimation(name);
  if (levelGem) {
    levelGem->Play("all", 1, false);
    levelGem->SetLayer(3000);
  }
  const KW::HGENS::ContainerHandle target =
      KW::HGENS::FindElementContainer(KW::HGENS::FindElement(hudRoot, "_bar"), "_gem");
  if (target) {
    const CFlyObjectHolder fly = CFlyObject::Create();
    fly->SetDuration(1000.f);
    fly->SetOpacityLine(0.f, 1.f);
    if (levelGem) {
      levelGem->SetParent(target, true);
      fly->AddAnimation(levelGem);
    }
    if (gemLighting) {
      gemLighting->SetVisible(true);
      gemLighting->SetDrawablesVisible(true);
      gemLighting->Play("all", 0, false);
      // The light is made once in AttachHud and used again by later levels, so it may have its
      // parent already.
      if (!gemLighting->GetParent()) gemLighting->SetParent(target, true);
      fly->AddAnimation(gemLighting);
    }
    // A step of no length applies the flight's starting values now, before the board's next
    // update.
    fly->Update(0.f);
    flyObjects.push_back(fly);
  }
  Context().PlaySound("put_gem_in_progress", 1, 400.f);
  if (levelGem) levelGem->SetDelay(500.f, true);
  gemSparkleTimer = NextSparkle();
  if (target) Context().CreateEffect("gems.exp_on_pr_bar", target->GetWorldTransform().Position());
}

void CGameField::UpdateGemSparkle(float dt) {
  // Zero means no sparkle is planned; ShowLevelGem starts the timer.
  if (gemSparkleTimer <= 0.f) return;
  gemSparkleTimer -= dt;
  if (gemSparkleTimer > 0.f) return;
  // Time past zero is not carried over: 10 ms left and a step of 16 ms still start a full new
  // wait.
  gemSparkleTimer = NextSparkle();
  if (levelGem) levelGem->Play("all", 1, false);
}

void CGameField::FlyGemToStatistic(const KW::IAnimation::ParentHandle& target,
                                   const KW::THolder<CFlyObjectFinishDelegate>& listener) {
  if (!target) return;
  const CFlyObjectHolder fly = CFlyObject::Create();
  fly->SetDuration(2000.f);
  // Taken before the gem gets its new parent below, so the flight starts where the gem was.
  // Without a gem it starts and ends at the target.
  const KW::TPoint<float> from = levelGem ? levelGem->GetPosition() : target->GetWorldTransform().Position();
  fly->SetFreeFall(from, target->GetWorldTransform().Position(), KW::TPoint<float>(0.f, 0.0003f));
  fly->SetScaleLine(1.f, 0.5f);
  if (levelGem) {
    levelGem->SetParent(target, true);
    levelGem->SetScene(Context().scene);
    levelGem->Play("all", 2, false);
    levelGem->Update(0.f);
    fly->AddAnimation(levelGem);
  }
  flyObjects.push_back(fly);
  // The handlers are joined before the first step below, so neither can miss the arrival.
  fly->onFinished += KW::CreateDelegate(this, &CGameField::OnGemArrived);
  if (listener) fly->onFinished += listener;
  // A trail left from an earlier flight is cleared first, or its picture would lose its holder
  // while still playing.
  if (gemTrail) gemTrail->Clear();
  gemTrail = Context().CreateAnimation("gems.train_gem");
  if (gemTrail) {
    fly->AddAnimation(gemTrail);
    gemTrail->Play("all", 0, false);
  }
  if (gemLighting) gemLighting->SetDrawablesVisible(false);
  Context().PlaySound("fly_gem_to_statistic");
  fly->Update(0.f);
}

// Only the trail ends here; the gem's holder is kept, so the gem can stay at its place on the
// statistic screen.
void CGameField::OnGemArrived(CFlyObjectHolder) {
  if (gemTrail) gemTrail->Clear();
  gemTrail.Reset();
  // The gem carries the position because the finished fly object passed in is not used.
  if (levelGem) Context().CreateEffect("statistic.show_item", levelGem->GetPosition());
  Context().PlaySound("explode_and_create_bonus");
}

void CGameField::OnFillWaveArrived(CFlyObjectHolder) { Context().PlaySound("fill_field"); }
