// The recording fake engine: every HGE call recorded, input and time scripted, files served from memory.
#include "tests/support/FakeHGE.h"

#include "core/object/Log.h"
#include "platform/hgePngImage.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Implements the HGE interface in memory: calls are written to public lists, and answers come from
// maps and flags that the test sets beforehand. The constructor installs the fake as the engine
// and as the log sink, and the destructor undoes both and releases what is left. This pointer lets
// the plain log function find the living instance. Streams, channels, textures and targets draw
// their handles from one rising counter, so no handle is 0 or shared between kinds. Most calls are
// recorded before they are checked, so failed requests can be tested too.
FakeHGE* current = nullptr;

// A free function with no object of its own, so it goes through current. Lines that arrive while
// no fake lives are dropped.
void LogToFake(const char* line) {
  if (current) current->System_LogLine(line);
}

// Counts matching lines, not occurrences: a line holding the text twice counts once. An empty
// substring matches every line.
int Count(const std::vector<std::string>& lines, const std::string& substring) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(substring) != std::string::npos;
  }));
}

std::string MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarnovia-fake-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs the writable buffer. On failure the
  // folder name is empty, which the destructor checks for.
  if (!mkdtemp(pattern.data())) return std::string();
  return pattern + "/";
}

} // namespace

FakeHGE::FakeHGE() : random(1) {
  dataPath = MakeTempFolder();
  basePath = dataPath;
  boolStates = {{HGE_WINDOWED, true}, {HGE_USESOUND, true}, {HGE_HIDEMOUSE, false}};
  intStates = {{HGE_SCREENWIDTH, 800}, {HGE_SCREENHEIGHT, 600}, {HGE_FXVOLUME, 100}, {HGE_MUSVOLUME, 100},
               {HGE_FPS, 0}};
  stringStates = {{HGE_ICON, ""}, {HGE_TITLE, "Tarnovia"}, {HGE_INIFILE, ""}, {HGE_LOGFILE, "tarnovia.log"}};
  // Set before the log sink is installed, so that the first line to reach LogToFake already finds
  // this fake.
  current = this;
  hgeInstall(this);
  KW::SetLogSink(LogToFake);
}

FakeHGE::~FakeHGE() {
  // The engine and log hooks are removed first, so neither points at a fake that is being torn
  // down.
  hgeInstall(nullptr);
  KW::SetLogSink(nullptr);
  // Cleared only if it still names this object, so a fake created later stays current.
  if (current == this) current = nullptr;
  // Buffers never given back are freed here, so pointers from Resource_Load must not outlive the
  // fake.
  for (void* p : outstanding) std::free(p);
  if (!dataPath.empty()) {
    // The overload with an error code is used so that a failed removal does not throw out of the
    // destructor. Only dataPath is removed, even if a test pointed basePath elsewhere.
    std::error_code ignored;
    std::filesystem::remove_all(dataPath, ignored);
  }
}

FakeHGE* FakeHGE::Current() { return current; }

// ---- Log ---------------------------------------------------------------------------------------------------------

bool FakeHGE::HasLog(const std::string& substring) const { return CountLog(substring) > 0; }
int FakeHGE::CountLog(const std::string& substring) const { return Count(logLines, substring); }

void FakeHGE::System_LogLine(const char* line) {
  // A null line is recorded as an empty one, so it still counts as a log call.
  logLines.emplace_back(line ? line : "");
  if (echoLog) std::fprintf(stderr, "[fake log] %s\n", logLines.back().c_str());
}

// ---- References and system ---------------------------------------------------------------------------------------

void FakeHGE::AddRef() { ++refCount; }
// Only counts. The fake is owned by the test and does not delete itself at zero.
void FakeHGE::Release() { --refCount; }

bool FakeHGE::System_Initiate() {
  ++initiateCalls;
  return !failInitiate;
}

void FakeHGE::System_Shutdown() { ++shutdownCalls; }

