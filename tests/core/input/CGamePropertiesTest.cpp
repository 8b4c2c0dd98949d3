// The game-variable store: integers as decimal text, absent names, one process-wide instance.
#include "core/input/CGameProperties.h"

#include <gtest/gtest.h>

TEST(CGameProperties, AbsentNamesReadAsZeroOrEmptyAndAreNotInserted) {
  KW::CGameProperties props;
  EXPECT_EQ(props.GetInt("NeverSet"), 0);
  EXPECT_EQ(props.GetString("NeverSet"), L"");
  // Both reads above ran first, so this would fail if a lookup inserted a default entry for the
  // missing name.
  EXPECT_FALSE(props.Has("NeverSet"));
  EXPECT_EQ(props.width, 640);
  EXPECT_EQ(props.height, 480);
}

TEST(CGameProperties, IntegersAreStoredAsTheirDigits) {
  KW::CGameProperties props;
  props.SetInt("SoundVolume", -7);
  EXPECT_EQ(props.GetString("SoundVolume"), L"-7");
  EXPECT_EQ(props.GetInt("SoundVolume"), -7);

  struct Case {
    const wchar_t* text;
    int value;
  };
  // Parsing skips leading spaces, accepts a sign and stops at the first character that is not a
  // digit, so "-3x" gives -3 and "abc" gives 0. Values too large for an int clamp to its limits.
  for (const Case& c : {Case{L"42", 42}, Case{L"  +12", 12}, Case{L"-3x", -3}, Case{L"7 8", 7}, Case{L"abc", 0},
                        Case{L"", 0}, Case{L"99999999999", 2147483647}, Case{L"-99999999999", -2147483647 - 1}}) {
    // Writing through the index operator stores arbitrary text, which SetInt could not produce.
    props["LevelNumber"] = c.text;
    EXPECT_EQ(props.GetInt("LevelNumber"), c.value) << "text \"" << testing::PrintToString(std::wstring(c.text));
  }
}

TEST(CGameProperties, OneInstanceForTheProcess) {
  KW::THolder<KW::CGameProperties> a = KW::GetGameProperties();
  EXPECT_EQ(a.Get(), KW::GetGameProperties());
  // The instance is shared by the process, so the test compares against a starting count and
  // assumes no absolute number.
  const int before = a->GetRefCount();
  {
    auto b = KW::GetGameProperties();
    EXPECT_EQ(a->GetRefCount(), before + 1);
  }
  EXPECT_EQ(a->GetRefCount(), before);
}
