// The stage and statistic screens over a board: the stage's title and its "ok", the statistic screen's items,
// gems of the stage, the score counting up item by item, and "ok" that first skips and then leaves.
#include "game/app/play/CStageScreen.h"
#include "game/app/play/CStatisticScreen.h"

#include "engine/gui/LayoutElements.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/board/CGameField.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "tests/engine/support/TestTexts.h"
#include "tests/game/app/support/ScreenStage.h"

#include <gtest/gtest.h>

using KW::THolder;

namespace {

// The stage card "stage.show_stage_1" and the statistic screen "statistic.screen_statistic_1" with a strip of
// three gem places, item panels for up to two items, and the two score panels.
const char* kLayouts =
    "r.CreateModule(\"stage\"); Layout(r, \"show_stage_1\"); Text(r, \"_title\"); Button(r, \"_item_ok\", 0, 100);"
    "r.CreateModule(\"gems\"); Still(r, \"gem_1\"); Still(r, \"gem_2\");"
    "r.CreateModule(\"statistic\");"
    "Still(r, \"panel\"); Text(r, \"_title\"); Text(r, \"_level_num\"); Text(r, \"_stage_name\");"
    "Place(r, \"_svitok\", \"statistic\", \"combometr\", 0, 0); Place(r, \"_sc_p\", \"\", \"\", 0, 0);"
    // The combo meter of 1300 ms with its six layers, each a layer of the same length.
    "r.CreateAnimationData(\"combo_layer\"); r.AddNamedPart(\"all\", 0, 1300, 1);"
    "r.CreateAnimationData(\"combometr\"); r.AddNamedPart(\"all\", 0, 1300, 1);"
    "Place(r, \"_blue\", \"statistic\", \"combo_layer\", 0, 0); Place(r, \"_silver\", \"statistic\", \"combo_layer\", 0, 0);"
    "Place(r, \"_gold\", \"statistic\", \"combo_layer\", 0, 0);"
    "Place(r, \"_light_blue\", \"statistic\", \"combo_layer\", 0, 0);"
    "Place(r, \"_light_silver\", \"statistic\", \"combo_layer\", 0, 0);"
    "Place(r, \"_light_gold\", \"statistic\", \"combo_layer\", 0, 0);"
    "Still(r, \"strip\"); Place(r, \"_l_1\", \"\", \"\", 0, 0); Place(r, \"_l_2\", \"\", \"\", 0, 0);"
    "Place(r, \"_l_3\", \"\", \"\", 0, 0);"
    "Layout(r, \"screen_statistic_1\"); Place(r, \"_frame\", \"statistic\", \"panel\", 0, 0);"
    "Place(r, \"_svitok\", \"statistic\", \"strip\", 0, 0); Button(r, \"_item_ok\", 0, 100);"
    "Still(r, \"sub_statistic_0\");"
    "Still(r, \"sub_statistic_1\"); Place(r, \"_p_1\", \"\", \"\", 0, 0);"
    "Still(r, \"sub_statistic_2\"); Place(r, \"_p_1\", \"\", \"\", 0, 0); Place(r, \"_p_2\", \"\", \"\", 0, 0);"
    "Still(r, \"_item_gold\"); Text(r, \"_item_num\"); Still(r, \"_item_word\"); Text(r, \"_item_num\");"
    "Still(r, \"s_c_statistic_1\"); Text(r, \"_combo_num\"); Text(r, \"_combo_text\"); Text(r, \"_score_num\");"
    "Still(r, \"s_c_statistic_2\"); Text(r, \"_score_num\");"
    "Still(r, \"show_item\");";

class TestGoal : public CBaseGameStrategy {
public:
  using CBaseGameStrategy::CBaseGameStrategy;
  float GetProgress() override { return 1.f; }
  bool IsGoalReached() override { return true; }
};

class StatisticScreens : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(stage.loaded);
    stage.manager->RegisterScreen("stage_screen", &CStageScreen::Create);
    stage.manager->RegisterScreen("statistic_screen", &CStatisticScreen::Create);
    goal = THolder<TestGoal>(new TestGoal(&board, &level));
    goal->levelScore = 1000;
    board.SetStrategy(goal);
    // Level 3 of stage 1 was just won.
    CPlayerManager::Instance().GetCurrentProfile().counters[PROFILE_LEVEL] = 4;
  }
  void TearDown() override { CPlayerManager::Instance().GetCurrentProfile().Reset(); }

  CStatisticScreen* OpenStatistic() {
    screen = stage.Open("statistic_screen", "statistic.screen_statistic_1");
    return static_cast<CStatisticScreen*>(screen.Get());
  }
  KW::CAnimationHandle Panel() { return KW::HGENS::FirstChildElement(screen->GetRoot()); }
  KW::CAnimationHandle ScorePanel() { return KW::HGENS::FindElement(Panel(), "_sc_p"); }
  std::wstring Score() { return ScorePanel()->GetChildText("_score_num"); }
  // Plays "_show" and the level gem's flight to its place, which takes 2000 ms; true when it arrived.
  bool WaitForGem(CStatisticScreen& statistic) {
    for (int i = 0; i < 60 && !statistic.GetOkButton()->IsEnabled(); ++i) stage.Frames(1);
    return statistic.GetOkButton()->IsEnabled();
  }

  FakeHGE hge;
  stage::Stage stage{hge, kLayouts};
  fake::TestTexts texts{{{"stage_name_1", L"The Amber Shore"}}};
  CLevelDescription level;
  CGameField board;
  THolder<TestGoal> goal;
  THolder<KW::IScreen> screen;
};