// Returns false without running anything when no frame function is set, though the call is still
// counted.
bool FakeHGE::System_Start() {
  ++startCalls;
  // Read once before the loop, so a frame function replaced during the run takes effect at the
  // next start.
  const hgeCallback frame = funcStates[HGE_FRAMEFUNC];
  if (!frame) return false;
  for (int i = 0; i < startFrames; ++i) {
    if (onFrame) onFrame(i);
    ++framesRun;
    const bool stop = frame();
    time += delta;
    frameKey = 0;
    // Checked last, so the stopping frame counts in full. With a delta of 0.5 and a stop on the
    // second frame, framesRun grows by 2 and time by 1.
    if (stop) break;
  }
  return true;
}

std::string FakeHGE::System_GetErrorMessage() { return failInitiate ? "fake: System_Initiate fails" : ""; }

// Keeps the name only and reports success; no image is written.
bool FakeHGE::System_Snapshot(const char* filename) {
  snapshots.emplace_back(filename ? filename : "");
  return true;
}

// ---- States --------------------------------------------------------------------------------------------------------

void FakeHGE::RecordState(StateKind kind, int state, long long intValue, const std::string& stringValue,
                          hgeCallback func, void* hwnd) {
  // Each setter passes just the value that fits its kind. The other fields stay zero, empty or
  // null, so read them according to kind.
  StateSet set;
  set.kind = kind;
  set.state = state;
  set.intValue = intValue;
  set.stringValue = stringValue;
  set.func = func;
  set.hwnd = hwnd;
  stateSets.push_back(set);
}

// Like the other setters, records the call and then stores the value. Setting the same value again
// adds another record.
void FakeHGE::System_SetStateBool(hgeBoolState state, bool value) {
  RecordState(StateKind::Bool, state, value ? 1 : 0);
  boolStates[state] = value;
}

void FakeHGE::System_SetStateFunc(hgeFuncState state, hgeCallback value) {
  RecordState(StateKind::Func, state, 0, "", value);
  funcStates[state] = value;
}

void FakeHGE::System_SetStateHwnd(hgeHwndState state, void* value) {
  RecordState(StateKind::Hwnd, state, 0, "", nullptr, value);
  hwndStates[state] = value;
}

void FakeHGE::System_SetStateInt(hgeIntState state, int value) {
  RecordState(StateKind::Int, state, value);
  intStates[state] = value;
}

void FakeHGE::System_SetStateString(hgeStringState state, const char* value) {
  RecordState(StateKind::String, state, 0, value ? value : "");
  stringStates[state] = value ? value : "";
}

void FakeHGE::System_SetCharFunc(hgeCharCallback value) {
  // The record only shows that the call was made. The callback has a different type from
  // StateSet::func, so it is kept in charFunc alone.
  RecordState(StateKind::CharFunc, 0);
  charFunc = value;
}

// The map lookup adds a missing state with its default value, so an unset state reads as false
// here and as null or 0 in the getters below.
bool FakeHGE::System_GetStateBool(hgeBoolState state) { return boolStates[state]; }
hgeCallback FakeHGE::System_GetStateFunc(hgeFuncState state) { return funcStates[state]; }
void* FakeHGE::System_GetStateHwnd(hgeHwndState state) { return hwndStates[state]; }
int FakeHGE::System_GetStateInt(hgeIntState state) { return intStates[state]; }

std::string FakeHGE::System_GetStateString(hgeStringState state) {
  // Both paths come from their fields and not from stringStates, so a value stored through
  // System_SetStateString is not what is read back.
  if (state == HGE_DATAPATH) return dataPath;
  if (state == HGE_BASEPATH) return basePath;
  return stringStates[state];
}

bool FakeHGE::LoseFocus() {
  const hgeCallback f = funcStates[HGE_FOCUSLOSTFUNC];
  return f ? f() : false;
}

bool FakeHGE::GainFocus() {
  const hgeCallback f = funcStates[HGE_FOCUSGAINFUNC];
  return f ? f() : false;
}

void FakeHGE::TypeChar(wchar_t c) {
  if (charFunc) charFunc(c);
}

// ---- Resources -----------------------------------------------------------------------------------------------------

