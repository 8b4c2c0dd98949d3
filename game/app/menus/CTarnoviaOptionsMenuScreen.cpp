// The options screen's controls and what each one changes.
#include "game/app/menus/CTarnoviaOptionsMenuScreen.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/gui/MenuSounds.h"
#include "engine/gui/ScreenTitle.h"
#include "engine/screens/CCustomCursor.h"
#include "engine/sound/CGameSound.h"
#include "engine/startup/Services.h"
#include "platform/hgeHandle.h"

using namespace KW::HGENS;
using KW::THolder;

namespace {
// Idle only, shown again at the next activation, leaving through "_hide".
constexpr int kLeave = KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE;

// Ties four controls to the window state and the game's properties, with each change handler
// applying its setting at once. OnInit creates the controls from the stored values and only then
// subscribes the handlers. The full screen box is the exception: its value comes from the window,
// read on activation and on every idle update. Each control may be missing from the layout, so its
// users check for it first.
void PlayMenuSound(const char* name) { CGameSound::GetInstance()->Play(name, 1, 0, 0); }
} // namespace

THolder<KW::IScreen> CTarnoviaOptionsMenuScreen::Create() {
  return THolder<KW::IScreen>(new CTarnoviaOptionsMenuScreen);
}

void CTarnoviaOptionsMenuScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  // The layout's credits are registered but never shown.
  AddCommand("credits", "credits", false, kLeave);
  // Registering the command doesn't hide its control, so that is done separately.
  if (THolder<CBaseControl> credits = FindControl("credits"); credits && credits->IsVisible()) credits->SetVisible(false);
  AddSoundingCommand("ok", "back");
  AddKey(KW::GAMEKEY_ESCAPE, "back", false, kLeave);
  AddKey(KW::GAMEKEY_ENTER, "back", false, kLeave);
  CreateSettingControls();
  SubscribeSettingControls();
  SetScreenTitle(*this, "title_options_screen");
  PlayMenuSound("show_menu");
}

void CTarnoviaOptionsMenuScreen::AddSoundingCommand(const std::string& control, const std::string& command) {
  // The full qualification is needed: the member of the same name hides the free function, and an
  // unqualified call would not reach it.
  KW::HGENS::AddSoundingCommand(*this, control, command, kLeave);
}

void CTarnoviaOptionsMenuScreen::CreateSettingControls() {
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  // The starting value is a placeholder; SyncFullscreenBox sets the real one from the window when
  // the screen is activated.
  fullscreen = CreateCheckBox("fullscreen", false);
  cursor = CreateCheckBox("cursor", properties->GetInt("CustomCursor") != 0);
  music = CreateSlider("music", properties->GetInt("MusicVolume"), 0, 100, true);
  volume = CreateSlider("volume", properties->GetInt("SoundVolume"), 0, 100, true);
}

void CTarnoviaOptionsMenuScreen::SubscribeSettingControls() {
  // Subscribing after creation means the starting values set above can't reach the handlers as if
  // the player had changed them.
  if (fullscreen) fullscreen->checkChangedEvent += KW::CreateDelegate(this, &CTarnoviaOptionsMenuScreen::OnFullscreenChanged);
  if (cursor) cursor->checkChangedEvent += KW::CreateDelegate(this, &CTarnoviaOptionsMenuScreen::OnCursorChanged);
  if (music) music->valueChangedEvent += KW::CreateDelegate(this, &CTarnoviaOptionsMenuScreen::OnMusicVolumeChanged);
  if (volume) volume->valueChangedEvent += KW::CreateDelegate(this, &CTarnoviaOptionsMenuScreen::OnSoundVolumeChanged);
}

void CTarnoviaOptionsMenuScreen::OnFullscreenChanged(ControlHolder) {
  hgeHandle hge;
  // The engine's state is the opposite of the box: checked means windowed is false.
  if (hge && fullscreen) hge->System_SetStateBool(HGE_WINDOWED, !fullscreen->IsChecked());
}

void CTarnoviaOptionsMenuScreen::OnCursorChanged(ControlHolder) {
  // The stored choice decides, not the box: the two cannot drift apart.
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  THolder<CCustomCursor> custom = CCustomCursor::GetInstance();
  // Works as a toggle: a stored 1 resets the cursor and stores 0, while a stored 0 sets the custom
  // cursor and stores 1. The box's own value is not read.
  if (properties->GetInt("CustomCursor") != 0) {
    custom->Reset();
    properties->SetInt("CustomCursor", 0);
  } else {
    custom->Set("cursor.custom");
    properties->SetInt("CustomCursor", 1);
  }
}

void CTarnoviaOptionsMenuScreen::OnMusicVolumeChanged(ControlHolder) {
  if (!music) return;
  KW::GetGameProperties()->SetInt("MusicVolume", music->GetValue());
  // The call carries no value, so the new volume has to be in the properties before it.
  KW::GetMusic()->UpdateVolume();
}

void CTarnoviaOptionsMenuScreen::OnSoundVolumeChanged(ControlHolder) {
  // Only the property changes here; unlike the music handler, this one makes no call to update a
  // playing sound.
  if (volume) KW::GetGameProperties()->SetInt("SoundVolume", volume->GetValue());
}

void CTarnoviaOptionsMenuScreen::SyncFullscreenBox() {
  hgeHandle hge;
  if (!hge || !fullscreen) return;
  fullscreen->SetChecked(!hge->System_GetStateBool(HGE_WINDOWED));
}

void CTarnoviaOptionsMenuScreen::OnActivate() {
  CMenuScreenAbstract::OnActivate();
  SyncFullscreenBox();
}

bool CTarnoviaOptionsMenuScreen::IdleUpdate(float* dt) {
  // Repeated on each idle update because the window mode can change without this box being
  // clicked.
  SyncFullscreenBox();
  return CMenuScreenAbstract::IdleUpdate(dt);
}

void CTarnoviaOptionsMenuScreen::OnFinish() {
  CMenuScreenAbstract::OnFinish();
  // On leaving, the box's state is written over the stored choice; without a box the property is
  // left alone.
  if (cursor) KW::GetGameProperties()->SetInt("CustomCursor", cursor->IsChecked() ? 1 : 0);
}

void CTarnoviaOptionsMenuScreen::Show() {
  // Calls CScreenAbstract by name, going past the direct base class, as Hide does.
  CScreenAbstract::Show();
  PlayMenuSound("show_menu");
}

void CTarnoviaOptionsMenuScreen::Hide() {
  CScreenAbstract::Hide();
  PlayMenuSound("hide_menu");
}