TEST_F(StatisticScreens, TheStageCardShowsTheStageNameAndLeavesWithOkOrEnter) {
  for (bool byKey : {false, true}) {
    stage.ended.clear();
    THolder<KW::IScreen> card = stage.Open("stage_screen", "stage.show_stage_1");
    EXPECT_STREQ(card->GetRoot()->GetChildText("_title"), L"The Amber Shore");
    stage.Frames(4); // "_show"
    if (byKey)
      stage.Press(KW::GAMEKEY_ENTER);
    else
      stage.Click(450, 420);
    stage.Frames(4); // "_hide"
    EXPECT_EQ(stage.ended, std::vector<std::string>{"stage_screen:back"});
  }
}

TEST_F(StatisticScreens, ALevelWithoutBonusesShowsTheScoreAtOnceAndTheFirstOkLeaves) {
  CStatisticScreen* statistic = OpenStatistic();
  EXPECT_TRUE(statistic->GetItems().empty());
  ASSERT_TRUE(KW::HGENS::FindElementContainer(Panel(), "_svitok"));
  EXPECT_TRUE(KW::HGENS::FindElementContainer(Panel(), "_svitok")->FindSubstitution("sub_statistic_0"));
  ASSERT_TRUE(ScorePanel());
  EXPECT_STREQ(ScorePanel()->GetName(), "s_c_statistic_2");
  EXPECT_EQ(Score(), L"1000");
  EXPECT_STREQ(Panel()->GetChildText("_level_num"), L"3");
  EXPECT_STREQ(Panel()->GetChildText("_stage_name"), L"The Amber Shore");
  // Until the gem has arrived the button is off and Enter does nothing.
  ASSERT_TRUE(statistic->GetOkButton());
  stage.Frames(4);
  stage.Press(KW::GAMEKEY_ENTER);
  stage.Frames(20);
  EXPECT_FALSE(statistic->GetOkButton()->IsEnabled());
  ASSERT_TRUE(WaitForGem(*statistic));
  EXPECT_TRUE(stage.ended.empty());
  stage.Press(KW::GAMEKEY_ENTER);
  stage.Frames(4);
  EXPECT_EQ(stage.ended, std::vector<std::string>{"statistic_screen:ok"});
}

TEST_F(StatisticScreens, ItemsShowEvery800MsAndTheScoreCountsUpToTheLevelScore) {
  goal->chipsFromGold = 12;
  goal->combosMade = 3;
  CStatisticScreen* statistic = OpenStatistic();
  ASSERT_EQ(statistic->GetItems().size(), 2u);
  EXPECT_EQ(statistic->GetItems().at(2).count, 12);
  EXPECT_EQ(statistic->GetItems().at(0).count, 3);
  EXPECT_STREQ(ScorePanel()->GetName(), "s_c_statistic_1");
  EXPECT_STREQ(ScorePanel()->GetChildText("_combo_num"), L"3");
  EXPECT_EQ(Score(), L"700"); // 1000 less 240 for the gold and 60 for the combos
  const KW::CAnimationHandle gold = statistic->GetItems().at(2).animation;
  ASSERT_TRUE(gold);
  EXPECT_STREQ(gold->GetChildText("_item_num"), L"12");
  EXPECT_FLOAT_EQ(gold->GetOpacity(), 0.f);

  ASSERT_TRUE(WaitForGem(*statistic)); // the items start
  stage.Frames(14);
  EXPECT_EQ(Score(), L"700");
  stage.Frames(1); // 800 ms: the combos (kind 0) come first
  EXPECT_EQ(Score(), L"760");
  stage.Frames(16);
  EXPECT_EQ(Score(), L"1000");
  stage.Frames(5);
  EXPECT_FLOAT_EQ(gold->GetOpacity(), 1.f); // faded in over 200 ms
  EXPECT_TRUE(statistic->AllItemsShown());
  EXPECT_TRUE(stage.ended.empty());
  stage.Press(KW::GAMEKEY_ENTER);
  stage.Frames(4);
  EXPECT_EQ(stage.ended, std::vector<std::string>{"statistic_screen:ok"});
}