std::string FakeHGE::Key(const std::string& name) {
  std::string key = name;
  // The cast to unsigned char matters because tolower is undefined for negative values. As an
  // example, Font\1.FNT becomes font/1.fnt.
  for (char& c : key) c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// A second file whose name gives the same key replaces the first.
void FakeHGE::AddFile(const std::string& name, const std::string& bytes) { files[Key(name)] = bytes; }

void FakeHGE::AddFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  AddFile(name, std::string(bytes.begin(), bytes.end()));
}

void FakeHGE::RemoveFile(const std::string& name) { files.erase(Key(name)); }
bool FakeHGE::HasFile(const std::string& name) const { return FindFile(name) != nullptr; }

// The pointer leads into the map and stays valid until that file is removed.
const std::string* FakeHGE::FindFile(const std::string& name) const {
  const auto it = files.find(Key(name));
  return it == files.end() ? nullptr : &it->second;
}

// Memory wins over disk. On failure bytes is left untouched.
bool FakeHGE::ReadFile(const std::string& name, std::string& bytes) const {
  if (const std::string* file = FindFile(name)) {
    bytes = *file;
    return true;
  }
  if (!diskFallback) return false;
  std::string path = name;
  // Only the slashes are changed for a disk read. Case is kept, so on a case-sensitive file system
  // the name must match exactly.
  std::replace(path.begin(), path.end(), '\\', '/');
  if (!path.empty() && path[0] != '/') path = basePath + path;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  bytes = content.str();
  return true;
}

void* FakeHGE::Resource_Load(const char* filename, DWORD* size) {
  const std::string name = filename ? filename : "";
  // Noted before the lookup, so a test can also see which missing files were asked for.
  loadRequests.push_back(name);
  std::string bytes;
  if (!ReadFile(name, bytes)) {
    if (size) *size = 0;
    return nullptr;
  }
  void* copy = std::malloc(bytes.size() + 1); // never null for an empty file
  std::memcpy(copy, bytes.data(), bytes.size());
  // A zero follows the data so that text can be read as a C string. It is not part of the reported
  // size: a 5-byte file takes 6 bytes and reports 5.
  static_cast<char*>(copy)[bytes.size()] = 0;
  outstanding.insert(copy);
  if (size) *size = static_cast<DWORD>(bytes.size());
  return copy;
}

void FakeHGE::Resource_Free(void* res) {
  if (!res) return;
  // A foreign pointer or a second free is not passed to std::free. It leaves a log line that a
  // test can look for.
  if (outstanding.erase(res) == 0) {
    System_LogLine("FakeHGE: Resource_Free of a buffer it did not hand out");
    return;
  }
  std::free(res);
}

// The password is ignored and the pack is not opened; failAttachPack alone decides the answer.
bool FakeHGE::Resource_AttachPack(const char* filename, const char*) {
  attachedPacks.emplace_back(filename ? filename : "");
  return !failAttachPack;
}

// Builds the path by the same rule as the disk read in ReadFile, without checking that the file
// exists.
std::string FakeHGE::Resource_MakePath(const char* filename) {
  std::string path = filename ? filename : "";
  std::replace(path.begin(), path.end(), '\\', '/');
  return !path.empty() && path[0] == '/' ? path : basePath + path;
}

// ---- INI -----------------------------------------------------------------------------------------------------------

void FakeHGE::SetIni(const std::string& section, const std::string& key, const std::string& value) {
  // The line break keeps section and key apart, so "a" with "bc" differs from "ab" with "c".
  // Unlike file names, these are case-sensitive.
  ini[section + "\n" + key] = value;
}

int FakeHGE::Ini_GetInt(const char* section, const char* name, int def_val) {
  const auto it = ini.find(std::string(section) + "\n" + name);
  if (it == ini.end()) return def_val;
  // The default applies only to a missing entry. Text that does not start with a number gives 0,
  // and "12abc" gives 12.
  return static_cast<int>(std::strtol(it->second.c_str(), nullptr, 10));
}

float FakeHGE::Ini_GetFloat(const char* section, const char* name, float def_val) {
  const auto it = ini.find(std::string(section) + "\n" + name);
  if (it == ini.end()) return def_val;
  return std::strtof(it->second.c_str(), nullptr);
}

