// The edit control: typing through the manager's character event, the pattern, caret keys and focus.
#include "engine/gui/CEditControl.h"
#include "engine/screens/CGameManager.h"
#include "tests/engine/support/ControlRecorder.h"
#include "tests/engine/support/FakeScreen.h"

#include <gtest/gtest.h>

using namespace KW::HGENS;
using KW::THolder;

namespace {

// Drives one edit control on a fake screen, where a fake look supplies its size, text and caret.
// Characters reach it through the manager's character event, while keys are set on the fake engine
// and read during a 20 ms step. Results come back from the control itself and from the text and
// caret of the look. Releasing the edit and screen has to come before the manager is shut down,
// since the edit subscribes to the manager's event.
class Edit : public ::testing::Test {
protected:
  void SetUp() override {
    fake::SetMouse(hge, 0, 0);
    font->widths[L'x'] = 0.f; // a glyph the font lacks: lower case typed as upper case
    font->widths[L'X'] = 0.f;
    font->widths[L'q'] = 0.f;
    font->widths[L'W'] = 30.f;
    look = screen->root->AddElement("_item_name");
    look->rect = KW::CRect{100, 10, 200, 30}; // room for 99 pixels
    look->AddText("_text", THolder<KW::IFont>(font.Get()));
    caret = look->AddElement("_item_cursor");
    // The fractions make truncation visible: the caret's start reads back as 104, 12, not 105, 12.
    caret->x = 104.7f;
    caret->y = 12.2f;
    edit = screen->CreateEdit("name", -1);
  }
  void TearDown() override {
    edit.Reset();
    screen.Reset();
    CGameManager::GetInstance()->Shutdown(); // leaves no manager behind for later tests
  }
  void Type(const std::wstring& text) {
    for (wchar_t c : text) CGameManager::GetInstance()->FireChar(c);
  }
  // The key is down for a single step and cleared afterwards, so one call stands for one key
  // press.
  void Key(int key) {
    hge.SetKey(key);
    fake::Step(*edit, 20);
    hge.SetKey(0);
  }
  std::wstring Shown() { return *look->Text("_text"); }

