// A sound frees its engine stream with its last reference, and a missing file gives a sound without one.
#include "engine/resources/CSnd.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

namespace {

using KW::HGENS::CSnd;

TEST(CSnd, OpensAStreamAndFreesItWithTheLastReference) {
  FakeHGE hge;
  hge.AddFile("Sound\\click.ogg", std::string("ogg"));
  {
    KW::THolder<KW::ISnd> sound = CSnd::Open("Sound\\click.ogg");
    ASSERT_NE(sound->GetHandle(), 0u);
    KW::THolder<KW::ISnd> copy = sound;
    sound.Reset();
    EXPECT_EQ(hge.CountSound(FakeHGE::SoundKind::Free), 0);
  }
  EXPECT_EQ(hge.CountSound(FakeHGE::SoundKind::Free), 1);
  EXPECT_TRUE(hge.streams.empty());

  EXPECT_EQ(CSnd::Open("Sound\\missing.ogg")->GetHandle(), 0u);
  EXPECT_EQ(hge.CountSound(FakeHGE::SoundKind::Free), 1); // nothing to free for a missing stream
}

} // namespace