std::string FakeHGE::Ini_GetString(const char* section, const char* name, const char* def_val) {
  const auto it = ini.find(std::string(section) + "\n" + name);
  if (it == ini.end()) return def_val ? def_val : "";
  return it->second;
}

// ---- Random and time -----------------------------------------------------------------------------------------------

void FakeHGE::Random_Seed(int seed) { random.seed(seed ? static_cast<std::uint32_t>(seed) : 1u); }

int FakeHGE::Random_Int(int min, int max) {
  // An empty range returns min without drawing a number, so the random sequence does not move on.
  if (max <= min) return min;
  // Both ends are included. The 64-bit arithmetic keeps the full int range from overflowing. For 1
  // to 6 the span is 6, and a draw of 13 gives 1 + 13 % 6 = 2.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
  return static_cast<int>(min + static_cast<std::int64_t>(random() % span));
}

float FakeHGE::Random_Float(float min, float max) {
  const double unit = static_cast<double>(random()) / 4294967296.0; // [0, 1)
  // A draw of 2147483648 gives a unit of 0.5, so 10 to 20 yields 15. The final rounding to float
  // can reach max itself.
  return static_cast<float>(min + (max - min) * unit);
}

float FakeHGE::Timer_GetTime() { return time; }
float FakeHGE::Timer_GetDelta() { return delta; }
// Rounds to the nearest whole number: a delta of 0.03 gives 33. A delta of zero or less gives 0,
// which avoids the division.
int FakeHGE::Timer_GetFPS() { return delta > 0.f ? static_cast<int>(1.f / delta + 0.5f) : 0; }

// ---- Sound ---------------------------------------------------------------------------------------------------------

FakeHGE::SoundCall FakeHGE::Call(SoundKind kind, const std::string& name, HSTREAM stream, HCHANNEL chn) {
  SoundCall call;
  call.kind = kind;
  call.name = name;
  call.stream = stream;
  call.channel = chn;
  return call;
}

HSTREAM FakeHGE::Stream_Load(const char* filename, DWORD size) {
  // A nonzero size means that filename points to data, so it must not be read as text. Such a load
  // always succeeds.
  const std::string name = size ? "<memory>" : filename ? filename : "";
  soundCalls.push_back(Call(SoundKind::Load, name));
  // The record made above stays with stream 0 when the load fails. Only files in memory are looked
  // up here; diskFallback has no effect.
  if (!size && !allStreamsExist && !HasFile(name)) return 0;
  const HSTREAM stream = NextHandle();
  streams[stream] = Stream{name};
  soundCalls.back().stream = stream;
  return stream;
}

void FakeHGE::Stream_Free(HSTREAM stream) {
  const auto it = streams.find(stream);
  // The name is taken before the stream is erased. Freeing an unknown handle is still recorded,
  // with an empty name.
  soundCalls.push_back(Call(SoundKind::Free, it == streams.end() ? std::string() : it->second.name, stream));
  if (it == streams.end()) return;
  streams.erase(it);
  // Channels of the freed stream are stopped but stay in the map, so a test can still inspect
  // them.
  for (auto& [handle, channel] : channels)
    if (channel.stream == stream) channel.stopped = true;
}

HCHANNEL FakeHGE::Stream_Play(HSTREAM stream, bool loop, int volume) {
  const auto it = streams.find(stream);
  // Playing a stream that is not live returns 0 and leaves no record.
  if (it == streams.end()) return 0;
  const HCHANNEL chn = NextHandle();
  channels[chn] = Channel{stream, loop, std::clamp(volume, 0, 100), false, false, time};
  SoundCall call = Call(SoundKind::Play, it->second.name, stream, chn);
  call.loop = loop;
  // The record keeps the volume as passed while the channel holds the clamped one: 150 is recorded
  // as 150 and plays at 100.
  call.volume = volume;
  soundCalls.push_back(call);
  return chn;
}

