// The description script: what each method adds (the repeated-key rule, unit conversions, targets), the ids it
// checks, failures that stop start-up, byte code and the "/cr" tool.
#include "engine/resources/CResourceReader.h"

#include "core/animation/IAnimation.h"
#include "core/drawables/IClippingObjectData.h"
#include "core/drawables/IDrawable.h"
#include "core/animation/ISubstitutedContainer.h"
#include "core/drawables/IDrawableObjectData.h"
#include "core/drawables/IParticleObjectData.h"
#include "core/drawables/ISoundObjectData.h"
#include "engine/resources/CAnimationData.h"
#include "engine/resources/CBinaryStreamHelp.h"
#include "engine/startup/CompileResourceScript.h"
#include "tests/engine/support/ResourceScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace KW;
using namespace KW::HGENS;
using ResourceScript::ServeSource;

// Loads description scripts through the fake engine and looks at what ends up in the store.
// Members are destroyed in reverse order, so the store goes first, while the fake engine still
// exists; keep hge declared above store.
class CResourceReaderTest : public ::testing::Test {
protected:
  // Runs a script whose FillResource opens module "m" and animation data "a", then runs `body`.
  bool Run(const std::string& body, const std::string& extra = "") {
    // The body becomes part of FillResource, after the two calls that open "m" and "a", so its
    // first keys and parts belong to "m.a". The extra text stands outside that function, which is
    // where a script global has to go.
    ServeSource(hge, "r.CreateModule(\"m\"); r.CreateAnimationData(\"a\");\n" + body, extra);
    return store->LoadResources();
  }
  // The default name is module and data name joined by a dot, matching what Run opens.
  THolder<IAnimationData> Data(const char* name = "m.a") { return store->GetAnimationData(name); }
  THolder<IDrawableObjectData> Drawable(int index = 0) {
    THolder<IObjectData> od = Data()->GetObjectData(index);
    // The new holder takes its own reference before od is released. The cast yields null for
    // object data that is not drawable, such as sounds, and callers here use the result unchecked,
    // so index must name a drawable.
    return THolder<IDrawableObjectData>(dynamic_cast<IDrawableObjectData*>(od.Get()));
  }
  // A real path on disk, where a load from source leaves its byte code. Scripts themselves are
  // served from the fake engine's files under names with backslashes.
  std::string ByteCodePath() const { return hge.basePath + "Animation/effects.bs"; }

  FakeHGE hge;
  ResourceScript::Store store;
};

// Reduces a key list to its durations, so that one comparison checks both the number of keys and
// their times, and a failure prints the whole list.
template <class K> std::vector<float> Durations(const TKeyList<K>& keys) {
  std::vector<float> d;
  for (const auto& k : keys) d.push_back(k.duration);
  return d;
}

// A merge needs three things: two keys already in the list, a new key in hold mode (0), and a
// value equal to that of the last key. The other rows each break one of these and keep all their
// keys.
TEST_F(CResourceReaderTest, RepeatedHoldKeysMergeIntoTheKeyBeforeTheLast) {
  struct Case {
    const char* keys;
    std::vector<float> durations;
  };
  // In the first row A ends with 100 + 200 = 300 and the new key brings its own 300. The list
  // stays at two keys and the track still lasts 600 in total.
  const Case cases[] = {
      // A (100), B (200), then a hold key equal to B (300): A takes B's time, the new key follows.
      {"r.AddOffset(1, 1, 0, 100); r.AddOffset(2, 2, 0, 200); r.AddOffset(2, 2, 0, 300);", {300, 300}},
      {"r.AddOffset(2, 2, 0, 200); r.AddOffset(2, 2, 0, 300);", {200, 300}},                      // one key only
      {"r.AddOffset(1, 1, 0, 100); r.AddOffset(2, 2, 0, 200); r.AddOffset(2, 2, 1, 300);", {100, 200, 300}}, // linear
      {"r.AddOffset(1, 1, 0, 100); r.AddOffset(2, 2, 0, 200); r.AddOffset(2, 3, 0, 300);", {100, 200, 300}}, // differs
  };
  for (const auto& c : cases) {
    // Run can be repeated on one store because "a" is made anew each time, so keys of the previous
    // case do not pile up.
    ASSERT_TRUE(Run(std::string("r.CreateSpriteObjectData(\"s\");") + c.keys)) << c.keys;
    EXPECT_EQ(Durations(*Drawable()->GetOffsetKeys()), c.durations) << c.keys;
  }
  // Blend keys are always hold: a repeated value always merges once two keys exist.
  ASSERT_TRUE(Run("r.CreateSpriteObjectData(\"s\"); r.AddBlendMode(2, 10); r.AddBlendMode(3, 20); r.AddBlendMode(3, 30);"));
  // The first key gets 10 + 20 = 30 and the repeated value 3 keeps the 30 of the last call.
  EXPECT_EQ(Durations(*Drawable()->GetBlendKeys()), (std::vector<float>{30, 30}));
}