TEST_F(StatisticScreens, TheFirstOkShowsEveryItemAtOnceAndTheSecondLeaves) {
  goal->chipsFromGold = 12;
  goal->word = L"ab";
  goal->lettersTaken = {true, true};
  CStatisticScreen* statistic = OpenStatistic();
  ASSERT_EQ(statistic->GetItems().size(), 2u);
  EXPECT_EQ(Score(), L"660"); // 240 for the gold, 100 for the two letters of the word
  ASSERT_TRUE(WaitForGem(*statistic));
  stage.Click(450, 420);
  EXPECT_TRUE(statistic->AllItemsShown());
  EXPECT_EQ(Score(), L"1000");
  EXPECT_FLOAT_EQ(statistic->GetItems().at(6).animation->GetOpacity(), 1.f);
  stage.Frames(4);
  EXPECT_TRUE(stage.ended.empty());
  stage.Click(450, 420);
  stage.Frames(4);
  EXPECT_EQ(stage.ended, std::vector<std::string>{"statistic_screen:ok"});
}

TEST_F(StatisticScreens, TheComboMeterShowsWhereTheBoardsMeterWasGoingAndItsLightsFade) {
  board.comboMeter = 4;
  board.UpdateComboMeter(); // 4 of 13 points
  CStatisticScreen* statistic = OpenStatistic();
  const CCombometrBar& meter = statistic->GetComboMeter();
  EXPECT_FLOAT_EQ(meter.GetShown(), 4.f / 13.f);
  // The bar and its six layers show the same frame: the value times the bar's length.
  const KW::HGENS::ContainerHandle band = KW::HGENS::FindElementContainer(Panel(), "_svitok");
  ASSERT_TRUE(band);
  const KW::CAnimationHandle bar = band->GetSubstitution(0);
  ASSERT_TRUE(bar);
  EXPECT_STREQ(bar->GetName(), "combometr");
  const float frame = 4.f / 13.f * 1299.f; // the part ends a millisecond before 1300
  EXPECT_FLOAT_EQ(bar->GetTime(), frame);
  const char* layers[] = {"_blue", "_silver", "_gold", "_light_blue", "_light_silver", "_light_gold"};
  for (const char* layer : layers) EXPECT_FLOAT_EQ(KW::HGENS::FindElement(bar, layer)->GetTime(), frame) << layer;
  // The light has brightened; it fades over the next second while the screen waits.
  const KW::CAnimationHandle light = KW::HGENS::FindElement(bar, "_light_gold");
  EXPECT_FLOAT_EQ(light->GetOpacity(), 1.f);
  stage.Frames(25);
  EXPECT_FLOAT_EQ(light->GetOpacity(), 0.f);
  EXPECT_FLOAT_EQ(KW::HGENS::FindElement(bar, "_gold")->GetTime(), frame);
}

TEST_F(StatisticScreens, AWordWithALetterMissingEarnsNoItem) {
  goal->word = L"ab";
  goal->lettersTaken = {true, false};
  CStatisticScreen* statistic = OpenStatistic();
  EXPECT_TRUE(statistic->GetItems().empty());
  EXPECT_EQ(Score(), L"1000");
}

TEST_F(StatisticScreens, TheThirdLevelOfAStageShowsTheTwoGemsWonBefore) {
  CStatisticScreen* statistic = OpenStatistic();
  ASSERT_TRUE(statistic->GetGemPlace(1));
  EXPECT_TRUE(statistic->GetGemPlace(1)->FindSubstitution("gem_1"));
  EXPECT_TRUE(statistic->GetGemPlace(2)->FindSubstitution("gem_2"));
  EXPECT_FALSE(statistic->GetGemPlace(3)->GetSubstitution(0));
  EXPECT_FALSE(statistic->GetGemPlace(4));
}

} // namespace