void FakeHGE::SoundCallOn(SoundKind kind, HCHANNEL chn, int volume) {
  SoundCall call = Call(kind, "", 0, chn);
  call.volume = volume;
  // An unknown channel is still recorded, with stream 0 and no name. Once its stream is freed, a
  // channel's record keeps the stream handle but has an empty name.
  const auto it = channels.find(chn);
  if (it != channels.end()) {
    call.stream = it->second.stream;
    const auto s = streams.find(call.stream);
    if (s != streams.end()) call.name = s->second.name;
  }
  soundCalls.push_back(call);
}

void FakeHGE::Channel_SetVolume(HCHANNEL chn, int volume) {
  SoundCallOn(SoundKind::SetVolume, chn, volume);
  const auto it = channels.find(chn);
  if (it != channels.end()) it->second.volume = std::clamp(volume, 0, 100);
}

void FakeHGE::Channel_Pause(HCHANNEL chn) {
  SoundCallOn(SoundKind::Pause, chn);
  const auto it = channels.find(chn);
  if (it != channels.end()) it->second.paused = true;
}

void FakeHGE::Channel_Resume(HCHANNEL chn) {
  SoundCallOn(SoundKind::Resume, chn);
  const auto it = channels.find(chn);
  // Clears the pause only. A stopped channel stays stopped, and Channel_IsPlaying keeps returning
  // false for it.
  if (it != channels.end()) it->second.paused = false;
}

void FakeHGE::Channel_Stop(HCHANNEL chn) {
  SoundCallOn(SoundKind::Stop, chn);
  const auto it = channels.find(chn);
  if (it != channels.end()) it->second.stopped = true;
}

void FakeHGE::Channel_PauseAll() {
  // One record stands for the whole call, however many channels there are.
  soundCalls.push_back(Call(SoundKind::PauseAll));
  for (auto& [handle, channel] : channels) channel.paused = true;
}

void FakeHGE::Channel_ResumeAll() {
  soundCalls.push_back(Call(SoundKind::ResumeAll));
  for (auto& [handle, channel] : channels) channel.paused = false;
}

void FakeHGE::Channel_StopAll() {
  soundCalls.push_back(Call(SoundKind::StopAll));
  for (auto& [handle, channel] : channels) channel.stopped = true;
}

bool FakeHGE::Channel_IsPlaying(HCHANNEL chn) {
  const auto it = channels.find(chn);
  return it != channels.end() && !it->second.stopped && !it->second.paused;
}

// Clears call records only. Live streams, channels and textures, current states and the call
// counters are kept, so the code under test can carry on.
void FakeHGE::ForgetRecords() {
  drawCalls.clear();
  gfxCalls.clear();
  soundCalls.clear();
  stateSets.clear();
  loadRequests.clear();
  textureLoads.clear();
  snapshots.clear();
}

// Stops the channel without adding a sound record, so a natural end is not counted as a
// Channel_Stop call.
void FakeHGE::FinishChannel(HCHANNEL chn) {
  const auto it = channels.find(chn);
  if (it != channels.end()) it->second.stopped = true;
}

int FakeHGE::CountSound(SoundKind kind, const std::string& name) const {
  return static_cast<int>(std::count_if(soundCalls.begin(), soundCalls.end(), [&](const SoundCall& call) {
    // An empty name matches every call of the kind.
    return call.kind == kind && (name.empty() || call.name == name);
  }));
}

std::vector<FakeHGE::SoundCall> FakeHGE::Plays() const {
  std::vector<SoundCall> plays;
  std::copy_if(soundCalls.begin(), soundCalls.end(), std::back_inserter(plays),
               [](const SoundCall& call) { return call.kind == SoundKind::Play; });
  return plays;
}

// ---- Input ---------------------------------------------------------------------------------------------------------

void FakeHGE::PushEvent(const hgeInputEvent& event) { events.push_back(event); }

void FakeHGE::PushEvent(int type, int key, int flags) {
  hgeInputEvent event;
  event.type = type;
  event.key = key;
  event.flags = flags;
  // The position is copied when the event is queued, so moving the mouse later does not change it.
  event.x = mouseX;
  event.y = mouseY;
  PushEvent(event);
}

