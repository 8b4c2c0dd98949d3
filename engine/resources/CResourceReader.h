// The resource description script's reader: registers itself with AngelScript as "CResourceReader", loads the
// script (byte code, else the source compiled and saved) and runs "void FillResource(CResourceReader@)", each of
// whose method calls adds one thing to the store, the texture cache or the object being described.
#pragma once

#include "core/object/CRefCount.h"
#include "core/object/THolder.h"
#include "engine/pictures/CResourceCache.h"

#include <string>

namespace AngelScript {
class asIScriptEngine;
class asIScriptModule;
struct asSMessageInfo;
} // namespace AngelScript

namespace KW::HGENS {

class CAnimationData;
class CClippingObjectData;
class CDrawableObjectData;
class CParticleObjectData;
class CResource;
class CSoundObjectData;

class CResourceReader : public CRefCount {
public:
  // The store to fill; null for the "/cr" tool, which only compiles.
  explicit CResourceReader(CResource* store);
  ~CResourceReader() override;
  CResourceReader(const CResourceReader&) = delete;
  CResourceReader& operator=(const CResourceReader&) = delete;

  // Loads "Animation\effects.bs", or builds "Animation\effects.as" and saves its byte code beside the game.
  // False, with the library's messages in the log, when there is no script that builds.
  bool LoadScript();
  bool RegisterInterface();
  // Runs the script; false when it is missing or stops on an exception.
  bool FillResource();
  // The "/cr" tool: compiles a source file into a byte-code file, written only after a successful build.
  bool CompileFile(const std::string& sourcePath, const std::string& destinationPath);
  // Lets the script engine go (and with it anything the script still holds).
  void Close();

  // The script's methods.
  void AddFont(const std::string& name);
  void AddHGESpriteInfo(const std::string& name, int texture, float x, float y, float w, float h);
  void AddNamedPart(const std::string& name, int start, int end, int repeats);
  void AddSoundInfo(const std::string& name);
  void AddSubstAnimation(const std::string& module, const std::string& name);
  void AddTextFile(const std::string& name);
  void AddTextInfo(const std::string& name, int font, int tracking, int lineSpacing, int flags, int textIndex);
  void AddTexture(const std::string& name);
  void CreateAnimationData(const std::string& name);
  void CreateClippingObjectData(const std::string& name);
  void CreateModule(const std::string& name);
  void CreateParticleSystem(const std::string& name);
  void CreateSoundObjectData(const std::string& name);
  void CreateSpriteObjectData(const std::string& name);
  void CreateTextSpriteObjectData(const std::string& name);
  void AddActionSound(int action, int time);
  void AddColor(int alpha, int red, int green, int blue, int mode, int time);
  void AddBlendMode(int blend, int time);
  void AddCommandSubstAnimation(const std::string& command, int time);
  void AddFlip(int flip, int time);
  void AddHotspot(int x, int y, int mode, int time);
  void AddSpriteIDResource(int sprite, int time);
  void AddTextSpriteIDResource(int textInfo, int time);
  void AddSndIDResource(int sound, int time);
  void AddLayer(int layer, int time);
  void AddOffset(int x, int y, int mode, int time);
  void AddOpaque(int value, int mode, int time);
  void AddParamSound(int first, int second, int time);
  void AddParticleCommand(int command, int time);
  void AddParticleID(int particle, int time);
  void AddParticleIDSprite(int sprite, int time);
  void AddRotate(float degrees, int mode, int time);
  void AddSkew(int x, int y, int mode, int time);
  void AddZoom(int x, int y, int mode, int time);
  void AddParamModifier(int parameter, int type, int oscillators, float min, float max, float periodMin,
                        float periodMax);

private:
  void MessageCallback(const AngelScript::asSMessageInfo* message);
  void ScriptAddRef() { AddRef(); }
  void ScriptRelease() { Release(); }
  bool LoadByteCode();
  bool BuildSource(const char* text, std::size_t length);
  void SaveByteCode();
  void ClearObjects();

  CResource* store;
  std::string moduleName;
  CAnimationData* animationData = nullptr;
  CDrawableObjectData* drawable = nullptr;
  CSoundObjectData* sound = nullptr;
  CParticleObjectData* particle = nullptr;
  CClippingObjectData* clipping = nullptr;
  AngelScript::asIScriptEngine* engine = nullptr;
  AngelScript::asIScriptModule* module = nullptr;
  bool registered = false;
  THolder<CResourceCache> cache;
};

} // namespace KW::HGENS