  FakeHGE hge;
  THolder<fake::Font> font{new fake::Font};
  THolder<fake::Screen> screen{new fake::Screen};
  fake::Animation* look = nullptr;
  fake::Animation* caret = nullptr;
  THolder<CEditControl> edit;
};

TEST_F(Edit, ANewEditHasTheFocusAVisibleCaretAtTheStartAndShowsASpace) {
  EXPECT_TRUE(edit->IsFocused());
  EXPECT_STREQ(edit->GetText(), L"");
  EXPECT_EQ(Shown(), L" ");
  EXPECT_TRUE(caret->drawablesShown);
  EXPECT_EQ(edit->GetCaretPosition(), (KW::TPoint<int>{104, 12}));
  EXPECT_EQ(look->LastPlayed(), "_up");
}

TEST_F(Edit, ThePatternAndTheMaximumLengthFilterTyping) {
  edit->pattern = L"#";
  // Of "1a23", the pattern refuses "a" and the limit of two refuses "3", which leaves "12".
  edit->SetMaxLength(2);
  Type(L"1a23");
  EXPECT_STREQ(edit->GetText(), L"12");
  EXPECT_EQ(Shown(), L"12");
  // Two characters of 10 pixels each move the caret from 104 to 124.
  EXPECT_EQ(edit->GetCaretPosition().x, 124);
}

TEST_F(Edit, PatternsOfLettersAndOfListedCharacters) {
  struct Case {
    const wchar_t* pattern;
    const wchar_t* typed;
    const wchar_t* kept;
  };
  // The digit is refused under "$#" as well, so the two signs together do not admit both letters
  // and digits. "ab" admits just the listed characters, and an empty pattern lets all the typed
  // ones through.
  for (const Case& c : {Case{L"$", L"a1B-", L"aB"}, Case{L"$#", L"a1B", L"aB"}, Case{L"ab", L"abcab", L"abab"},
                        Case{L"", L"a-1", L"a-1"}}) {
    edit->SetText(L"");
    edit->pattern = c.pattern;
    Type(c.typed);
    EXPECT_STREQ(edit->GetText(), c.kept) << "pattern " << testing::PrintToString(std::wstring(c.pattern));
  }
}

TEST_F(Edit, ACharacterTheFontLacksIsTriedUpperCaseThenRefused) {
  // "a" has a glyph, "q" has none but "Q" does, and "x" is missing in both cases, so it is
  // dropped.
  Type(L"aqx");
  EXPECT_STREQ(edit->GetText(), L"aQ");
}

TEST_F(Edit, TextNeverGrowsWiderThanTheControl) {
  Type(L"abcdefghijk"); // ten characters are 100 pixels, one too many
  EXPECT_STREQ(edit->GetText(), L"abcdefghi");
  // Seven letters take 70 pixels and W would make 100, so it is skipped; "h" and "i" bring the
  // width to 90, and "j" would reach 100 again.
  edit->SetText(L"abcdefgWhij"); // the wide W is skipped, later narrow ones still fit
  EXPECT_STREQ(edit->GetText(), L"abcdefghi");
  edit->SetText(L"WWWab");
  EXPECT_STREQ(edit->GetText(), L"WWW"); // 90 pixels and 10 more would touch the edge
}

TEST_F(Edit, CaretKeysMoveAndEraseAndTypingInsertsAtTheCaret) {
  Type(L"abc");
  EXPECT_EQ(edit->GetCaretIndex(), 3);
  Key(HGEK_LEFT);
  Key(HGEK_LEFT);
  EXPECT_EQ(edit->GetCaretIndex(), 1);
  Type(L"X"); // the font lacks X: refused
  Type(L"z");
  // The refused X left the caret at 1, so "z" goes in between "a" and "b" and the caret moves on
  // to 2.
  EXPECT_STREQ(edit->GetText(), L"azbc");
  EXPECT_EQ(edit->GetCaretIndex(), 2);
  EXPECT_EQ(caret->x, 124.f);
  // Delete takes the "b" after the caret and leaves the index alone; Backspace then takes the "z"
  // before it and moves the index back to 1.
  Key(HGEK_DELETE);
  EXPECT_STREQ(edit->GetText(), L"azc");
  EXPECT_EQ(edit->GetCaretIndex(), 2);
  Key(HGEK_BACKSPACE);
  EXPECT_STREQ(edit->GetText(), L"ac");
  EXPECT_EQ(edit->GetCaretIndex(), 1);
  Key(HGEK_HOME);
  Key(HGEK_BACKSPACE); // nothing before the caret
  EXPECT_STREQ(edit->GetText(), L"ac");
  Key(HGEK_END);
  EXPECT_EQ(edit->GetCaretIndex(), 2);
  Key(HGEK_DELETE); // nothing after the caret
  Key(HGEK_RIGHT);
  EXPECT_STREQ(edit->GetText(), L"ac");
  EXPECT_EQ(edit->GetCaretIndex(), 2);
  EXPECT_EQ(caret->x, 124.f);
}

TEST_F(Edit, APressElsewhereTakesTheFocusAndAClickGivesItBackAtTheStart) {
  fake::AddControlLook(*screen->root, "ok", KW::CRect{300, 10, 340, 30});
  screen->CreateButton("ok");
  Type(L"ab");
  fake::SetMouse(hge, 310, 20, true);
  screen->Process(20);
  EXPECT_FALSE(edit->IsFocused());
  EXPECT_FALSE(caret->drawablesShown);
  Type(L"c");
  // Without the focus neither the typed "c" nor this key may change the text.
  hge.SetKey(HGEK_BACKSPACE);
  screen->Process(20);
  EXPECT_STREQ(edit->GetText(), L"ab");
  // The button was still held from the press on "ok", so it is released over the edit first; then
  // comes a full press and release.
  for (bool left : {false, true, false}) {
    fake::SetMouse(hge, 150, 20, left);
    screen->Process(20);
  }
  EXPECT_TRUE(edit->IsFocused());
  EXPECT_EQ(edit->GetCaretIndex(), 0);
  EXPECT_TRUE(caret->drawablesShown);
  Type(L"c");
  EXPECT_STREQ(edit->GetText(), L"cab");
}

TEST_F(Edit, KeepFocusIgnoresPressesElsewhereButDisablingStillTakesIt) {
  edit->keepFocus = true;
  fake::SetMouse(hge, 500, 500, true);
  fake::Step(*edit, 20);
  EXPECT_TRUE(edit->IsFocused());
  edit->SetEnabled(false);
  EXPECT_FALSE(edit->IsFocused());
  EXPECT_EQ(look->LastPlayed(), "_disabled");
}

TEST_F(Edit, TextChangedFiresOnEveryChange) {
  int changes = 0;
  struct Counter {
    int* n;
    void On(ControlHolder) { ++*n; }
  } counter{&changes};
  edit->textChangedEvent += KW::CreateDelegate(&counter, &Counter::On);
  Type(L"ab");
  Key(HGEK_BACKSPACE);
  edit->SetText(L"x");
  // Two typed characters, one Backspace and one SetText make four.
  EXPECT_EQ(changes, 4);
}

TEST_F(Edit, UnloadOrDestructionLeavesNoSubscriberInTheCharacterEvent) {
  KW::CharEvent& chars = CGameManager::GetInstance()->GetCharEvent();
  EXPECT_EQ(chars.Size(), 1u);
  edit->Unload();
  EXPECT_TRUE(chars.Empty());
  EXPECT_TRUE(caret->cleared);
  auto second = screen->CreateEdit("name", -1);
  EXPECT_EQ(chars.Size(), 1u);
  // The screen's list also holds controls, so it is emptied before the two handles are released;
  // otherwise destruction would not be what is tested.
  screen->controls.clear();
  second.Reset();
  edit.Reset();
  EXPECT_TRUE(chars.Empty());
  Type(L"a"); // nothing left to reach
}

TEST_F(Edit, WithoutCaretOrFontTheEditStillWorksAsFarAsItCan) {
  auto bare = THolder<fake::Screen>(new fake::Screen);
  fake::Animation* noCaret = bare->root->AddElement("_item_e");
  noCaret->rect = KW::CRect{0, 0, 100, 20};
  noCaret->AddText("_text", THolder<KW::IFont>(font.Get()));
  // The fixture's edit gives up its subscription here, so the characters typed below go to the
  // bare screen's edit.
  edit->Unload();
  auto e = bare->CreateEdit("e", -1);
  Type(L"ab");
  Key(HGEK_LEFT);
  EXPECT_STREQ(e->GetText(), L"ab");
  e->Unload();
  // No element "_item_missing" exists, so there is no font to measure with and typed characters
  // are not taken.
  auto noLook = bare->CreateEdit("missing", -1);
  Type(L"ab");
  EXPECT_STREQ(noLook->GetText(), L"");
  noLook->Unload();
}

} // namespace