void FakeHGE::SetKeyState(int key, bool held) { keyStates[key] = held; }

void FakeHGE::SetMousePos(float x, float y) {
  mouseX = x;
  mouseY = y;
}

bool FakeHGE::Input_GetMousePos(float* x, float* y) {
  if (mouseUnreadable) return false;
  // Either output may be null when the caller wants only one coordinate.
  if (x) *x = mouseX;
  if (y) *y = mouseY;
  return true;
}

void FakeHGE::Input_SetMousePos(float x, float y) { SetMousePos(x, y); }

bool FakeHGE::Input_GetKeyState(int key) {
  const auto it = keyStates.find(key);
  return it != keyStates.end() && it->second;
}

int FakeHGE::Input_GetKey() { return frameKey; }

bool FakeHGE::Input_GetEvent(hgeInputEvent* event) {
  if (events.empty()) return false;
  // Events come out oldest first. With a null pointer the event is still removed from the queue.
  if (event) *event = events.front();
  events.erase(events.begin());
  return true;
}

// ---- Graphics ------------------------------------------------------------------------------------------------------

int FakeHGE::CountGfx(GfxKind kind) const {
  return static_cast<int>(
      std::count_if(gfxCalls.begin(), gfxCalls.end(), [&](const GfxCall& call) { return call.kind == kind; }));
}

bool FakeHGE::Gfx_BeginScene(HTARGET target) {
  gfxCalls.push_back(GfxCall{GfxKind::BeginScene, target});
  // Target 0 is the screen and is always accepted. A target that is not live fails and leaves
  // currentTarget as it was, though the call is recorded.
  if (target && !targets.count(target)) return false;
  currentTarget = target;
  return true;
}

void FakeHGE::Gfx_EndScene() {
  gfxCalls.push_back(GfxCall{GfxKind::EndScene});
  currentTarget = 0;
}

void FakeHGE::Gfx_Clear(DWORD color) { gfxCalls.push_back(GfxCall{GfxKind::Clear, currentTarget, color}); }

void FakeHGE::Gfx_RenderQuad(const hgeQuad* quad) {
  if (!quad) return;
  // Clip, target and transform are copied as they are at this moment, so each draw call shows the
  // state it was made under even after later changes.
  DrawCall call{*quad, quad->tex, {}, quad->blend, clip, currentTarget, transform};
  for (int i = 0; i < 4; ++i) call.col[i] = quad->v[i].col;
  drawCalls.push_back(call);
}

void FakeHGE::Gfx_SetClipping(int x, int y, int w, int h) {
  // The record holds no values. They are kept in clip, and each later draw call carries a copy.
  gfxCalls.push_back(GfxCall{GfxKind::SetClipping});
  clip = ClipRect{x, y, w, h};
}

void FakeHGE::Gfx_SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) {
  gfxCalls.push_back(GfxCall{GfxKind::SetTransform});
  transform = Transform{x, y, dx, dy, rot, hscale, vscale};
}

// ---- Textures and targets ------------------------------------------------------------------------------------------

FakeHGE::Texture* FakeHGE::FindTexture(HTEXTURE tex) {
  const auto it = textures.find(tex);
  return it == textures.end() ? nullptr : &it->second;
}

HTEXTURE FakeHGE::NewTexture(int width, int height, const std::string& name) {
  if (width <= 0 || height <= 0) return 0;
  const HTEXTURE tex = NextHandle();
  Texture& t = textures[tex];
  t.width = width;
  t.height = height;
  // The width is widened before multiplying so that a large size does not overflow int. All pixels
  // start at 0.
  t.pixels.assign(static_cast<std::size_t>(width) * height, 0);
  t.name = name;
  return tex;
}

// A PNG's size comes from its IHDR chunk; anything else is not an image to the fake.
HTEXTURE FakeHGE::TextureFromImage(const std::string& bytes, const std::string& name) {
  hgePngImage image;
  if (!image.Decode(bytes.data(), bytes.size())) return 0;
  const HTEXTURE tex = NewTexture(image.GetWidth(), image.GetHeight(), name);
  // The decoded pixels replace the zeros from NewTexture, so Texture_Lock shows the real image.
  textures[tex].pixels = image.GetPixels();
  return tex;
}