// The script speaks in 0 to 255 channels, percent and degrees, the tracks in fractions, factors
// and radians. Each value below is chosen so that a missing or doubled conversion gives a
// different number.
TEST_F(CResourceReaderTest, ValuesAreConvertedToTheTracksUnits) {
  ASSERT_TRUE(Run("r.CreateSpriteObjectData(\"s\");"
                  "r.AddColor(255, 255, 0, 0, 0, 100); r.AddRotate(90, 1, 500); r.AddZoom(50, 200, 0, 10);"
                  "r.AddOpaque(51, 1, 20); r.AddHotspot(5000, 2500, 0, 7); r.AddFlip(1, 8); r.AddLayer(3, 9);"
                  "r.AddParamModifier(1, 2, 3, 90, 180, 500, 2000); r.AddParamModifier(2, 0, 1, 4, 8, 100, 200);"
                  "r.AddParamModifier(0, 0, 1, 4, 8, 100, 200); r.AddCommandSubstAnimation(\"sub.part\", 300);"
                  "r.AddSubstAnimation(\"other\", \"spin\");"));
  const THolder<IDrawableObjectData> d = Drawable();
  ASSERT_EQ(d->GetColorKeys()->size(), 1u);
  const TColorKey& red = d->GetColorKeys()->front();
  // The script passes alpha first, then red, green and blue, while hgeColor takes alpha last. Both
  // 255s become 1, which makes opaque red.
  EXPECT_EQ(red.value, hgeColor(1.f, 0.f, 0.f, 1.f));
  EXPECT_EQ(red.mode, KeyHold);
  EXPECT_FLOAT_EQ(red.duration, 100.f);
  const TRotateKey& rotate = d->GetRotateKeys()->front();
  // 90 degrees is half of pi in radians.
  EXPECT_FLOAT_EQ(rotate.value, 1.5707964f);
  EXPECT_EQ(rotate.mode, KeyLinear);
  EXPECT_FLOAT_EQ(rotate.duration, 500.f);
  // Zoom is in percent per axis: 50 and 200 become the factors 0.5 and 2.
  EXPECT_EQ(d->GetScaleKeys()->front().value, (TPoint<float>{0.5f, 2.f}));
  // 51 / 255 = 0.2.
  EXPECT_FLOAT_EQ(d->GetOpaqueKeys()->front().value, 0.2f);
  // Hotspots are stored as given, without scaling.
  EXPECT_EQ(d->GetHotspotKeys()->front().value, (TPoint<float>{5000.f, 2500.f}));
  EXPECT_EQ(d->GetFlipKeys()->front().value, 1);
  EXPECT_EQ(d->GetLayerKeys()->front().value, 3);
  const auto& modifiers = *d->GetParamModifierData();
  ASSERT_EQ(modifiers.size(), 2u); // parameter 0 adds nothing
  // 57.295776 is the number of degrees in a radian, so the range of 90 to 180 degrees is stored in
  // radians.
  EXPECT_FLOAT_EQ(modifiers[0].min, 90.f / 57.295776f);
  EXPECT_FLOAT_EQ(modifiers[0].max, 180.f / 57.295776f);
  // Periods are divided by 1000: 500 to 2000 becomes 0.5 to 2.
  EXPECT_FLOAT_EQ(modifiers[0].periodMin, 0.5f);
  EXPECT_FLOAT_EQ(modifiers[0].periodMax, 2.f);
  EXPECT_EQ(modifiers[0].oscillators, 3);
  EXPECT_FLOAT_EQ(modifiers[1].min, 4.f); // only rotation is in degrees
  ASSERT_EQ(d->GetCommandSubstKeys()->size(), 1u);
  // The text is stored whole, dot included; it is not split into a module and a name at load.
  EXPECT_EQ(d->GetCommandSubstKeys()->front().text, "sub.part");
  EXPECT_FLOAT_EQ(d->GetCommandSubstKeys()->front().time, 300.f);
  ASSERT_EQ(d->GetSubstitutionCount(), 1);
  // The module comes first and the name second, as in the script call.
  EXPECT_EQ(d->GetSubstitution(0)->GetModule(), "other");
  EXPECT_EQ(d->GetSubstitution(0)->GetName(), "spin");
}

