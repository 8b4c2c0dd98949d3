// The description script on AngelScript: registration of the reader's methods, byte code or source, the run,
// and what each method adds. Ids from the script are checked against their tables.
#include "engine/resources/CResourceReader.h"

#include "engine/resources/CBinaryStreamHelp.h"
#include "engine/io/CBlobReader.h"
#include "engine/resources/CAnimationData.h"
#include "engine/resources/CClippingObjectData.h"
#include "engine/resources/CNamedPart.h"
#include "engine/resources/CParticleObjectData.h"
#include "engine/resources/CResource.h"
#include "engine/resources/CSoundObjectData.h"
#include "engine/resources/CSpriteObjectData.h"
#include "engine/resources/CSubstAnimationDescription.h"
#include "engine/resources/CTextSpriteObjectData.h"
#include "engine/resources/SubstitutionCycles.h"
#include "engine/text/CTextDescription.h"
#include "platform/hgeFormat.h"
#include "platform/hgeHandle.h"

#include <angelscript.h>
#include <angelscript/scriptstdstring.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace AngelScript;

namespace KW::HGENS {

namespace {

// Runs the resource description as an AngelScript script that calls back into this reader.
// LoadScript registers the callable methods, then loads saved byte code or builds the source, and
// FillResource runs the entry function. The calls depend on their order: CreateModule selects a
// module, CreateAnimationData a data entry in it, and an object call one child of that entry, to
// which the following key calls append. At most one of the drawable, sound, particle and clipping
// pointers is set, and calls that do not suit the current object add nothing. CompileFile uses the
// same build to write byte code to a file.
const char* const kModule = "animation";
const char* const kByteCode = "Animation\\effects.bs";
const char* const kSource = "Animation\\effects.as";
// The function is looked up by this whole declaration, so a different return type or parameter in
// the script counts as no function.
const char* const kEntry = "void FillResource(CResourceReader@)";

// The engine's log; the "/cr" tool may run without an engine, and then the log is standard error.
void LogLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogLine(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string line = hgeFormatV(format, args);
  va_end(args);
  hgeHandle hge;
  if (hge) hge->System_LogLine(line.c_str());
  else std::fprintf(stderr, "%s\n", line.c_str());
}

// The script's time is stored as the duration in the script's own unit, without scaling.
template <class K> K Key(typename K::ValueType value, int mode, int time) {
  K key;
  key.value = value;
  key.mode = mode;
  key.duration = static_cast<float>(time);
  return key;
}

// A hold key equal to the last one lengthens the key before the last instead of repeating it.
template <class K> void Merge(TKeyList<K>& keys, const K& key) {
  // Two keys are needed because the one before the last takes over the time. With durations 100
  // and 50, a new hold key of 30 with the last value leaves 150 and 30, so the sum stays 180.
  // Other keys are simply appended.
  if (keys.size() >= 2 && key.mode == KeyHold && keys.back().value == key.value) {
    keys[keys.size() - 2].duration += keys.back().duration;
    keys.pop_back();
  }
  keys.push_back(key);
}

// Keeps a value within one byte, so that 300 becomes 255 and -5 becomes 0 and neither spills into
// a neighbouring channel when AddColor packs them.
int Channel(int v) { return std::clamp(v, 0, 255); }

// A string the script passed, copied out of the script's stack (where it may lie misaligned) before it goes on.
std::string Own(const std::string& s) { return std::string(s.data(), s.size()); }

// The module's byte code in its envelope; false when the library or the stream fails.
bool WriteByteCode(asIScriptModule* module, std::ostream& out) {
  // The byte code is gathered in memory first because the envelope is made around the complete
  // block. If saving fails, nothing has been written to the output.
  std::ostringstream byteCode;
  CBinaryStreamHelp stream(byteCode);
  if (module->SaveByteCode(&stream) < 0) return false;
  const std::string file = CBinaryStreamHelp::Wrap(byteCode.str());
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  // The flush brings out a write error still waiting in the buffer, such as a full disk, before
  // success is reported.
  return bool(out.flush());
}

} // namespace

// The store may be null, and the methods that use it check for that. A null engine is reported
// later, by RegisterInterface.
CResourceReader::CResourceReader(CResource* store)
    : store(store), engine(asCreateScriptEngine(ANGELSCRIPT_VERSION)), cache(CResourceCache::GetInstance()) {}

CResourceReader::~CResourceReader() { Close(); }

// The module belongs to the engine and is discarded first. Clearing both pointers makes a second
// call harmless, which happens when the destructor follows an explicit Close. The engine is
// created only in the constructor, so nothing can be loaded after this.
void CResourceReader::Close() {
  if (module) module->Discard();
  module = nullptr;
  if (engine) engine->ShutDownAndRelease();
  engine = nullptr;
}

// The engine calls this while it registers, builds or loads. The section shown is the name
// BuildSource gave the text, and row and column point into that text.
void CResourceReader::MessageCallback(const asSMessageInfo* message) {
  const char* type = message->type == asMSGTYPE_ERROR ? "ERR" : message->type == asMSGTYPE_WARNING ? "WARN" : "INFO";
  LogLine("%s (%d, %d) : %s : %s", message->section, message->row, message->col, type, message->message);
}

bool CResourceReader::RegisterInterface() {
  // The same type cannot be registered twice in one engine, so a success is remembered for later
  // calls.
  if (registered) return true;
  if (!engine) {
    LogLine("Can't create the script engine");
    return false;
  }
  // The string type must exist before the method declarations below can name it.
  RegisterStdString(engine);
  // Set before the other registrations so that the engine's messages about them reach the log.
  // From here on, the first failure skips all remaining registrations.
  bool ok = engine->SetMessageCallback(asMETHOD(CResourceReader, MessageCallback), this, asCALL_THISCALL) >= 0;
  ok = ok && engine->RegisterObjectType("CResourceReader", 0, asOBJ_REF) >= 0;
  // A type registered with asOBJ_REF needs these two behaviours, and the entry function takes the
  // reader by handle, which uses them.
  ok = ok && engine->RegisterObjectBehaviour("CResourceReader", asBEHAVE_ADDREF, "void f()",
                                             asMETHOD(CResourceReader, ScriptAddRef), asCALL_THISCALL) >= 0;
  ok = ok && engine->RegisterObjectBehaviour("CResourceReader", asBEHAVE_RELEASE, "void f()",
                                             asMETHOD(CResourceReader, ScriptRelease), asCALL_THISCALL) >= 0;
  struct Method {
    const char* declaration;
    asSFuncPtr function;
  };
  // Each declaration must agree with its C++ method in number, order and kind of parameters. The
  // engine calls the method by its address and cannot check the match, so change both together.
  const Method methods[] = {
      {"void AddFont(string&in)", asMETHOD(CResourceReader, AddFont)},
      {"void AddHGESpriteInfo(string&in, int, float, float, float, float)", asMETHOD(CResourceReader, AddHGESpriteInfo)},
      {"void AddNamedPart(string&in, int, int, int)", asMETHOD(CResourceReader, AddNamedPart)},
      {"void AddSoundInfo(string&in)", asMETHOD(CResourceReader, AddSoundInfo)},
      {"void AddSubstAnimation(string&in, string&in)", asMETHOD(CResourceReader, AddSubstAnimation)},
      {"void AddTextFile(string&in)", asMETHOD(CResourceReader, AddTextFile)},
      {"void AddTextInfo(string&in, int, int, int, int, int)", asMETHOD(CResourceReader, AddTextInfo)},
      {"void AddTexture(string&in)", asMETHOD(CResourceReader, AddTexture)},
      {"void CreateAnimationData(string&in)", asMETHOD(CResourceReader, CreateAnimationData)},
      {"void CreateClippingObjectData(string&in)", asMETHOD(CResourceReader, CreateClippingObjectData)},
      {"void CreateModule(string&in)", asMETHOD(CResourceReader, CreateModule)},
      {"void CreateParticleSystem(string&in)", asMETHOD(CResourceReader, CreateParticleSystem)},
      {"void CreateSoundObjectData(string&in)", asMETHOD(CResourceReader, CreateSoundObjectData)},
      {"void CreateSpriteObjectData(string&in)", asMETHOD(CResourceReader, CreateSpriteObjectData)},
      {"void CreateTextSpriteObjectData(string&in)", asMETHOD(CResourceReader, CreateTextSpriteObjectData)},
      {"void AddActionSound(int, int)", asMETHOD(CResourceReader, AddActionSound)},
      {"void AddColor(int, int, int, int, int, int)", asMETHOD(CResourceReader, AddColor)},
      {"void AddBlendMode(int, int)", asMETHOD(CResourceReader, AddBlendMode)},
      {"void AddCommandSubstAnimation(string&in, int)", asMETHOD(CResourceReader, AddCommandSubstAnimation)},
      {"void AddFlip(int, int)", asMETHOD(CResourceReader, AddFlip)},
      {"void AddHotspot(int, int, int, int)", asMETHOD(CResourceReader, AddHotspot)},
      {"void AddSpriteIDResource(int, int)", asMETHOD(CResourceReader, AddSpriteIDResource)},
      {"void AddTextSpriteIDResource(int, int)", asMETHOD(CResourceReader, AddTextSpriteIDResource)},
      {"void AddSndIDResource(int, int)", asMETHOD(CResourceReader, AddSndIDResource)},
      {"void AddLayer(int, int)", asMETHOD(CResourceReader, AddLayer)},
      {"void AddOffset(int, int, int, int)", asMETHOD(CResourceReader, AddOffset)},
      {"void AddOpaque(int, int, int)", asMETHOD(CResourceReader, AddOpaque)},
      {"void AddParamSound(int, int, int)", asMETHOD(CResourceReader, AddParamSound)},
      {"void AddParticleCommand(int, int)", asMETHOD(CResourceReader, AddParticleCommand)},
      {"void AddParticleID(int, int)", asMETHOD(CResourceReader, AddParticleID)},
      {"void AddParticleIDSprite(int, int)", asMETHOD(CResourceReader, AddParticleIDSprite)},
      {"void AddRotate(float, int, int)", asMETHOD(CResourceReader, AddRotate)},
      {"void AddSkew(int, int, int, int)", asMETHOD(CResourceReader, AddSkew)},
      {"void AddZoom(int, int, int, int)", asMETHOD(CResourceReader, AddZoom)},
      {"void AddParamModifier(int, int, int, float, float, float fPeriodMin, float fPeriodMax)",
       asMETHOD(CResourceReader, AddParamModifier)},
  };
  for (const Method& m : methods)
    ok = ok && engine->RegisterObjectMethod("CResourceReader", m.declaration, m.function, asCALL_THISCALL) >= 0;
  if (!ok) LogLine("Can't register the resource description interface");
  registered = ok;
  return ok;
}

bool CResourceReader::LoadScript() {
  if (!RegisterInterface()) return false;
  // Byte code that loads is preferred without a look at the source. An edit of the source
  // therefore takes effect only once the old byte code is gone or has been rebuilt.
  if (LoadByteCode()) return true;
  CBlobReader source;
  if (!source.Open(kSource)) {
    LogLine("Can't find the resource description %s", kSource);
    return false;
  }
  if (!BuildSource(reinterpret_cast<const char*>(source.GetData()), static_cast<std::size_t>(source.GetSize())))
    return false;
  // Saving merely spares the next start a build, so its failure does not affect the result.
  SaveByteCode();
  return true;
}

bool CResourceReader::LoadByteCode() {
  CBlobReader file;
  // Missing byte code is an ordinary case and goes to the source without a message from here.
  if (!file.Open(kByteCode)) return false;
  const std::uint8_t* byteCode = nullptr;
  std::size_t size = 0;
  CBinaryStreamHelp::Stamp made;
  const CBinaryStreamHelp::UnwrapResult unwrapped =
      CBinaryStreamHelp::Unwrap(file.GetData(), static_cast<std::size_t>(file.GetSize()), &byteCode, &size, &made);
  // Byte code depends on the library version and the pointer size. This case gets its own message
  // with both stamps, and returns before a module is created.
  if (unwrapped == CBinaryStreamHelp::UnwrapResult::OtherBuild) {
    const CBinaryStreamHelp::Stamp here = CBinaryStreamHelp::CurrentStamp();
    LogLine("Can't load the byte code %s: made by AngelScript %s for %u-byte pointers, not %s for %u; compiling the "
            "source instead",
            kByteCode, made.library.c_str(), made.pointerSize, here.library.c_str(), here.pointerSize);
    return false;
  }
  if (unwrapped == CBinaryStreamHelp::UnwrapResult::Ok) {
    // The flag replaces any module of this name, so loading starts from an empty one.
    module = engine->GetModule(kModule, asGM_ALWAYS_CREATE);
    CBinaryStreamHelp stream(byteCode, size);
    if (module && module->LoadByteCode(&stream) >= 0) return true;
  }
  LogLine("Can't load the byte code %s; compiling the source instead", kByteCode);
  // A failed load may leave a partly filled module. It is discarded so that FillResource cannot
  // run it.
  if (module) module->Discard();
  module = nullptr;
  return false;
}

bool CResourceReader::BuildSource(const char* text, std::size_t length) {
  module = engine->GetModule(kModule, asGM_ALWAYS_CREATE);
  // The length is passed along, so the text needs no terminating zero. The steps stop at the first
  // failure, and the module pointer is then cleared, which FillResource takes as nothing to run.
  if (!module || module->AddScriptSection(kModule, text, length, 0) < 0 || module->Build() < 0) {
    LogLine("Can't build the resource description");
    if (module) module->Discard();
    module = nullptr;
    return false;
  }
  return true;
}

// Beside the game, where the resource loader looks after the pack; written whole or not at all.
void CResourceReader::SaveByteCode() {
  hgeHandle hge;
  // Without an engine there is no base path to write to.
  if (!hge || !module) return;
  const std::filesystem::path path = hge->Resource_MakePath("Animation/effects.bs");
  // The temporary file lies in the same directory, so the rename stays within one file system and
  // replaces the old file in one step.
  std::filesystem::path temp = path;
  temp += ".tmp";
  std::error_code ec;
  // The error is not examined here: if the directory is missing, opening the temporary file fails
  // and is handled below.
  std::filesystem::create_directories(path.parent_path(), ec);
  bool ok;
  {
    // The inner block closes the stream before the file is renamed or removed.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    ok = out && WriteByteCode(module, out);
  }
  if (ok) std::filesystem::rename(temp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    LogLine("Can't save the byte code %s", path.string().c_str());
  }
}

bool CResourceReader::FillResource() {
  // LoadScript must have succeeded before; otherwise there is no module.
  if (!module) return false;
  asIScriptFunction* function = module->GetFunctionByDecl(kEntry);
  if (!function) {
    LogLine("The resource description has no function %s", kEntry);
    return false;
  }
  asIScriptContext* context = engine->CreateContext();
  if (!context) return false;
  // Errors are negative, so a failed step skips the following ones and its code reaches the
  // messages below. It cannot be mistaken for asEXECUTION_FINISHED, which is 0.
  int result = context->Prepare(function);
  if (result >= 0) result = context->SetArgObject(0, this);
  if (result >= 0) result = context->Execute();
  if (result == asEXECUTION_EXCEPTION)
    LogLine("The resource description stopped at line %d: %s", context->GetExceptionLineNumber(),
            context->GetExceptionString());
  else if (result != asEXECUTION_FINISHED)
    LogLine("The resource description did not run to its end (%d)", result);
  // The context owns the exception text, so it is released only after that text has been logged.
  context->Release();
  // Whatever a stopped script had already added stays in the store. The cycle check comes after a
  // full run, when all modules are present.
  if (result != asEXECUTION_FINISHED) return false;
  // A typing slip in the description must not build an animation without end at its first use.
  if (store) CutSubstitutionCycles(*store);
  return true;
}

bool CResourceReader::CompileFile(const std::string& sourcePath, const std::string& destinationPath) {
  if (!RegisterInterface()) return false;
  // Both paths go to plain file streams and not through the resource loader, so this also works
  // without an engine.
  std::ifstream source(sourcePath);
  if (!source) {
    std::printf("ERROR can't open source file %s for read \n", sourcePath.c_str());
    return false;
  }
  std::string text, line;
  while (std::getline(source, line)) text += line + "\n";
  // The build comes before the destination is opened, so a script with errors leaves an existing
  // destination file untouched.
  if (!BuildSource(text.data(), text.size())) return false;
  std::ofstream out(destinationPath, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::printf("ERROR can't open destination file %s for write \n", destinationPath.c_str());
    return false;
  }
  if (!WriteByteCode(module, out)) {
    // Closed first because some systems refuse to remove an open file. Removing it keeps
    // half-written byte code from being taken for a good file.
    out.close();
    std::error_code ec;
    std::filesystem::remove(destinationPath, ec);
    std::printf("ERROR can't write destination file %s\n", destinationPath.c_str());
    return false;
  }
  return true;
}

// ---- Declarations of the store and the cache ----------------------------------------------------------------

void CResourceReader::AddFont(const std::string& name) {
  // No id goes back to the script. The order of its calls is the numbering: the first font is 0,
  // the next 1, and sprites, sounds and text layouts count the same way in their own tables.
  if (store) store->AddFont(Own(name));
}

void CResourceReader::AddHGESpriteInfo(const std::string& name, int texture, float x, float y, float w, float h) {
  if (store) store->AddSpriteInfo(MakeHolder<CHGESpriteInfo>(Own(name), texture, x, y, w, h));
}

void CResourceReader::AddSoundInfo(const std::string& name) {
  if (store) store->AddSoundName(Own(name));
}

void CResourceReader::AddTextFile(const std::string&) {}

void CResourceReader::AddTextInfo(const std::string& name, int font, int tracking, int lineSpacing, int flags,
                                  int textIndex) {
  if (store)
    store->AddTextDescription(MakeHolder<CTextDescription>(Own(name), font, tracking, lineSpacing, flags, textIndex));
}

void CResourceReader::AddTexture(const std::string& name) { cache->AddTexture(Own(name)); }

// ---- Modules, animation data and object data ----------------------------------------------------------------

void CResourceReader::ClearObjects() {
  // Leaves the animation data selected, so another object can be added to it.
  drawable = nullptr;
  sound = nullptr;
  particle = nullptr;
  clipping = nullptr;
}

void CResourceReader::CreateModule(const std::string& name) {
  moduleName = Own(name);
  // Without this, objects created before the next CreateAnimationData would still go to the
  // previous module's data.
  animationData = nullptr;
  ClearObjects();
  // Naming a module again reopens it with its earlier content.
  if (store) store->OpenModule(moduleName);
}

void CResourceReader::CreateAnimationData(const std::string& name) {
  ClearObjects();
  animationData = nullptr;
  // Without a module opened before, no data becomes current, and the object and key calls that
  // follow add nothing.
  if (!store || store->GetModules().find(moduleName) == store->GetModules().end()) return;
  const std::string dataName = Own(name);
  THolder<CAnimationData> data = MakeHolder<CAnimationData>(dataName);
  // Data of the same name in this module is replaced. The module's holder is the owner; the raw
  // pointer kept below relies on it.
  store->OpenModule(moduleName)[dataName] = data;
  animationData = data.Get();
}

void CResourceReader::AddNamedPart(const std::string& name, int start, int end, int repeats) {
  // Parts belong to the animation data and leave the current object alone, so this may stand
  // between two key calls.
  if (animationData)
    animationData->AddNamedPart(
        MakeHolder<CNamedPart>(Own(name), static_cast<float>(start), static_cast<float>(end), repeats));
}

namespace {
// A new object data of a kind appended to the animation data; the raw pointer stays valid while the data lives.
template <class T, class... Args> T* Append(CAnimationData* data, Args&&... args) {
  // The null result becomes the current object, so the key calls that follow are dropped too.
  if (!data) return nullptr;
  THolder<T> object = MakeHolder<T>(std::forward<Args>(args)...);
  // The animation data's own holder keeps the object alive after the local one ends.
  data->AddObjectData(THolder<IObjectData>(object.Get()));
  return object.Get();
}
} // namespace

void CResourceReader::CreateClippingObjectData(const std::string&) {
  ClearObjects();
  // The script's name for the object is not used, here or for particle systems.
  clipping = Append<CClippingObjectData>(animationData);
}

void CResourceReader::CreateParticleSystem(const std::string&) {
  ClearObjects();
  particle = Append<CParticleObjectData>(animationData);
}

void CResourceReader::CreateSoundObjectData(const std::string& name) {
  ClearObjects();
  sound = Append<CSoundObjectData>(animationData, Own(name));
}

void CResourceReader::CreateSpriteObjectData(const std::string& name) {
  ClearObjects();
  drawable = Append<CSpriteObjectData>(animationData, Own(name));
}

void CResourceReader::CreateTextSpriteObjectData(const std::string& name) {
  ClearObjects();
  // Text sprites and sprites share this pointer, so the same key calls serve both kinds.
  drawable = Append<CTextSpriteObjectData>(animationData, Own(name));
}

void CResourceReader::AddSubstAnimation(const std::string& moduleOfData, const std::string& name) {
  // Only the two names are handed over, with no lookup here, so the script may name an animation
  // it declares later.
  if (drawable) drawable->AddSubstitution(MakeHolder<CSubstAnimationDescription>(Own(moduleOfData), Own(name)));
}

void CResourceReader::AddCommandSubstAnimation(const std::string& command, int time) {
  // This key has no mode and holds just the time and the command; it is appended without merging.
  if (drawable) drawable->GetCommandSubstKeys()->push_back({static_cast<float>(time), Own(command)});
}

// ---- Keys ---------------------------------------------------------------------------------------------------

void CResourceReader::AddActionSound(int action, int time) {
  if (sound) sound->GetActionSoundKeys()->push_back(Key<TActionSoundKey>(action, KeyHold, time));
}

void CResourceReader::AddParamSound(int first, int second, int time) {
  if (sound) sound->GetParamSoundKeys()->push_back(Key<TParamSoundKey>({first, second}, KeyHold, time));
}

void CResourceReader::AddSndIDResource(int soundId, int time) {
  // The id is not checked here. CResource::GetSound answers an undeclared id with a sound that has
  // no stream.
  if (sound) sound->GetIDResourceKeys()->push_back(Key<TIDResourceKey>(soundId, KeyHold, time));
}

void CResourceReader::AddColor(int alpha, int red, int green, int blue, int mode, int time) {
  if (!drawable) return;
  // The casts come before the shifts because 255 shifted by 24 does not fit a signed int. Alpha
  // 255, red 300, green 128 and blue -5 give 0xFFFF8000.
  const DWORD argb = (static_cast<DWORD>(Channel(alpha)) << 24) | (static_cast<DWORD>(Channel(red)) << 16) |
                     (static_cast<DWORD>(Channel(green)) << 8) | static_cast<DWORD>(Channel(blue));
  Merge(*drawable->GetColorKeys(), Key<TColorKey>(hgeColor(argb), mode, time));
}

void CResourceReader::AddBlendMode(int blend, int time) {
  // Since at most one pointer is set, the order of these tests does not change the result. Sound
  // and clipping objects take no blend keys.
  if (drawable) Merge(*drawable->GetBlendKeys(), Key<TBlendKey>(blend, KeyHold, time));
  else if (particle) Merge(*particle->GetBlendKeys(), Key<TBlendKey>(blend, KeyHold, time));
}

void CResourceReader::AddFlip(int flip, int time) {
  // Flip, hotspot, layer and id keys are appended as they come, without the merging used for
  // blend, colour, offset, opacity, rotation and scale.
  if (drawable) drawable->GetFlipKeys()->push_back(Key<TFlipKey>(flip, KeyHold, time));
}

void CResourceReader::AddHotspot(int x, int y, int mode, int time) {
  const THotspotKey key = Key<THotspotKey>({static_cast<float>(x), static_cast<float>(y)}, mode, time);
  if (drawable) drawable->GetHotspotKeys()->push_back(key);
  else if (clipping) clipping->GetHotspotKeys()->push_back(key);
}

void CResourceReader::AddSpriteIDResource(int sprite, int time) {
  if (!drawable) return;
  // The key is added before the id is examined, so a negative or unknown sprite still takes up its
  // time in the sequence.
  drawable->GetIDResourceKeys()->push_back(Key<TIDResourceKey>(sprite, KeyHold, time));
  if (sprite < 0 || !store) return;
  // The sprite must have been declared earlier in the script, because its texture id is read at
  // once.
  const CHGESpriteInfo* info = store->GetSpriteInfo(sprite);
  if (!info) {
    LogLine("Warning: CResourceReader::AddSpriteIDResource: sprite %d not found", sprite);
    return;
  }
  // Records the texture under the current module's name, so CreateModule must have named the right
  // module before.
  cache->AddModuleTexture(moduleName, info->textureId);
}

void CResourceReader::AddTextSpriteIDResource(int textInfo, int time) {
  // Goes into the same key list as a sprite id, but looks up no sprite and records no texture.
  if (drawable) drawable->GetIDResourceKeys()->push_back(Key<TIDResourceKey>(textInfo, KeyHold, time));
}

void CResourceReader::AddLayer(int layer, int time) {
  const TLayerKey key = Key<TLayerKey>(layer, KeyHold, time);
  if (drawable) drawable->GetLayerKeys()->push_back(key);
  else if (particle) particle->GetLayerKeys()->push_back(key);
  else if (clipping) clipping->GetLayerKeys()->push_back(key);
}

void CResourceReader::AddOffset(int x, int y, int mode, int time) {
  // Whole numbers up to 16777216 convert to float exactly, so equal offsets compare equal in
  // Merge.
  const TOffsetKey key = Key<TOffsetKey>({static_cast<float>(x), static_cast<float>(y)}, mode, time);
  if (drawable) Merge(*drawable->GetOffsetKeys(), key);
  else if (particle) Merge(*particle->GetOffsetKeys(), key);
  else if (clipping) Merge(*clipping->GetOffsetKeys(), key);
}

void CResourceReader::AddOpaque(int value, int mode, int time) {
  // 255 becomes 1 and 51 becomes 0.2. Unlike the channels of AddColor, the value is not limited to
  // 0 to 255 here.
  const TOpaqueKey key = Key<TOpaqueKey>(static_cast<float>(value) / 255.f, mode, time);
  if (drawable) Merge(*drawable->GetOpaqueKeys(), key);
  else if (particle) Merge(*particle->GetOpaqueKeys(), key);
  else LogLine("Warning: CResourceReader::AddOpaque");
}

void CResourceReader::AddParticleCommand(int command, int time) {
  if (particle) particle->GetParticleCommandKeys()->push_back(Key<TParticleCommandKey>(command, KeyHold, time));
}

void CResourceReader::AddParticleID(int particleFile, int time) {
  // The particle file and the sprite have separate key lists, so each can change at its own times.
  if (particle) particle->GetIDResourceKeys()->push_back(Key<TIDResourceKey>(particleFile, KeyHold, time));
}

void CResourceReader::AddParticleIDSprite(int sprite, int time) {
  if (particle) particle->GetSpriteIDKeys()->push_back(Key<TIDResourceKey>(sprite, KeyHold, time));
}

void CResourceReader::AddRotate(float degrees, int mode, int time) {
  // Degrees become radians: 90 is stored as about 1.5708.
  if (drawable) Merge(*drawable->GetRotateKeys(), Key<TRotateKey>(degrees / 180.f * 3.1415927f, mode, time));
}

void CResourceReader::AddSkew(int, int, int, int) {}

void CResourceReader::AddZoom(int x, int y, int mode, int time) {
  // The script gives percentages for each axis: 150 and 50 are stored as 1.5 and 0.5. Particle
  // systems take no scale keys.
  const TScaleKey key = Key<TScaleKey>({static_cast<float>(x) / 100.f, static_cast<float>(y) / 100.f}, mode, time);
  if (drawable) Merge(*drawable->GetScaleKeys(), key);
  else if (clipping) Merge(*clipping->GetScaleKeys(), key);
}

void CResourceReader::AddParamModifier(int parameter, int type, int oscillators, float min, float max,
                                       float periodMin, float periodMax) {
  // Parameter 0 adds no modifier at all.
  if (parameter == 0) return;
  if (parameter == 1) { // rotation is given in degrees
    // The limits are divided by the number of degrees in a radian, so 180 becomes about 3.1416, in
    // the same unit as the keys of AddRotate.
    min /= 57.295776f;
    max /= 57.295776f;
  }
  // Both periods are divided by 1000, so 2500 is stored as 2.5; the key times elsewhere keep the
  // script's unit.
  const CParamModifierData data{parameter, type, oscillators, min, max, periodMin / 1000.f, periodMax / 1000.f};
  // Modifiers have no time and are simply collected. A sound object takes none.
  if (drawable) drawable->GetParamModifierData()->push_back(data);
  else if (particle) particle->GetParamModifierData()->push_back(data);
  else if (clipping) clipping->GetParamModifierData()->push_back(data);
}

} // namespace KW::HGENS
