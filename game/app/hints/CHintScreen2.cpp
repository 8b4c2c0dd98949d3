// The one-time picture: its "ok" and Escape, and the arrow pointing from the window to the new bonus.
#include "game/app/hints/CHintScreen2.h"

#include "core/drawables/IScene.h"
#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/gui/MenuSounds.h"
#include "engine/screens/CGameManager.h"

using namespace KW::HGENS;

namespace {

constexpr int kLeave = KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE;

} // namespace

KW::THolder<KW::IScreen> CHintScreen2::Create() { return KW::THolder<KW::IScreen>(new CHintScreen2); }

CHintScreen2::~CHintScreen2() = default;

void CHintScreen2::OnInit() {
  CMenuScreenAbstract::OnInit();
  AddSoundingCommand(*this, "ok", "ok", kLeave);
  AddKey(KW::GAMEKEY_ESCAPE, "ok", false, kLeave);
  // The cell of a new bonus, left by the hint walker for this picture only.
  KW::THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  arrowX = static_cast<float>(properties->GetInt("NewBonusX"));
  arrowY = static_cast<float>(properties->GetInt("NewBonusY"));
  properties->SetInt("NewBonusX", 0);
  properties->SetInt("NewBonusY", 0);
  KW::THolder<KW::IScene> scene = GetScene();
  if (arrowX <= 0.f || arrowY <= 0.f || !scene) return;
  // The window stands above a cell in the lower half and below one in the upper half.
  arrow = scene->CreateAnimation(arrowY > 300.f ? "bonus_hint.strelka_2" : "bonus_hint.strelka_1");
  if (arrow) arrow->SetDrawablesVisible(false);
}

void CHintScreen2::Idle() {
  CMenuScreenAbstract::Idle();
  if (!arrow) return;
  arrow->SetDrawablesVisible(true);
  arrow->Play("all", 0, false);
  arrow->SetPosition(arrowX, arrowY);
  arrow->SetLayer(25501);
  AnimationHandle root = GetRoot();
  if (root && root->GetDrawableCount() > 0) arrow->SetParent(KW::IAnimation::ParentHandle(root->GetDrawable(0)), false);
}

void CHintScreen2::OnFinish() {
  CMenuScreenAbstract::OnFinish();
  if (arrow) arrow->Clear();
  arrow.Reset();
  CGameManager::GetInstance()->DestroyScreen("hint_screen_2");
}
