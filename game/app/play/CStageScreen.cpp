// The stage screen's command, key and title.
#include "game/app/play/CStageScreen.h"

#include "core/input/CKeyset.h"
#include "engine/gui/MenuSounds.h"
#include "engine/resources/CResource.h"
#include "game/app/players/CPlayerManager.h"

#include <string>

using namespace KW::HGENS;

namespace {

// Idle phase, shown again at the next activation, leaving through "_hide".
constexpr int kLeave = KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE;

} // namespace

KW::THolder<KW::IScreen> CStageScreen::Create() { return KW::THolder<KW::IScreen>(new CStageScreen); }

void CStageScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  AddSoundingCommand(*this, "ok", "back", kLeave);
  AddKey(KW::GAMEKEY_ENTER, "back", false, kLeave);
  if (AnimationHandle root = GetRoot()) {
    const int stage = CPlayerManager::Instance().GetStage(0);
    root->SetChildText("_title", CResource::GetInstance()->GetText("stage_name_" + std::to_string(stage)));
  }
}