// Each Create call makes its object the target of the key calls that follow. The same method, such
// as AddOffset, therefore fills a different track depending on what was created last.
TEST_F(CResourceReaderTest, KeysGoToTheCurrentObjectOfTheirKind) {
  ASSERT_TRUE(Run("r.AddOffset(9, 9, 0, 1);" // no current object: nothing
                  "r.CreateParticleSystem(\"p\"); r.AddOffset(1, 2, 0, 10); r.AddOpaque(255, 0, 10);"
                  "r.AddBlendMode(1, 10); r.AddParticleID(4, 10); r.AddParticleIDSprite(2, 10); r.AddParticleCommand(1, 5);"
                  "r.CreateClippingObjectData(\"c\"); r.AddOffset(3, 4, 0, 10); r.AddZoom(200, 100, 0, 10);"
                  "r.AddHotspot(1, 1, 0, 10); r.AddLayer(2, 10);"
                  "r.CreateSoundObjectData(\"boom\"); r.AddSndIDResource(3, 10); r.AddActionSound(1, 10);"
                  "r.AddParamSound(4, 5, 10); r.AddOpaque(255, 0, 10);"));
  const THolder<IAnimationData> data = Data();
  // The stray AddOffset at the top made no object of its own, so the count is just the three
  // Create calls.
  ASSERT_EQ(data->GetObjectDataCount(), 3);
  // These raw pointers come from temporary holders. The objects stay alive because data holds the
  // animation data that owns them.
  auto* particle = dynamic_cast<IParticleObjectData*>(data->GetObjectData(0).Get());
  auto* clip = dynamic_cast<IClippingObjectData*>(data->GetObjectData(1).Get());
  auto* sound = dynamic_cast<ISoundObjectData*>(data->GetObjectData(2).Get());
  ASSERT_TRUE(particle && clip && sound);
  EXPECT_EQ(particle->GetName(), "");
  EXPECT_EQ(clip->GetName(), "");
  EXPECT_EQ(sound->GetName(), "boom");
  // The front key is (1, 2), so the earlier (9, 9) was dropped and not saved up for the next
  // object.
  EXPECT_EQ(particle->GetOffsetKeys()->front().value, (TPoint<float>{1.f, 2.f}));
  // AddParticleID and AddParticleIDSprite fill two separate lists; 4 and 2 would change places if
  // they were mixed up.
  EXPECT_EQ(particle->GetIDResourceKeys()->front().value, 4);
  EXPECT_EQ(particle->GetSpriteIDKeys()->front().value, 2);
  EXPECT_EQ(particle->GetBlendKeys()->size(), 1u);
  EXPECT_EQ(particle->GetOpaqueKeys()->size(), 1u);
  EXPECT_EQ(particle->GetParticleCommandKeys()->size(), 1u);
  EXPECT_EQ(clip->GetOffsetKeys()->front().value, (TPoint<float>{3.f, 4.f}));
  // Clippings use the same percent rule as sprites: 200 and 100 become 2 and 1.
  EXPECT_EQ(clip->GetScaleKeys()->front().value, (TPoint<float>{2.f, 1.f}));
  EXPECT_EQ(clip->GetLayerKeys()->size(), 1u);
  EXPECT_EQ(clip->GetHotspotKeys()->size(), 1u);
  EXPECT_EQ(sound->GetIDResourceKeys()->front().value, 3);
  EXPECT_EQ(sound->GetActionSoundKeys()->front().value, 1);
  EXPECT_EQ(sound->GetParamSoundKeys()->front().value, (TPoint<int>{4, 5}));
  // Exactly one warning: the AddOpaque call on the particle system must pass silently, and the one
  // on the sound must be reported without stopping the load.
  EXPECT_EQ(hge.CountLog("Warning: CResourceReader::AddOpaque"), 1); // the sound has no opacity
}

