// The screen manager.
#include "engine/screens/CGameManager.h"

#include "core/input/CGameProperties.h"
#include "core/io/Encoding.h"
#include "engine/io/CSettingsInputStream.h"
#include "engine/screens/CNoneEffect.h"
#include "engine/screens/SettingsFile.h"
#include "platform/hgeHandle.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace KW::HGENS {

namespace {

// Runs the game's stack of screens frame by frame and loads and saves its settings. Update
// advances music and sound, then the top screen, and draws that screen with the overlay and cursor
// over it. When the top screen reports that it is done, listeners are told and the screen then on
// top takes over in the same frame. This holder owns the manager until Shutdown lets it go, after
// the sounds and screens have been released.
THolder<CGameManager> instance;
// Does not own the manager: the constructor sets it and the destructor clears it, so Peek can
// return null and never creates one.
CGameManager* live = nullptr;

// The head of the settings file: four big-endian int32, each with its range.
struct HeadField {
  const char* name;
  int min, max;
};
// The order is the order in the file, and loading and saving both index this table. A value
// outside its range is clamped on loading, so a volume of 250 becomes 100.
constexpr HeadField kHead[] = {
    {"SoundVolume", 0, 100}, {"MusicVolume", 0, 100}, {"CustomCursor", 0, 1}, {"FullScreen", 0, 1}};

const char* const kSettingsName = "Setting";
const char* const kBadSettingsName = "Setting.bad";

} // namespace

THolder<CGameManager> CGameManager::GetInstance() {
  // After Shutdown has emptied the holder, another call would make a new manager.
  if (!instance) instance = THolder<CGameManager>(new CGameManager);
  return instance;
}

CGameManager* CGameManager::Peek() { return live; }

CGameManager::CGameManager() : music(CMusic::GetInstance()), sound(CGameSound::GetInstance()) { live = this; }

CGameManager::~CGameManager() {
  // The effect's destructor unsubscribes from our restore list: let it go while the list still exists.
  renderer.SetEffect({});
  // A manager that dies after a newer one was made must leave the newer one's pointer alone.
  if (live == this) live = nullptr;
}

void CGameManager::RegisterScreen(const std::string& type, ScreenFactory factory) { factories[type] = factory; }

void CGameManager::CreateScreen(const std::string& type, const std::string& layout, THolder<IScene> scene,
                                const std::string& argument) {
  hgeHandle hge;
  auto it = factories.find(type);
  // A type registered with an empty factory counts as unknown.
  if (it == factories.end() || !it->second) {
    if (hge) hge->System_Log("Can't find screen \"%s\"", type.c_str());
    return;
  }
  if (hge) hge->System_Log("Create screen \"%s\"", type.c_str());
  THolder<IScreen> screen = it->second();
  if (!screen) return;
  screen->SetName(type);
  // Listeners can read the name, but the screen is neither initialised nor on the stack, so
  // FindScreen does not return it yet.
  OnScreenCreated(screen);
  screen->Init(layout, scene, argument);
  // Pushed after Init, so a screen that Init itself creates ends up beneath this one.
  stack.push_back(screen);
}

void CGameManager::CreateAndActivateScreen(const std::string& type, const std::string& layout,
                                           THolder<IScene> scene, const std::string& argument) {
  CreateScreen(type, layout, scene, argument);
  THolder<IScreen> top = GetTopScreen();
  // CreateScreen returns no result, so the name tells whether the wanted screen is on top; after
  // an unknown type the old top is left as it was.
  if (top && top->GetName() == type) {
    top->SetChild(true);
    top->Activate();
  }
}

CGameManager::Stack::iterator CGameManager::FindOnStack(const std::string& type) {
  // Searches from the bottom, so of two screens with one name the older is found, and
  // DestroyScreen removes that one.
  return std::find_if(stack.begin(), stack.end(), [&](const THolder<IScreen>& s) { return s->GetName() == type; });
}

