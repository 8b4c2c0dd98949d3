// The word scroll: its interfaces, letters drawn bright or dim, letter centres, centring and visibility.
#include "game/app/hud/CSvitok.h"

#include "core/object/TSmartIPtr.h"
#include "tests/engine/support/ResourceScript.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

namespace {

// Writes the high byte first and keeps only the low 16 bits: 300 goes out as the bytes 1 and 44.
void Put16(std::string& out, int v) {
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
  out.push_back(static_cast<char>(v & 0xFF));
}

// A font whose letters A, B, E, H, L, O advance by 10, 8, 6, 7, 5 and 9 pixels; lines 20 high.
std::string Font() {
  const int advances[][2] = {{'A', 10}, {'B', 8}, {'E', 6}, {'H', 7}, {'L', 5}, {'O', 9}};
  // The hex escape ends at "H" because that is no hex digit; a letter from A to F straight after
  // it would be read as part of the number.
  std::string out("\x07HGEFN10");
  for (int v : {0, 16, 20, 0, 1, 6}) Put16(out, v);
  // Nine 16-bit values, so 18 bytes a letter, with the advance written twice.
  for (const auto& [unit, advance] : advances)
    for (int v : {unit, 0, 0, advance, 12, 0, 0, advance, 12}) Put16(out, v);
  return out;
}

class Svitok : public ::testing::Test {
protected:
  void SetUp() override {
    // Both fonts get the same metrics, so a letter is equally wide bright or dim. Their files are
    // in place before the resources load.
    for (const char* id : {"0", "1"}) {
      hge.AddTexture(std::string("Font\\") + id + "\\" + id + "_000.png", 64, 64);
      hge.AddFile(std::string("Font\\") + id + ".fnt", Font());
    }
    ResourceScript::ServeSource(hge, "r.AddFont(\"normal\"); r.AddFont(\"dark\"); r.AddSoundInfo(\"take_letter\");");
    ASSERT_TRUE(store->LoadResources());
    hge.allStreamsExist = true;
  }
  // The opacity of each letter drawn, in order.
  std::vector<unsigned> Alphas() const {
    std::vector<unsigned> out;
    // The top byte of a vertex colour is its alpha; the first corner stands for the whole letter.
    for (const auto& call : hge.drawCalls) out.push_back(call.quad.v[0].col >> 24);
    return out;
  }
  FakeHGE hge;
  // Declared after the engine, so it is destroyed before it.
  ResourceScript::Store store;
};

} // namespace

TEST_F(Svitok, AnswersItsThreeInterfacesAndNoOther) {
  KW::THolder<KW::IDrawable> drawable = CSvitok::Create();
  ASSERT_TRUE(drawable);
  KW::TSmartIPtr<ISvitok, KW::IID_ISvitok> scroll(drawable.Get());
  KW::TSmartIPtr<KW::IBase, KW::IID_IBase> base(drawable.Get());
  KW::TSmartIPtr<KW::IAnimation, KW::IID_IAnimation> none(drawable.Get());
  EXPECT_TRUE(scroll);
  EXPECT_TRUE(base);
  EXPECT_FALSE(none);
  EXPECT_EQ(drawable->GetLayer(), 20000);
}

TEST_F(Svitok, AFreshScrollShowsHelloDimUntilItsLettersAreTaken) {
  KW::THolder<CSvitok> scroll(new CSvitok);
  scroll->Render();
  // Round brackets make five elements of 127, one per letter of the word; braces would make a list
  // of two numbers.
  EXPECT_EQ(Alphas(), (std::vector<unsigned>(5, 127)));
  EXPECT_FLOAT_EQ(hge.drawCalls[0].quad.v[0].x, 56.f);
  EXPECT_FLOAT_EQ(hge.drawCalls[1].quad.v[0].x, 63.f); // after H's 7 pixels

  scroll->SetWord(L"AB");
  // Indices start at 0, so this lights B and leaves A dim.
  scroll->TakeLetter(1, true);
  scroll->TakeLetter(7, false); // past the word: nothing
  // Draw calls pile up across renders; without this the first five letters would be counted too.
  hge.drawCalls.clear();
  scroll->Render();
  EXPECT_EQ(Alphas(), (std::vector<unsigned>{127, 255}));

  scroll->SetVisible(false);
  hge.drawCalls.clear();
  scroll->Render();
  EXPECT_TRUE(hge.drawCalls.empty());
}

TEST_F(Svitok, LetterCentresAndCentringUseTheBrightFontsWidths) {
  KW::THolder<CSvitok> scroll(new CSvitok);
  scroll->SetWord(L"AB");
  EXPECT_FLOAT_EQ(scroll->GetLetterCenter(0).x, 56.f + 5.f);
  // Past A's full 10 pixels, then half of B's 8: 70.
  EXPECT_FLOAT_EQ(scroll->GetLetterCenter(1).x, 56.f + 10.f + 4.f);
  // An index past the word gives the last letter's centre.
  EXPECT_FLOAT_EQ(scroll->GetLetterCenter(5).x, 56.f + 10.f + 4.f);
  EXPECT_FLOAT_EQ(scroll->GetLetterCenter(0).y, 308.f);
  scroll->SetCenter({400.f, 100.f});
  EXPECT_FLOAT_EQ(scroll->GetTopLeft().x, 391.f);
  EXPECT_FLOAT_EQ(scroll->GetTopLeft().y, 90.f);
}