// Opening "m" a second time continues the first module, so "b" joins what is there. Creating "a"
// again starts from nothing and takes the place of the old data.
TEST_F(CResourceReaderTest, ModulesReopenAndAnimationDataOfTheSameNameIsReplaced) {
  ASSERT_TRUE(Run("r.AddNamedPart(\"old\", 0, 1, 1);"
                  "r.CreateModule(\"n\"); r.CreateAnimationData(\"x\");"
                  "r.CreateModule(\"m\"); r.CreateAnimationData(\"b\");"
                  "r.CreateAnimationData(\"a\"); r.AddNamedPart(\"all\", 0, 100, 2);"));
  EXPECT_EQ(store->GetModules().size(), 2u);
  EXPECT_TRUE(store->GetAnimationData("m.b"));
  const THolder<IAnimationData> a = Data();
  // "old" belonged to the first "a"; finding it here would mean that the two were merged.
  EXPECT_FALSE(a->FindNamedPart("old"));
  ASSERT_TRUE(a->FindNamedPart("all"));
  EXPECT_FLOAT_EQ(a->FindNamedPart("all")->GetEnd(), 100.f);
  EXPECT_EQ(a->FindNamedPart("all")->GetRepeats(), 2);
}

TEST_F(CResourceReaderTest, SpriteKeysAddTheTexturesOfDeclaredSpritesToTheModule) {
  // Sprite ids count in order of declaration: 0 is "s0" on texture 1, and 1 is "bad" on texture 7,
  // which the table of two textures does not have.
  ServeSource(hge, "r.AddTexture(\"t0\"); r.AddTexture(\"t1\");"
                   "r.AddHGESpriteInfo(\"s0\", 1, 0, 0, 8, 8); r.AddHGESpriteInfo(\"bad\", 7, 0, 0, 8, 8);"
                   "r.CreateModule(\"m\"); r.CreateAnimationData(\"a\"); r.CreateSpriteObjectData(\"s\");"
                   "r.AddSpriteIDResource(0, 100); r.AddSpriteIDResource(1, 100); r.AddSpriteIDResource(-1, 100);"
                   "r.AddSpriteIDResource(5, 100);");
  ASSERT_TRUE(store->LoadResources());
  const THolder<IObjectData> sprite = store->GetAnimationData("m.a")->GetObjectData(0);
  EXPECT_EQ(sprite->GetIDResourceKeys()->size(), 4u); // every key is kept
  EXPECT_TRUE(hge.HasLog("sprite 5 not found"));
  const auto* textures = CResourceCache::GetInstance()->GetModuleTextures("m");
  ASSERT_NE(textures, nullptr);
  // Of the four keys, sprite 0 adds texture 1, sprite 1 names a texture that is refused, and -1
  // and 5 lead to no sprite. One texture is left for the module.
  EXPECT_EQ(*textures, (std::unordered_set<int>{1}));
  EXPECT_TRUE(hge.HasLog("Texture 7 not found"));
}