bool CGameManager::IsOnStack(const IScreen* screen) const {
  return std::any_of(stack.begin(), stack.end(), [&](const THolder<IScreen>& s) { return s.Get() == screen; });
}

void CGameManager::DestroyAllScreens() {
  hgeHandle hge;
  // Close listeners may destroy screens themselves: walk a copy and skip those already gone.
  std::vector<THolder<IScreen>> screens(stack.begin(), stack.end());
  for (const THolder<IScreen>& screen : screens) {
    if (!IsOnStack(screen.Get())) continue;
    if (hge) hge->System_Log("Destroy screen \"%s\"", screen->GetName().c_str());
    screen->Close();
  }
  // Closing need not take a screen off the stack, so whatever remains is dropped here, including
  // screens that listeners pushed meanwhile.
  stack.clear();
}

void CGameManager::DestroyScreen(const std::string& type) {
  auto it = FindOnStack(type);
  if (it == stack.end()) return;
  // Off the stack before it closes, so a close listener that destroys by the same name cannot close it twice.
  THolder<IScreen> screen = *it;
  stack.erase(it);
  hgeHandle hge;
  if (hge) hge->System_Log("Destroy screen \"%s\"", screen->GetName().c_str());
  screen->Close();
}

void CGameManager::SetEffect(THolder<IGfxEffect> effect) { renderer.SetEffect(effect); }

void CGameManager::ResetEffect() { renderer.SetEffect(THolder<IGfxEffect>(new CNoneEffect)); }

void CGameManager::FireChar(wchar_t c) { CallDelegates(charEvent, c); }

void CGameManager::FireRestore() { CallDelegates(restoreEvent); }

void CGameManager::FireSpareEvent() { CallDelegates(spareEvent); }

THolder<IScreen> CGameManager::FindScreen(const std::string& type) {
  auto it = FindOnStack(type);
  return it == stack.end() ? THolder<IScreen>() : *it;
}

THolder<IScreen> CGameManager::GetTopScreen() { return stack.empty() ? THolder<IScreen>() : stack.back(); }

bool CGameManager::Update(float* dt) {
  if (music) music->Update(*dt);
  if (sound) sound->Update(*dt);
  // False means that no screen is left to run. Music and sound have been advanced by then, and dt
  // must not be null.
  if (stack.empty()) return false;
  if (!UpdateScreens(dt)) return false;
  renderer.Update(dt);
  renderer.BeginRender();
  // Asked for again, because the update may have changed the stack. Screens beneath the top are
  // not drawn from here.
  if (THolder<IScreen> top = GetTopScreen()) top->Render();
  renderer.RenderOverlay();
  renderer.RenderCursor();
  renderer.EndRender();
  return true;
}

bool CGameManager::UpdateScreens(float* dt) {
  // Held while it runs: its own listeners may take it off the stack.
  THolder<IScreen> top = GetTopScreen();
  if (!top) return false;
  if (top->Update(dt)) return true;
  OnScreenClosed(top);
  top->Finish();
  // Nothing is popped here: next is whatever is on top once the close listeners and Finish have
  // run.
  THolder<IScreen> next = GetTopScreen();
  if (!next) return false;
  next->Activate();
  // Gives the new top an update before its first drawing. Its result is not used; if it is done
  // already, the next frame finds out.
  next->Update(dt);
  return true;
}

void CGameManager::SaveSettings() {
  hgeHandle hge;
  THolder<IDataOutputStream> stream = OpenSettingsForWrite(GetSettingsPath(kSettingsName));
  if (!stream) {
    if (hge) hge->System_Log("Cant't Save Setting");
    return;
  }
  THolder<CGameProperties> properties = GetGameProperties();
  WriteInt32(properties->GetInt(kHead[0].name), stream->Stream());
  WriteInt32(properties->GetInt(kHead[1].name), stream->Stream());
  WriteInt32(properties->GetInt(kHead[2].name), stream->Stream());
  // From the engine, not the variable: Alt+Enter changes the mode without touching "FullScreen".
  WriteInt32(hge && !hge->System_GetStateBool(HGE_WINDOWED) ? 1 : 0, stream->Stream());
  // Listeners append their own blocks after the four head values, and LoadSettings calls its
  // listeners at the same point in the file.
  OnSaveSettings(stream);
  // Closing can fail although the stream opened, so this result decides whether the failure is
  // logged.
  if (!stream->Close() && hge) hge->System_Log("Cant't Save Setting");
}

