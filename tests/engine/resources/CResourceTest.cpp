// The resource store's lookups: animation data by "module.name", fonts, sprites, sounds and text layouts, with
// the log line of every miss.
#include "engine/resources/CResource.h"

#include "engine/text/CTextDescription.h"
#include "tests/engine/support/ResourceScript.h"

#include <gtest/gtest.h>

namespace {

using namespace KW;
using namespace KW::HGENS;

// Ids follow the order of declaration from 0: font "dark" is 1, sprite "lost" is 1, sound "click"
// is 1. The tests below use a name and its id for the same resource.
class CResourceTest : public ::testing::Test {
protected:
  void SetUp() override {
    // New animation data goes into the module created last, so "b.c" exists twice: once in
    // "main_menu" and once in "a". Sprite "lost" names texture 9 while just texture 0 is declared.
    ResourceScript::ServeSource(hge, "r.AddFont(\"normal\"); r.AddFont(\"dark\");"
                                     "r.AddTexture(\"t0\"); r.AddHGESpriteInfo(\"logo\", 0, 2, 3, 40, 20);"
                                     "r.AddHGESpriteInfo(\"lost\", 9, 0, 0, 1, 1);"
                                     "r.AddSoundInfo(\"boom\"); r.AddSoundInfo(\"click\");"
                                     "r.AddTextInfo(\"title\", 1, 0, 0, 33, 0);"
                                     "r.CreateModule(\"main_menu\"); r.CreateAnimationData(\"confirm_screen\");"
                                     "r.CreateAnimationData(\"b.c\");"
                                     "r.CreateModule(\"a\"); r.CreateAnimationData(\"b.c\");");
    // A fatal failure in SetUp keeps the test body from running on a store that did not load.
    ASSERT_TRUE(store->LoadResources());
    // Several tests compare the whole log, so lines written while loading must not remain in it.
    hge.logLines.clear();
  }
  // Declared before the store, so it is built first and destroyed last: the store can still reach
  // the engine while it is torn down.
  FakeHGE hge;
  ResourceScript::Store store;
};

TEST_F(CResourceTest, AnimationDataByModuleAndName) {
  struct Case {
    const char* query;
    bool found;
    const char* log; // the one line a miss writes
  };
  const Case cases[] = {
      {"main_menu.confirm_screen", true, nullptr},
      {"confirm_screen", true, nullptr},   // no module: every module is searched
      {".confirm_screen", true, nullptr},  // an empty module part too
      {"a.b.c", true, nullptr},            // split at the first point
      {"menu.confirm_screen", false, "Module \"menu\" not found"},
      {"main_menu.absent", false, "AnimatioData \"absent\" not found"},
      {"absent", false, "AnimatioData \"absent\" not found"},
  };
  for (const auto& c : cases) {
    // The log outlives a row, and each row compares it whole, so an earlier miss would spoil the
    // next comparison.
    hge.logLines.clear();
    EXPECT_EQ(bool(store->GetAnimationData(c.query)), c.found) << c.query;
    if (c.log) EXPECT_EQ(hge.logLines, std::vector<std::string>{c.log}) << c.query;
    else EXPECT_TRUE(hge.logLines.empty()) << c.query;
  }
  // With the module given apart, the name is not split, so its own point does no harm.
  EXPECT_STREQ(store->GetAnimationData("a", "b.c")->GetName(), "b.c");
  EXPECT_NE(store->GetAnimationData("a.b.c"), store->GetAnimationData("main_menu", "b.c"));
}

TEST_F(CResourceTest, FontsLoadOnceAndMissesAreNeverCached) {
  EXPECT_FALSE(store->GetFont("normal")); // no font file yet
  EXPECT_FALSE(store->GetFont(0));
  // "normal" resolves to id 0, so both calls above log the same line. The count of two shows that
  // the second call tried again instead of remembering the failure.
  EXPECT_EQ(hge.CountLog("Can't find font 0"), 2);
  EXPECT_FALSE(store->GetFont("bold"));
  EXPECT_TRUE(hge.HasLog("Can't find font bold"));
  EXPECT_FALSE(store->GetFont(1 << 30)); // undeclared: not looked for
  EXPECT_TRUE(hge.HasLog("Can't find font 1073741824"));
  EXPECT_FALSE(store->GetFont(-1));

  // The length is 8 because the escape is one byte, ended by the "H", which is no hex digit, and
  // seven characters follow it.
  std::string file("\x07HGEFN10", 8);
  file += std::string(12, '\0'); // metrics, no pages, no glyphs
  hge.AddFile("Font\\1.fnt", file);
  const THolder<IFont> dark = store->GetFont("dark");
  ASSERT_TRUE(dark);
  EXPECT_EQ(store->GetFont(1), dark);
  // The lookup by name loaded the file. The one by id returned the same object without a second
  // load.
  EXPECT_EQ(hge.CountLog("Font\\1.fnt"), 1);
}

TEST_F(CResourceTest, SpritesAreNewEachTimeOnTheirSharedTexture) {
  // The texture is loaded on demand by the first sprite that needs it, so the file must be there
  // before the lookups.
  hge.AddTexture("Texture\\0.png", 64, 64);
  const THolder<IImage> a = store->GetSprite("logo");
  const THolder<IImage> b = store->GetSprite(0);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  // The size is the declared 40 x 20 rectangle, not the 64 x 64 texture.
  EXPECT_FLOAT_EQ(a->GetWidth(), 40.f);
  EXPECT_FLOAT_EQ(a->GetHeight(), 20.f);
  EXPECT_EQ(a->GetSprite()->GetTexture(), b->GetSprite()->GetTexture());
  // Without this check the equality above would also hold for two sprites that both failed to get
  // a texture.
  EXPECT_NE(a->GetSprite()->GetTexture(), 0u);
  EXPECT_EQ(hge.CountLog("Texture 0 now loading"), 1);

  EXPECT_FALSE(store->GetSprite("nobody"));
  EXPECT_TRUE(hge.HasLog("Sprite \"nobody\" not found"));
  // The declared sprites are 0 and 1, so 2 is the first id past the end.
  EXPECT_FALSE(store->GetSprite(2));
  EXPECT_TRUE(hge.HasLog("Sprite 2 not found"));
  EXPECT_FALSE(store->GetSprite(-1));
  const THolder<IImage> lost = store->GetSprite("lost"); // its texture id is not declared: drawn from nothing
  ASSERT_TRUE(lost);
  // A missing texture does not make the sprite null: a caller gets a usable image whose texture
  // handle is 0.
  EXPECT_EQ(lost->GetSprite()->GetTexture(), 0u);
  EXPECT_TRUE(hge.HasLog("Texture 9 not found"));
}

TEST_F(CResourceTest, SoundsByFileNameThenByDeclaredIdAndUnknownNamesPlayNothing) {
  hge.AddFile("Sound\\boom.ogg", "ogg");
  hge.AddFile("Sound\\1", "ogg");
  hge.AddFile("Sound\\2", "ogg"); // would follow the declared sounds
  EXPECT_EQ(hge.streams.at(store->GetSound("boom")->GetHandle()).name, "Sound\\boom.ogg");
  // There is no Sound\click.ogg, so the lookup falls back to the declared id, 1, and opens the
  // file of that number.
  EXPECT_EQ(hge.streams.at(store->GetSound("click")->GetHandle()).name, "Sound\\1");
  EXPECT_EQ(store->GetSound("unknown")->GetHandle(), 0u);
  // The whole log is compared, so the fallback taken for "click" is shown to be silent.
  EXPECT_EQ(hge.logLines, std::vector<std::string>{"[W] SOUND Sound\\unknown.ogg NOT FOUND"});
  EXPECT_EQ(store->GetSound(2)->GetHandle(), 0u); // not declared
  // An id does not lead back to the name: "boom" opens by name above, but id 0 looks for Sound\0,
  // which does not exist.
  EXPECT_EQ(store->GetSound(0)->GetHandle(), 0u);
  EXPECT_TRUE(hge.HasLog("[W] SOUND Sound\\0 NOT FOUND"));
  hge.logLines.clear();
  EXPECT_EQ(store->GetSound(-1)->GetHandle(), 0u);
  EXPECT_TRUE(hge.logLines.empty());
}

TEST_F(CResourceTest, TextLayoutsByIdAndTheirAlignmentFlags) {
  const THolder<ITextDescrition> title = store->GetTextDescription(0);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->GetName(), "title");
  EXPECT_EQ(title->GetFontId(), 1);
  // The declared alignment 33 is split into its parts: 33 = 32 + 1, with 1 for the horizontal and
  // 32 for the vertical.
  EXPECT_EQ(title->GetHorizontalAlign(), 1);
  EXPECT_EQ(title->GetVerticalAlign(), 32);
  EXPECT_FALSE(store->GetTextDescription(1));
  EXPECT_FALSE(store->GetTextDescription(-1));
}

TEST_F(CResourceTest, UnloadEmptiesTheStoreAndTheCache) {
  EXPECT_EQ(GetAnimationDataSource(), store.store.Get());
  store->Unload();
  EXPECT_TRUE(hge.HasLog("-------------------------------Texture--------------------------"));
  EXPECT_EQ(GetAnimationDataSource(), nullptr);
  EXPECT_EQ(CResourceCache::GetInstance()->GetTextureCount(), 0);
  // The fixture still holds the unloaded store here, so the new instance cannot have taken over
  // its address.
  EXPECT_NE(CResource::GetInstance(), store.store);
  // From here to the end of the test the fixture holds the current instance instead of the
  // unloaded one.
  store.store = CResource::GetInstance();
}

} // namespace
