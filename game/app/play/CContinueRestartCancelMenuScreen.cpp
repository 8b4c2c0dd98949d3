// The continue, restart or cancel question's commands and its panel.
#include "game/app/play/CContinueRestartCancelMenuScreen.h"

#include "engine/gui/LayoutElements.h"
#include "engine/gui/MenuSounds.h"
#include "engine/resources/CResource.h"
#include "game/app/players/CPlayerManager.h"

using namespace KW::HGENS;

// Offers three answers as sounding menu commands and fills the panel with the current player's
// level and total score. The figures are read once in OnInit, so later changes to the profile
// don't show on this screen.
KW::THolder<KW::IScreen> CContinueRestartCancelMenuScreen::Create() {
  return KW::THolder<KW::IScreen>(new CContinueRestartCancelMenuScreen);
}

void CContinueRestartCancelMenuScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  const int leave = KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE;
  for (const char* command : {"restart", "continue", "cancel"}) AddSoundingCommand(*this, command, command, leave);
  // The commands are registered before this point, so a layout without a panel still gets its
  // three answers and lacks only the figures and the title.
  AnimationHandle panel = FirstChildElement(GetRoot());
  if (!panel) return;
  const CPlayerProfile& profile = CPlayerManager::Instance().GetCurrentProfile();
  panel->SetChildNumber("_level_num", profile.counters[PROFILE_LEVEL]);
  panel->SetChildNumber("_score_num", profile.counters[PROFILE_TOTAL_SCORE]);
  if (AnimationHandle title = FindElement(panel, "_title"))
    title->SetChildText("_title", CResource::GetInstance()->GetText("title_crc_screen"));
}

void CContinueRestartCancelMenuScreen::Show() { MenuShowWithSound(*this); }

void CContinueRestartCancelMenuScreen::Hide() { MenuHideWithSound(*this); }