void FakeHGE::AddTexture(const std::string& name, int width, int height) {
  // Only the size is stored. Each Texture_Load of this name makes a separate texture with its own
  // handle.
  namedTextures[Key(name)] = {width, height};
}

HTEXTURE FakeHGE::Texture_Create(int width, int height) {
  // The width is checked before padding, which could otherwise turn 0 into a valid size. A width
  // of 100 with padding 28 makes a texture 128 wide.
  return width > 0 ? NewTexture(width + createPadding, height, "") : 0;
}

HTEXTURE FakeHGE::Texture_Load(const char* filename, DWORD size, bool) {
  // Memory loads are passed on before the name is recorded, so they do not appear in textureLoads.
  if (size) return Texture_LoadFromMemory(filename, size);
  const std::string name = filename ? filename : "";
  textureLoads.push_back(name);
  const auto named = namedTextures.find(Key(name));
  // A name from AddTexture wins over a served file and needs no PNG ending.
  if (named != namedTextures.end()) return NewTexture(named->second.first, named->second.second, name);
  // As the engine: only a PNG name is decoded.
  std::string bytes;
  if (!hgeIsPngName(name) || !ReadFile(name, bytes)) return 0;
  return TextureFromImage(bytes, name);
}

HTEXTURE FakeHGE::Texture_LoadFromMemory(const void* data, DWORD size) {
  if (!data || !size) return 0;
  return TextureFromImage(std::string(static_cast<const char*>(data), size), "<memory>");
}

void FakeHGE::Texture_Free(HTEXTURE tex) { textures.erase(tex); }

// The second argument is ignored, so a padded texture reports its padded width either way.
int FakeHGE::Texture_GetWidth(HTEXTURE tex, bool) {
  const Texture* t = FindTexture(tex);
  return t ? t->width : 0;
}

int FakeHGE::Texture_GetHeight(HTEXTURE tex, bool) {
  const Texture* t = FindTexture(tex);
  return t ? t->height : 0;
}

DWORD* FakeHGE::Texture_Lock(HTEXTURE tex, bool readonly, int left, int top, int width, int height) {
  Texture* t = FindTexture(tex);
  // A texture can be locked once at a time; a second lock gives null until Texture_Unlock.
  if (!t || t->locked) return nullptr;
  // Zero width and height together mean the whole texture, so any offset is dropped.
  if (width == 0 && height == 0) left = top = 0;
  if (left < 0 || top < 0 || left + width > t->width || top + height > t->height) return nullptr;
  t->locked = true;
  t->readonlyLock = readonly;
  ++t->lockCount;
  // Rows are a full texture width apart, even for a smaller rectangle. With a width of 64, left 3
  // and top 2, the pointer starts at pixel 2 * 64 + 3 = 131.
  return t->pixels.data() + static_cast<std::size_t>(top) * t->width + left;
}

void FakeHGE::Texture_Unlock(HTEXTURE tex) {
  if (Texture* t = FindTexture(tex)) t->locked = false;
}

HTARGET FakeHGE::Target_Create(int width, int height, bool zbuffer) {
  if (failTargets) return 0;
  const HTEXTURE tex = NewTexture(width, height, "");
  // The texture is made first, so an invalid size ends here and no target is left without one.
  if (!tex) return 0;
  const HTARGET target = NextHandle();
  targets[target] = Target{width, height, zbuffer, tex};
  return target;
}

void FakeHGE::Target_Free(HTARGET target) {
  const auto it = targets.find(target);
  if (it == targets.end()) return;
  // The texture belongs to its target and goes with it, so a handle from Target_GetTexture is no
  // longer live afterwards.
  textures.erase(it->second.texture);
  targets.erase(it);
}

HTEXTURE FakeHGE::Target_GetTexture(HTARGET target) {
  const auto it = targets.find(target);
  return it == targets.end() ? 0 : it->second.texture;
}