TEST_F(CResourceReaderTest, ASubstitutionCycleIsCutAtLoadWithALineNamingIt) {
  // "a" shows itself; "b" shows "c", which shows "b" again (by name alone, searched in every module); "d" shows
  // "c" and "e", "e" shows nothing.
  const char* kSprite = "r.CreateSpriteObjectData(\"_s\"); r.AddSpriteIDResource(-1, 100);";
  // Run has already opened "a", so the first part, sprite and substitution belong to it; the later
  // animations open their own data.
  const std::string script = std::string("r.AddNamedPart(\"all\", 0, 100, 1);") + kSprite +
                             "r.AddSubstAnimation(\"m\", \"a\");"
                             "r.CreateAnimationData(\"b\"); r.AddNamedPart(\"all\", 0, 100, 1);" + kSprite +
                             "r.AddSubstAnimation(\"m\", \"c\");"
                             "r.CreateAnimationData(\"c\"); r.AddNamedPart(\"all\", 0, 100, 1);" + kSprite +
                             "r.AddSubstAnimation(\"\", \"b\");"
                             "r.CreateAnimationData(\"d\"); r.AddNamedPart(\"all\", 0, 100, 1);" + kSprite +
                             "r.AddSubstAnimation(\"m\", \"c\"); r.AddSubstAnimation(\"m\", \"e\");"
                             "r.CreateAnimationData(\"e\"); r.AddNamedPart(\"all\", 0, 100, 1);";
  ASSERT_TRUE(Run(script));
  // The line gives the path walked and then the link that was cut. The target appears as the
  // script wrote it: with its module here, as a bare "b" in the next line.
  EXPECT_TRUE(hge.HasLog("Substitution cycle m.a -> m.a: \"m.a\" no longer shows \"m.a\""));
  EXPECT_TRUE(hge.HasLog("Substitution cycle m.b -> m.c -> m.b: \"m.c\" no longer shows \"b\""));
  const auto substitutions = [&](const char* name) {
    // od must stay alive while the cast pointer is used, so it is a named variable.
    THolder<IObjectData> od = Data(name)->GetObjectData(0);
    return dynamic_cast<IDrawableObjectData*>(od.Get())->GetSubstitutionCount();
  };
  EXPECT_EQ(substitutions("m.a"), 0);
  // Only the link that closes the loop goes. "b" still shows "c", while "c" loses its way back to
  // "b".
  EXPECT_EQ(substitutions("m.b"), 1);
  EXPECT_EQ(substitutions("m.c"), 0);
  // "d" leads into a former loop but is not on it, so both of its links stay.
  EXPECT_EQ(substitutions("m.d"), 2);
  // Every animation is made to its end: "d" holds "c" and "e".
  for (const char* name : {"m.a", "m.b", "m.c"}) EXPECT_TRUE(Data(name)->CreateAnimation()) << name;
  const CAnimationHandle d = Data("m.d")->CreateAnimation();
  // The substitutions hang on the sprite, which is the first child of "d", so they are looked up
  // there and not on the animation.
  const IAnimation::ParentHandle holder(d->GetDrawable(0));
  ASSERT_TRUE(holder);
  EXPECT_TRUE(holder->FindSubstitution("c"));
  EXPECT_TRUE(holder->FindSubstitution("e"));
  d->Dispose();
}

