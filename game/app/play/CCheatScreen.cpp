// The cheat screen: the level number typed, the "ok" that works while there is one, and the number handed on.
#include "game/app/play/CCheatScreen.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/gui/MenuSounds.h"
#include "engine/resources/CResource.h"

using namespace KW::HGENS;

namespace {

constexpr int kLeave = KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE;

} // namespace

KW::THolder<KW::IScreen> CCheatScreen::Create() { return KW::THolder<KW::IScreen>(new CCheatScreen); }

CCheatScreen::~CCheatScreen() = default;

void CCheatScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  AddSoundingCommand(*this, "ok", "ok", kLeave);
  AddKey(KW::GAMEKEY_ESCAPE, "back", false, kLeave);
  okButton = ItemButton("ok");
  if (AnimationHandle root = GetRoot()) root->SetChildText("_phrase_1", CResource::GetInstance()->GetText("item_select"));
  edit = CreateEdit("edit", -1);
  if (edit) {
    edit->keepFocus = true;
    edit->textChangedEvent += KW::CreateDelegate(this, &CCheatScreen::OnEditTextChanged);
  }
  enterBound = true; // so that the empty start takes Enter and "ok" away
  OnEditTextChanged(ControlHolder(edit.Get()));
  if (edit) {
    edit->pattern = L"#";
    edit->SetMaxLength(3);
  }
}

void CCheatScreen::OnEditTextChanged(ControlHolder) {
  const bool typed = edit && edit->GetText()[0] != L'\0';
  if (typed && !enterBound) AddKey(KW::GAMEKEY_ENTER, "ok", false, kLeave);
  if (!typed && enterBound) RemoveKey(KW::GAMEKEY_ENTER);
  enterBound = typed;
  if (okButton) okButton->SetEnabled(typed);
}

void CCheatScreen::OnFinish() {
  // Stored as typed; the application's handler starts that level when this screen's finish event reaches it.
  if (GetResult() == "ok" && edit) (*KW::GetGameProperties())["LevelNumber"] = edit->GetText();
  CMenuScreenAbstract::OnFinish();
}
