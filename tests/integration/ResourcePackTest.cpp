// The built pack end to end on the real engine: the byte code, the fonts, the logo texture and the text table;
// every texture and font page it describes loads, and it carries nothing of the tests.
#include "tests/integration/SdlTestEngine.h"

#include "engine/pictures/CResourceCache.h"
#include "engine/resources/CResource.h"
#include "engine/text/CFont.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace KW;
using namespace KW::HGENS;

class ResourcePackTest : public SdlTestEngine {
protected:
  // The engine started with the built pack attached, and the store filled from it.
  void LoadPack() {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(engine->Resource_AttachPack((game + "/resource.dat").c_str()));
    ASSERT_TRUE(store->LoadResources());
  }

  const std::string game = std::getenv("TARNOVIA_GAME_DIR");
  THolder<CResource> store = CResource::GetInstance();
};

TEST_F(ResourcePackTest, StartUpLoadsThePackFromItsByteCode) {
  LoadPack();
  // Loaded from "Animation\effects.bs": nothing was compiled, so nothing was saved beside the game.
  EXPECT_FALSE(std::filesystem::exists(game + "/Animation/effects.bs"));

  const THolder<IAnimationData> logo = store->GetAnimationData("common.logo");
  ASSERT_TRUE(logo);
  EXPECT_TRUE(logo->FindNamedPart("all"));
  EXPECT_EQ(logo->GetObjectDataCount(), 2);

  for (const char* name : {"normal", "dark"}) {
    const THolder<IFont> font = store->GetFont(name);
    ASSERT_TRUE(font) << name;
    const tagChar* glyph = static_cast<CFont*>(font.Get())->GetGlyph(L'A');
    ASSERT_NE(glyph, nullptr) << name;
    EXPECT_NE(glyph->sprite->GetTexture(), 0u) << name;
    EXPECT_GT(font->GetWidth(L"Tarnovia"), 40.f) << name;
  }

  const THolder<IImage> image = store->GetSprite("logo");
  ASSERT_TRUE(image);
  EXPECT_FLOAT_EQ(image->GetWidth(), 256.f);
  EXPECT_NE(image->GetSprite()->GetTexture(), 0u);
  EXPECT_STREQ(store->GetText("game_title"), L"Tarnovia");
  EXPECT_FLOAT_EQ(CResourceCache::GetInstance()->GetProgress(), 1.f);
  store->Unload();
}

TEST_F(ResourcePackTest, EveryTextureAndFontPageThePackDescribesLoadsAndNoTestPageShips) {
  LoadPack();
  THolder<CResourceCache> cache = CResourceCache::GetInstance();
  ASSERT_GT(cache->GetTextureCount(), 0);
  for (int id = 0; id < cache->GetTextureCount(); ++id)
    EXPECT_NE(cache->GetTexture(id), 0u) << "texture " << id << " \"" << cache->GetTextureObject(id)->GetName() << "\"";
  ASSERT_GT(store->GetFontCount(), 0);
  for (int id = 0; id < store->GetFontCount(); ++id) {
    const THolder<IFont> font = store->GetFont(id);
    ASSERT_TRUE(font) << "font " << id;
    int glyphs = 0;
    for (wchar_t c = 0x20; c < 0x7F; ++c)
      if (const tagChar* glyph = static_cast<CFont*>(font.Get())->GetGlyph(c)) {
        ++glyphs;
        EXPECT_NE(glyph->sprite->GetTexture(), 0u) << "font " << id << " glyph " << static_cast<char>(c);
      }
    EXPECT_GT(glyphs, 0) << "font " << id;
  }
  // The screen tests' pages come from their own pack.
  EXPECT_EQ(store->GetModules().count("test"), 0u);
  std::ifstream logFile(engine->System_GetState(HGE_DATAPATH) + "tarnovia.log");
  const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  EXPECT_EQ(log.find("Substitution cycle"), std::string::npos) << log;
  store->Unload();
}

} // namespace
