// The sound child: action keys play, pause and resume, loop, stop; sound-id keys change the sound.
#include "engine/scene/CSoundObject.h"

#include "tests/engine/support/SceneScript.h"

#include <gtest/gtest.h>

namespace {

using Kind = FakeHGE::SoundKind;

// Sound 0 with action keys given as "action, duration" pairs.
std::string SoundScript(const std::string& actions, const std::string& ids = "r.AddSndIDResource(0, 2000);") {
  return "r.AddSoundInfo(\"click\"); r.AddSoundInfo(\"boom\");"
         "r.CreateModule(\"snd\"); r.CreateAnimationData(\"a\"); r.AddNamedPart(\"all\", 0, 2000, 1);"
         "r.CreateSoundObjectData(\"_snd\");" + ids + actions;
}

TEST(CSoundObject, PlayPausePlayResumesInsteadOfRestarting) {
  FakeHGE hge;
  hge.AddFile("Sound\\0", std::string("ogg"));
  SceneScript::Stage stage(hge, SoundScript("r.AddActionSound(1, 100); r.AddActionSound(3, 100);"
                                            "r.AddActionSound(1, 100); r.AddActionSound(5, 100);"));
  ASSERT_TRUE(stage.Play("snd.a"));
  stage.Advance(60);
  ASSERT_EQ(hge.CountSound(Kind::Play), 1);
  EXPECT_EQ(hge.Plays()[0].volume, 100);
  EXPECT_FALSE(hge.Plays()[0].loop);
  const HCHANNEL channel = hge.Plays()[0].channel;
  stage.Advance(100);
  EXPECT_TRUE(hge.channels[channel].paused);
  stage.Advance(100);
  EXPECT_FALSE(hge.channels[channel].paused);
  EXPECT_EQ(hge.CountSound(Kind::Play), 1); // resumed, not restarted
  stage.Advance(100); // action 5 does nothing
  EXPECT_FALSE(hge.channels[channel].stopped);
  EXPECT_FALSE(hge.channels[channel].paused);
}

TEST(CSoundObject, ALoopRestartsWheneverItEndsUntilStopped) {
  FakeHGE hge;
  hge.AddFile("Sound\\0", std::string("ogg"));
  hge.AddFile("Sound\\1", std::string("ogg"));
  SceneScript::Stage stage(hge, SoundScript("r.AddActionSound(2, 300); r.AddActionSound(4, 300);",
                                            "r.AddSndIDResource(0, 500); r.AddSndIDResource(1, 500);"));
  ASSERT_TRUE(stage.Play("snd.a"));
  stage.Advance(40);
  ASSERT_EQ(hge.CountSound(Kind::Play), 1);
  hge.FinishChannel(hge.Plays()[0].channel);
  stage.Advance(20);
  EXPECT_EQ(hge.CountSound(Kind::Play), 2);
  stage.Advance(300); // action 4 stops it
  EXPECT_TRUE(hge.channels[hge.Plays()[1].channel].stopped);
  EXPECT_EQ(hge.CountSound(Kind::Play), 2);
  stage.Advance(200); // the sound id changes at 500 ms: the new sound is loaded, nothing plays
  EXPECT_EQ(hge.CountSound(Kind::Load, "Sound\\1"), 1);
  EXPECT_EQ(hge.CountSound(Kind::Play), 2);
}

} // namespace