// The compiler's own message, the summary of the failed build and the final line that start-up is
// impossible must all reach the log, since a bare false would not tell a script writer what to
// mend.
TEST_F(CResourceReaderTest, AScriptThatDoesNotBuildFailsWithItsMessagesAndWritesNoByteCode) {
  EXPECT_FALSE(Run("r.NoSuchMethod();"));
  EXPECT_TRUE(hge.HasLog("ERR : No matching symbol 'NoSuchMethod'"));
  EXPECT_TRUE(hge.HasLog("Can't build the resource description"));
  EXPECT_TRUE(hge.HasLog("the game cannot start"));
  // This looks at the disk: a failed build must leave nothing there that could pass for a compiled
  // script.
  EXPECT_FALSE(std::filesystem::exists(ByteCodePath()));
}

TEST_F(CResourceReaderTest, AScriptThatStopsOrIsMissingFails) {
  // The divisor is a variable, so the script builds and fails only while running. That reaches a
  // different failure than a build error, and its message gives a line.
  EXPECT_FALSE(Run("int zero = 0; int x = 1 / zero;"));
  EXPECT_TRUE(hge.HasLog("The resource description stopped at line"));
  // The file is added directly because ServeSource would wrap the text in a FillResource, and this
  // case needs a script that builds without one.
  hge.AddFile("Animation\\effects.as", "void Other() {}");
  EXPECT_FALSE(store->LoadResources());
  EXPECT_TRUE(hge.HasLog("has no function void FillResource(CResourceReader@)"));
  // With the source gone and no byte code served, there is nothing left to load.
  hge.RemoveFile("Animation\\effects.as");
  EXPECT_FALSE(store->LoadResources());
  EXPECT_TRUE(hge.HasLog("Can't find the resource description Animation\\effects.as"));
}

TEST_F(CResourceReaderTest, AScriptKeepingTheReaderInAGlobalDoesNotKeepItAlive) {
  // The handle in the script global adds a reference to the reader that outlasts the call to
  // FillResource. It has to be given up when the script is torn down, or the reader would never
  // reach a count of zero.
  ServeSource(hge, "@kept = r; r.AddFont(\"normal\");", "CResourceReader@ kept;");
  ASSERT_TRUE(store->LoadResources());
  EXPECT_EQ(store->GetFontCount(), 1); // and the sanitizer build finds no leak
}

// Everything the script put into the store, as text, to compare two loads.
std::string Summary(CResource& store) {
  std::ostringstream out;
  // These kinds are compared by count alone; a changed font or text with the same total would not
  // show in the summary.
  out << store.GetFontCount() << " fonts, " << store.GetSpriteCount() << " sprites, " << store.GetSoundCount()
      << " sounds, " << store.GetTextDescriptionCount() << " texts, "
      << CResourceCache::GetInstance()->GetTextureCount() << " textures\n";
  // The ordered map sorts modules by name, so two equal stores give equal text whatever order they
  // are walked in.
  std::map<std::string, std::vector<std::string>> modules;
  for (const auto& [name, module] : store.GetModules())
    for (const auto& [dataName, data] : *module) {
      std::ostringstream d;
      d << dataName << ": " << data->GetObjectDataCount() << " objects";
      for (int i = 0; i < data->GetObjectDataCount(); ++i)
        if (auto* drawable = dynamic_cast<IDrawableObjectData*>(data->GetObjectData(i).Get()))
          for (const auto& key : *drawable->GetOffsetKeys())
            d << " (" << key.value.x << "," << key.value.y << " " << key.mode << " " << key.duration << ")";
      modules[name].push_back(d.str());
    }
  for (auto& [name, list] : modules) {
    // Data within a module is sorted for the same reason.
    std::sort(list.begin(), list.end());
    out << name << ":";
    for (const auto& d : list) out << " [" << d << "]";
    out << "\n";
  }
  return out.str();
}

// Every loop turn gives different numbers: module "m" + i gets an offset of (i, 2i) in linear mode
// lasting 10 + i. A value lost or swapped between modules therefore changes the summary.
const char* const kScript = "r.AddFont(\"normal\"); r.AddTexture(\"t\"); r.AddHGESpriteInfo(\"s\", 0, 0, 0, 4, 4);"
                            "r.AddSoundInfo(\"boom\"); r.AddTextInfo(\"t\", 0, 1, 2, 17, 0);"
                            "for (int i = 0; i < 3; ++i) { r.CreateModule(\"m\" + i); r.CreateAnimationData(\"a\");"
                            "  r.CreateSpriteObjectData(\"s\"); r.AddSpriteIDResource(0, 10); r.AddOffset(i, 2 * i, 1, 10 + i); }";