void CGameManager::LoadSettings() {
  const std::string path = GetSettingsPath(kSettingsName);
  RemoveStaleSettingsTemporaries(path);
  THolder<CSettingsInputStream> stream(new CSettingsInputStream);
  // Cleared before the listeners run, since it is tested after them.
  settingsRejected = false;
  const CSettingsInputStream::OpenResult opened = stream->OpenPath(path);
  bool good = opened == CSettingsInputStream::OpenResult::Opened;
  if (good) {
    std::int32_t head[4];
    // Once a read fails the rest are skipped. All four values are read before any property is set,
    // so a file with a short head changes none.
    for (std::int32_t& value : head) good = good && ReadInt32(*stream, value);
    if (good) {
      THolder<CGameProperties> properties = GetGameProperties();
      for (unsigned i = 0; i < 4; ++i) properties->SetInt(kHead[i].name, std::clamp<int>(head[i], kHead[i].min, kHead[i].max));
      OnLoadSettings(THolder<IDataInputStream>(stream.Get()));
      // A block its readers found cut short or could not read is no file of ours either.
      good = !stream->Overrun() && !settingsRejected;
    }
  }
  if (!good) {
    // A missing file is no damage, so there is nothing to keep aside and only the defaults apply.
    if (opened != CSettingsInputStream::OpenResult::Missing) KeepBadSettingsFile(path);
    DefaultSettings();
  }
  hgeHandle hge;
  // Reached with loaded and default values alike, so the window mode follows "FullScreen" in both
  // cases.
  if (hge) hge->System_SetStateBool(HGE_WINDOWED, GetGameProperties()->GetInt("FullScreen") == 0);
}

void CGameManager::KeepBadSettingsFile(const std::string& path) {
  hgeHandle hge;
  const std::string aside = GetSettingsPath(kBadSettingsName);
  const bool kept = std::rename(path.c_str(), aside.c_str()) == 0;
  if (hge) {
    hge->System_Log("Setting file is damaged, %s; default settings used",
                    kept ? "kept as Setting.bad" : "and could not be kept aside");
  }
}

void CGameManager::DefaultSettings() {
  THolder<CGameProperties> properties = GetGameProperties();
  properties->SetInt("SoundVolume", 50);
  properties->SetInt("MusicVolume", 50);
  properties->SetInt("CustomCursor", 0);
  properties->SetInt("FullScreen", 1);
  // Fired once after all four values are set, so listeners see the complete set.
  OnSettingsChanged();
}

void CGameManager::Shutdown() {
  if (sound) sound->StopAll();
  // The manager's own references go before the instances are released, so that they do not keep
  // either object alive.
  music.Reset();
  sound.Reset();
  CMusic::ReleaseInstance();
  CGameSound::ReleaseInstance();
  DestroyAllScreens();
  // The fade's snapshot and the cursor's sprites hold the engine, which is gone when the manager dies at exit.
  renderer.Shutdown();
  // This may delete the manager, so no member may be touched after it.
  instance.Reset();
}

void CGameManager::OnScreenCreated(THolder<IScreen> screen) { FireEvent(screenCreatedEvent, screen); }
void CGameManager::OnScreenClosed(THolder<IScreen> screen) { FireEvent(screenClosedEvent, screen); }
void CGameManager::OnSaveSettings(THolder<IDataOutputStream> stream) { FireEvent(saveSettingsEvent, stream); }
void CGameManager::OnLoadSettings(THolder<IDataInputStream> stream) { FireEvent(loadSettingsEvent, stream); }
void CGameManager::OnSettingsChanged() { CallDelegates(settingsChangedEvent); }

} // namespace KW::HGENS