// Loads once from source, then again from the saved byte code alone, and compares the two stores
// as text.
TEST_F(CResourceReaderTest, ByteCodeSavedAtStartUpLoadsTheSameStoreWithoutTheSource) {
  ServeSource(hge, kScript);
  ASSERT_TRUE(store->LoadResources());
  const std::string fromSource = Summary(*store.store);
  ASSERT_TRUE(std::filesystem::exists(ByteCodePath()));
  store->Unload();
  // A fresh store makes sure that nothing from the first load can make the second summary match.
  store.store = CResource::GetInstance();

  std::ifstream in(ByteCodePath(), std::ios::binary);
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  const std::string byteCode((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Without the source there is no fallback, so a successful load proves that the byte code was
  // used.
  hge.RemoveFile("Animation\\effects.as");
  hge.AddFile("Animation\\effects.bs", byteCode);
  ASSERT_TRUE(store->LoadResources());
  EXPECT_EQ(Summary(*store.store), fromSource);
  // Guards against two summaries that are equal because both are empty. For i = 2 the offset is
  // (2, 4), the mode 1 and the duration 10 + 2 = 12.
  EXPECT_NE(fromSource.find("m2: [a: 1 objects (2,4 1 12)]"), std::string::npos) << fromSource;
}

TEST_F(CResourceReaderTest, TheCompilerToolWritesByteCodeTheGameLoadsInsteadOfTheSource) {
  const std::string source = hge.dataPath + "script.as", output = hge.dataPath + "out.bs";
  // The stream is a temporary, closed at the end of the statement, so the whole file is on disk
  // before the tool opens it.
  std::ofstream(source) << "void FillResource(CResourceReader@ r) {\n" << kScript << "\n}\n";
  ASSERT_TRUE(CompileResourceScript(source, output));
  std::ifstream in(output, std::ios::binary);
  const std::string byteCode((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(byteCode.empty());
  hge.AddFile("Animation\\effects.bs", byteCode);
  // The source is made to differ from the byte code on purpose: whichever module names turn up
  // tell which of the two was loaded.
  ServeSource(hge, "r.CreateModule(\"from_source\");");
  ASSERT_TRUE(store->LoadResources());
  EXPECT_EQ(store->GetModules().count("from_source"), 0u);
  EXPECT_EQ(store->GetModules().size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(ByteCodePath())); // nothing compiled, nothing saved
}

// Damage to the byte code must not stop the game while the source is there: each bad file is
// reported and the three modules still come from the script.
TEST_F(CResourceReaderTest, DamagedByteCodeFallsBackToTheSource) {
  ServeSource(hge, kScript);
  ASSERT_TRUE(store->LoadResources());
  std::ifstream in(ByteCodePath(), std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string flipped = good;
  // One bit changes in the middle and the length stays the same, so neither the start of the file
  // nor its size gives the damage away.
  flipped[flipped.size() / 2] ^= 0x40;
  for (const std::string& bad : {std::string("garbage that is not byte code"), good.substr(0, good.size() - 3), flipped}) {
    store->Unload();
    store.store = CResource::GetInstance();
    // Without this, the message of the previous round would satisfy the check below.
    hge.logLines.clear();
    hge.AddFile("Animation\\effects.bs", bad);
    ASSERT_TRUE(store->LoadResources());
    EXPECT_TRUE(hge.HasLog("Can't load the byte code Animation\\effects.bs"));
    EXPECT_EQ(store->GetModules().size(), 3u);
  }
}

// Byte code from another build of the script library, or for another pointer size, is refused before the library
// reads it, with the reason in the log, and the source is compiled instead.
TEST_F(CResourceReaderTest, ByteCodeOfAnotherLibraryOrPointerSizeIsRefused) {
  ServeSource(hge, kScript);
  ASSERT_TRUE(store->LoadResources());
  std::ifstream in(ByteCodePath(), std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(good.data());
  const std::uint8_t* inner = nullptr;
  std::size_t size = 0;
  ASSERT_EQ(CBinaryStreamHelp::Unwrap(bytes, good.size(), &inner, &size), CBinaryStreamHelp::UnwrapResult::Ok);
  // Copied out now because inner and size are written again by the Unwrap call in the loop.
  const std::string byteCode(reinterpret_cast<const char*>(inner), size);
  const CBinaryStreamHelp::Stamp here = CBinaryStreamHelp::CurrentStamp();
  // Wrapping the same bytes with the current stamp gives back the saved file exactly, so the files
  // made below differ from a good one in nothing but the stamp.
  EXPECT_EQ(CBinaryStreamHelp::Wrap(byteCode, here), good);
  // One stamp differs only in the library version and the other only in the pointer size, so each
  // check is tested by itself. On a build with 8-byte pointers the second says 4, otherwise 8.
  const CBinaryStreamHelp::Stamp others[] = {{"2.31.2", here.pointerSize}, {here.library, here.pointerSize == 8 ? 4u : 8u}};
  for (const CBinaryStreamHelp::Stamp& other : others) {
    const std::string file = CBinaryStreamHelp::Wrap(byteCode, other);
    // The file is intact, so the answer is OtherBuild and not the result for damaged data; the
    // loader needs the difference to log the right reason.
    EXPECT_EQ(CBinaryStreamHelp::Unwrap(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &inner, &size),
              CBinaryStreamHelp::UnwrapResult::OtherBuild);
    store->Unload();
    store.store = CResource::GetInstance();
    hge.logLines.clear();
    hge.AddFile("Animation\\effects.bs", file);
    ASSERT_TRUE(store->LoadResources());
    EXPECT_TRUE(hge.HasLog("Can't load the byte code Animation\\effects.bs: made by AngelScript " + other.library +
                           " for " + std::to_string(other.pointerSize) + "-byte pointers, not " + here.library +
                           " for " + std::to_string(here.pointerSize) + "; compiling the source instead"))
        << hge.logLines.front();
    // Three modules show that the fallback to the source ran to its end.
    EXPECT_EQ(store->GetModules().size(), 3u);
  }
}

TEST_F(CResourceReaderTest, TheCompilerToolReportsItsFailuresAndWritesNothing) {
  const std::string good = hge.dataPath + "good.as", bad = hge.dataPath + "bad.as", out = hge.dataPath + "out.bs";
  // This script is valid, so in the second case the destination folder is the only thing that can
  // fail.
  std::ofstream(good) << "void FillResource(CResourceReader@ r) {}\n";
  std::ofstream(bad) << "void FillResource(CResourceReader@ r) { r.Nope(); }\n";
  struct Case {
    std::string source, destination, stdout;
  };
  // File errors are printed to standard output, while errors in the script go to the engine's log.
  // That is why the third case expects no output here and is checked through the log at the end.
  const Case cases[] = {
      {hge.dataPath + "missing.as", out, "ERROR can't open source file " + hge.dataPath + "missing.as for read \n"},
      {good, hge.dataPath + "no/such/folder/out.bs",
       "ERROR can't open destination file " + hge.dataPath + "no/such/folder/out.bs for write \n"},
      {bad, out, ""},
  };
  for (const auto& c : cases) {
    // Capturing starts anew for each case, so the text of one failure cannot leak into the next
    // comparison.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(CompileResourceScript(c.source, c.destination));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.stdout);
    // The first and third cases name this file as their destination, and a failure must not leave
    // even an empty one behind.
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  EXPECT_TRUE(hge.HasLog("No matching symbol 'Nope'"));
}

} // namespace
