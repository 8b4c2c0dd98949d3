// A new player goes through the whole game on the real screens with the built pack: the splash, a name, the cheat
// code, every level of the seven stages (the first of each stage and every level that teaches something first won
// by the level bot, the others by the cheat key after a couple of moves), every stage card and statistic screen,
// the trophy screen with each new trophy and artefact, the stage map opening the next stage, the end of the game
// and the high-score table with the player's score, the farewell page. Halfway the player quits in the middle of a
// level, and the game started again resumes it. Screenshots of the first level of each stage, the trophies after
// the last stage and the farewell page go to build/screenshots. A second way takes the main menu's cheat screen
// from the second stage to the last level.
#include "engine/resources/CResource.h"
#include "game/app/menus/CHighScoreScreen.h"
#include "game/app/menus/CMainMenuScreen.h"
#include "game/app/play/CStatisticScreen.h"
#include "game/app/trophies/CTrofyScreen.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/level/CLevelDescription.h"
#include "platform/sdl/CZipPack.h"
#include "tests/integration/CampaignGame.h"
#include "tests/integration/Shot.h"
#include "tests/support/bot/BotMoveChooser.h"
#include "tests/support/bot/LevelBot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

namespace {

using campaign::CampaignGame;
using KW::THolder;

constexpr unsigned kSeed = 7;
const wchar_t* const kPlayerName = L"Wanderer";
// Won by the level bot: the first level of every stage and every level that shows something first.
const std::set<int> kBotLevels = {1, 3, 7, 9, 10, 12, 15, 25, 37, 47, 51, 66, 71};
// Moves the player makes on the other levels before the cheat key wins them.
constexpr int kMovesBeforeCheat = 2;
// Tries at a level, each after no move was left, before the campaign gives up.
constexpr int kAttempts = 3;

int StageOf(int level) { return CLevelDescription::LevelTable()[static_cast<std::size_t>(level - 1)].stage; }
bool ClosesStage(int level) { return level == CLevelDescription::kLevelCount || StageOf(level + 1) != StageOf(level); }

std::string LevelShot(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "level_%02d.png", level);
  return name;
}

// The chips of the board by type, row by row: what a resumed level must show again.
std::vector<int> ChipTypes(CGameField& field) {
  std::vector<int> types;
  for (int r = 0; r < field.GetRowCount(); ++r)
    for (int c = 0; c < field.GetColumnCount(); ++c) types.push_back(field.GetChipKindAt(r, c));
  return types;
}

// A picture that is not one flat colour: some of a grid of probes differ clearly from the first.
bool ShowsAPicture(const std::string& path) {
  Shot shot(path);
  if (!shot) return false;
  const Uint32 first = shot.At(0, 0);
  int differing = 0;
  for (int y = 30; y < 600; y += 60)
    for (int x = 40; x < 800; x += 80)
      if (Difference(shot.At(x, y), first) > 40) ++differing;
  return differing >= 10;
}

class CampaignTest : public CampaignGame {
protected:
  // ---- The way to the first level -----------------------------------------------------------------------------
  // The logos and the loading screen, then the main menu; a new player is asked for a name first.
  void StartAsANewPlayer() {
    StartGame(kSeed);
    ASSERT_TRUE(WaitForTop("new_player_screen", 2000)) << Top();
    Frames(30);
    Type("Wanderer");
    ASSERT_TRUE(ClickControl("ok"));
    ASSERT_TRUE(WaitForTop(kMainScreen, 300)) << Top();
    EXPECT_EQ(CPlayerManager::Instance().currentPlayer, kPlayerName);
    ASSERT_NO_FATAL_FAILURE(TypeTheCheatCode());
  }
  void TypeTheCheatCode() {
    Frames(30);
    ASSERT_FALSE(CCheatClass::IsCheatMode());
    Type("Quillbox");
    Frames(2);
    ASSERT_TRUE(CCheatClass::IsCheatMode());
    EXPECT_TRUE(manager->GetTopScreen()->FindControl("select")->IsVisible());
  }
  // "play" on the main menu, through the question when a level was started, into the in-game screen.
  void Play(const char* answer) {
    ASSERT_TRUE(ClickControl("play"));
    if (answer) {
      ASSERT_TRUE(WaitForTop("continue_restart_cancel_menu_screen", 200)) << Top();
      Frames(30);
      ASSERT_TRUE(ClickControl(answer));
    }
    // The current stage stands out on the map for three seconds before the level opens.
    ASSERT_TRUE(WaitForTop(kGameProcessScreen, 600)) << Top();
  }

  // ---- One level ----------------------------------------------------------------------------------------------
  // Until the board waits for a move with the game on top; a stage card, explanation or picture over the game is
  // read and sent away by its "ok". False when the board never gets there.
  bool ReachTheBoard(int bound = 3000) {
    for (int i = 0; i < bound; ++i) {
      CGameProcessScreen* game = Game();
      const THolder<KW::IScreen> top = manager->GetTopScreen();
      if (!game || !top) return false;
      if (top.Get() != game) {
        NoteStageCard(*top);
        Frames(20);
        ClickControl("ok", 100);
        continue;
      }
      CGameField& field = game->GetField();
      const THolder<CBaseGameFieldState> state = field.GetState();
      if (game->IsPlaying() && state && state->GetId() == STATE_IDLE && field.inputAllowed && field.selection.empty())
        return true;
      Frame();
    }
    return false;
  }
  void NoteStageCard(KW::IScreen& screen) {
    const int level = Player().counters[PROFILE_LEVEL];
    if (screen.GetName() != "stage_screen" || !screen.GetRoot() || (!cardTitles.empty() && cardTitles.back().first == level))
      return;
    const wchar_t* title = screen.GetRoot()->GetChildText("_title");
    cardTitles.emplace_back(level, title ? title : L"");
  }
  void ClickCell(const CellPoint& cell) {
    const KW::TPoint<float> p = CFieldGeometry::Instance().CellToPoint(cell);
    Click(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // A move the board accepts, as the level bot would choose it; false when the board has none.
  bool MakeMove() {
    CGameField& field = Game()->GetField();
    IFieldHints* hints = field.GetHints();
    std::optional<BotMove> move;
    if (hints && hints->GetForcedCells().size() == 2) move = BotMove{hints->GetForcedCells()[0], hints->GetForcedCells()[1]};
    else move = BotMoveChooser::Best(field);
    if (!move) return false;
    const int before = field.movesMade;
    ClickCell(move->a);
    ClickCell(move->b);
    return WaitFor([&] { return Game()->GetField().movesMade > before || !Game()->GetOutcome().empty(); }, 300);
  }
  // Held down until the in-game screen has seen it: the board reads the key when it is idle.
  void WinByTheCheatKey(int level) {
    KeyDown(SDLK_0, SDL_SCANCODE_0);
    const bool decided = WaitFor([&] { return !Game()->GetOutcome().empty(); }, 600);
    KeyUp(SDLK_0, SDL_SCANCODE_0);
    ASSERT_TRUE(decided) << "level " << level << " does not end on the cheat key";
  }
  // No move is left: the player takes the question's offer to play the level again.
  void TryAgain(int level) {
    ASSERT_TRUE(WaitForTop("no_more_moves", 1500)) << "level " << level << "; top " << Top();
    Frames(30);
    ASSERT_TRUE(ClickControl("yes"));
    ++triedAgain;
  }
  void PlayLevel(int level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_NE(Game(), nullptr) << Top();
    ASSERT_EQ(Player().counters[PROFILE_LEVEL], level);
    ASSERT_TRUE(ReachTheBoard()) << "the board never waits for a move; top " << Top();
    ASSERT_EQ(Game()->GetField().levelNumber, level) << "the pack's level did not load";
    if (CMainMenuScreen::FirstLevelOfStage(StageOf(level)) == level) {
      const std::string shot = Screenshot(shotPrefix + LevelShot(level));
      EXPECT_TRUE(ShowsAPicture(shot)) << shot;
    }
    for (int attempt = 1;; ++attempt) {
      ASSERT_LE(attempt, kAttempts) << "not won in " << kAttempts << " tries";
      if (kBotLevels.count(level)) {
        LevelBot bot(*hands);
        const BotResult result = bot.Play();
        frames += result.frames;
        if (result.outcome == BotResult::Outcome::Lost) {
          ASSERT_NO_FATAL_FAILURE(TryAgain(level));
          continue;
        }
        ASSERT_TRUE(result.Won()) << "the bot gave up: " << result.reason;
        botScores.push_back(result.score);
        break;
      }
      for (int m = 0; m < kMovesBeforeCheat && ReachTheBoard(); ++m) {
        if (!MakeMove() || !Game()->GetOutcome().empty()) break;
      }
      if (Game()->GetOutcome() == "no_more_moves") {
        ASSERT_NO_FATAL_FAILURE(TryAgain(level));
        continue;
      }
      if (!Game()->GetOutcome().empty()) break; // won by those moves
      if (level == quitLevel && attempt == 1) {
        ASSERT_NO_FATAL_FAILURE(QuitAndResume());
      }
      ASSERT_TRUE(ReachTheBoard());
      ASSERT_NO_FATAL_FAILURE(WinByTheCheatKey(level));
      break;
    }
    ASSERT_NE(Game()->GetOutcome(), "no_more_moves");
    EXPECT_EQ(Player().counters[PROFILE_LEVEL], level + 1);
    outcome = Game()->GetOutcome();
    ASSERT_NO_FATAL_FAILURE(PassTheStatistics(level));
  }
  // The won level's statistics: the gem flies in, the first "ok" shows every item at once, the second leaves.
  void PassTheStatistics(int level) {
    ASSERT_TRUE(WaitForTop("statistic_screen", 1500)) << "no statistics after level " << level << "; top " << Top();
    statistics.push_back(level);
    for (int i = 0; i < 4 && Top() == "statistic_screen"; ++i) {
      ASSERT_TRUE(ClickControl("ok"));
      Frames(10);
    }
    ASSERT_TRUE(WaitFor([&] { return Top() != "statistic_screen"; }, 300));
  }

  // ---- Between levels -----------------------------------------------------------------------------------------
  // After the statistics: the trophy screen when a stage was completed or an artefact earned, then the stage
  // map opening the next stage or the game again; else straight on to the next level.
  void GoOn(int level, const std::string& outcome, const bool artefactsBefore[]) {
    const bool closes = ClosesStage(level);
    bool earned = false;
    for (int a = 0; a < CPlayerProfile::kArtefactCount; ++a) earned |= Player().artefacts[a] && !artefactsBefore[a];
    EXPECT_EQ(outcome, closes || earned ? "stage_complete" : "win") << "level " << level;
    if (!closes && !earned) {
      ASSERT_TRUE(WaitFor([&] { return Top() == kGameProcessScreen && Game()->IsPlaying(); }, 600)) << Top();
      return;
    }
    ASSERT_TRUE(WaitForTop("trofy_screen", 600)) << "after level " << level << "; top " << Top();
    ASSERT_NO_FATAL_FAILURE(VisitTheTrophies(level, closes));
    if (level == CLevelDescription::kLevelCount) return;
    if (!closes) {
      ASSERT_TRUE(WaitForTop(kGameProcessScreen, 300)) << Top();
      return;
    }
    // The stage map shows the stage just opened as new, then the game goes on there.
    ASSERT_TRUE(WaitForTop(kMainScreen, 300)) << Top();
    Frames(5);
    auto* menu = dynamic_cast<CMainMenuScreen*>(manager->GetTopScreen().Get());
    ASSERT_NE(menu, nullptr);
    // Stages won stand open, the next one comes in as new, the later ones are not shown.
    const int next = StageOf(level + 1);
    for (int stage = 1; stage <= CLevelDescription::kStageCount; ++stage) {
      const int state = menu->GetMapItems()[static_cast<std::size_t>(stage - 1)]->GetState();
      EXPECT_EQ(state, stage < next ? CMapItem::kOpen : stage == next ? CMapItem::kNew : CMapItem::kNone) << stage;
    }
    mapsOpened.push_back(next);
    ASSERT_TRUE(WaitForTop(kGameProcessScreen, 600)) << Top();
  }
  void VisitTheTrophies(int level, bool newTrophy) {
    auto* screen = dynamic_cast<CTrofyScreen*>(manager->GetTopScreen().Get());
    ASSERT_NE(screen, nullptr);
    const int stages = Player().counters[PROFILE_STAGES];
    EXPECT_EQ(static_cast<int>(screen->GetTrophies().size()), stages);
    EXPECT_EQ(screen->PresentsNewestTrophy(), newTrophy);
    if (newTrophy) trophiesShown.push_back(stages);
    if (screen->GetNewArtefact() > 0) artefactsShown.push_back(screen->GetNewArtefact());
    if (stages < CPlayerProfile::kMaxStages) {
      // What is new comes in, the mechanism turns, then the slots answer the mouse again.
      ASSERT_TRUE(WaitFor([&] { return screen->GetTrophyButtons()[0]->IsEnabled(); }, 1500)) << "level " << level;
      ASSERT_TRUE(ClickControl("back"));
    } else {
      // The seventh trophy opens the gates on the finale; with an artefact as well the congratulation page first.
      ASSERT_TRUE(WaitFor(
          [&] {
            if (Top() == "trophy_final_screen") ClickControl("ok");
            return Top() == "trofy_screen" && screen->GetFinalePictures().size() == 3;
          },
          2000));
      // The gates open on the gold, the sun and the glare. (The crawl of the player's name moves on the engine's
      // own clock, not the game's frames, so in a run this fast it is still below the screen.)
      Frames(250);
      const std::string shot = Screenshot(shotPrefix + "trophies.png");
      EXPECT_TRUE(ShowsAPicture(shot)) << shot;
      Click(400, 300);
    }
    ASSERT_TRUE(WaitFor([&] { return Top() != "trofy_screen"; }, 300));
  }

  // ---- Leaving in the middle, and back ------------------------------------------------------------------------
  // The in-game menu's way to the main menu, "exit" there; the game started again resumes the level as it was.
  void QuitAndResume() {
    ASSERT_TRUE(ReachTheBoard());
    CGameField& field = Game()->GetField();
    ASSERT_GT(field.movesMade, 0);
    const int moves = field.movesMade;
    const int score = field.GetStrategy()->levelScore;
    const std::vector<int> chips = ChipTypes(field);
    PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(WaitForTop("in_game_menu_screen", 100)) << Top();
    Frames(30);
    ASSERT_TRUE(ClickControl("menu"));
    ASSERT_TRUE(WaitForTop(kMainScreen, 300)) << Top();
    const CPlayerProfile before = Player();
    ASSERT_FALSE(before.noLevelInProgress);
    ASSERT_FALSE(before.savedLevel.empty());
    ASSERT_NO_FATAL_FAILURE(ExitTheGame(false));

    RestartGame(kSeed + 1);
    ASSERT_TRUE(WaitForTop(kMainScreen, 2000)) << Top();
    EXPECT_EQ(CPlayerManager::Instance().currentPlayer, kPlayerName);
    CPlayerProfile after = Player();
    EXPECT_FALSE(after.noLevelInProgress);
    EXPECT_EQ(after.savedLevel, before.savedLevel);
    for (int i = 0; i < CPlayerProfile::kCounterCount; ++i) EXPECT_EQ(after.counters[i], before.counters[i]) << i;
    ASSERT_NO_FATAL_FAILURE(TypeTheCheatCode());
    const std::size_t cards = std::count_if(seen.begin(), seen.end(), [](const auto& s) { return s.name == "stage_screen"; });
    ASSERT_NO_FATAL_FAILURE(Play("continue"));
    ASSERT_TRUE(ReachTheBoard());
    CGameField& resumed = Game()->GetField();
    EXPECT_EQ(resumed.levelNumber, quitLevel);
    EXPECT_EQ(resumed.movesMade, moves);
    EXPECT_EQ(resumed.GetStrategy()->levelScore, score);
    EXPECT_EQ(ChipTypes(resumed), chips);
    // A resumed level goes on at once: no stage card.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const auto& s) { return s.name == "stage_screen"; }), cards);
    resumedLevel = true;
  }
  // "exit" on the main menu, confirmed: the farewell page plays and the program ends.
  void ExitTheGame(bool screenshot) {
    // From here every frame is drawn: the farewell page lies over what the screen showed before it.
    if (screenshot) drawer->DrawFrames(1000);
    Frames(30);
    ASSERT_TRUE(ClickControl("exit"));
    ASSERT_TRUE(WaitForTop("confirm_screen", 100)) << Top();
    Frames(30);
    ASSERT_TRUE(ClickControl("yes"));
    ASSERT_TRUE(WaitForTop("final_screen", 300)) << Top();
    // The page's last frame, the program's last picture.
    std::string shot;
    while (Top() == "final_screen") {
      if (screenshot) shot = Snapshot(shotPrefix + "final.png");
      Frame();
    }
    EXPECT_TRUE(!screenshot || ShowsAPicture(shot)) << shot;
    ASSERT_EQ(Top(), "");
  }

  // ---- The end of the game ------------------------------------------------------------------------------------
  // The main menu after the last stage shows the high-score table with the player's score marked.
  void SeeTheHighScore() {
    ASSERT_TRUE(WaitForTop("high_score_screen", 600)) << Top();
    auto* table = dynamic_cast<CHighScoreScreen*>(manager->GetTopScreen().Get());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->GetHighlightBar());
    const int total = Player().counters[PROFILE_TOTAL_SCORE];
    const auto& scores = CPlayerManager::Instance().highScores;
    EXPECT_NE(std::find(scores.begin(), scores.end(), CHighScoreEntry{total, kPlayerName}), scores.end()) << total;
    Frames(30);
    ASSERT_TRUE(ClickControl("ok"));
    ASSERT_TRUE(WaitForTop(kMainScreen, 300)) << Top();
    highScoreSeen = true;
  }

  // ---- Ways through the game ----------------------------------------------------------------------------------
  // Levels first to last as they come, with whatever follows each.
  void PlayLevels(int first, int last) {
    for (int level = first; level <= last; ++level) {
      bool artefacts[CPlayerProfile::kArtefactCount];
      std::copy(std::begin(Player().artefacts), std::end(Player().artefacts), artefacts);
      ASSERT_NO_FATAL_FAILURE(PlayLevel(level));
      ASSERT_NO_FATAL_FAILURE(GoOn(level, outcome, artefacts));
    }
  }
  // From the level in play to the main menu, where cheat mode's "select" opens the cheat screen: the number typed
  // there and Enter start that level.
  void ChooseLevel(int level) {
    ASSERT_TRUE(ReachTheBoard());
    PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(WaitForTop("in_game_menu_screen", 100)) << Top();
    Frames(30);
    ASSERT_TRUE(ClickControl("menu"));
    ASSERT_TRUE(WaitForTop(kMainScreen, 300)) << Top();
    Frames(30);
    ASSERT_TRUE(ClickControl("select"));
    ASSERT_TRUE(WaitForTop("cheat_screen", 100)) << Top();
    Frames(30);
    Type(std::to_string(level).c_str());
    PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_TRUE(WaitForTop(kGameProcessScreen, 300)) << Top();
    EXPECT_EQ(Player().counters[PROFILE_LEVEL], level);
  }
  // The game completed, its end seen, and nothing missing from the pack on the way.
  void ExpectTheEnd() {
    const CPlayerProfile& player = Player();
    EXPECT_TRUE(player.gameCompleted);
    EXPECT_EQ(player.counters[PROFILE_STAGES], CPlayerProfile::kMaxStages);
    EXPECT_EQ(player.counters[PROFILE_LEVEL], CPlayerProfile::kLastLevelNumber);
    EXPECT_TRUE(resumedLevel);
    EXPECT_TRUE(highScoreSeen);
    for (int a = 0; a < CPlayerProfile::kArtefactCount; ++a)
      EXPECT_EQ(player.artefacts[a], std::count(artefactsShown.begin(), artefactsShown.end(), a + 1) == 1) << a + 1;
    for (const auto& [level, title] : cardTitles) {
      EXPECT_EQ(title, KW::HGENS::CResource::GetInstance()->GetText("stage_name_" + std::to_string(StageOf(level))))
          << level;
    }
    const std::string log = Log();
    EXPECT_EQ(log.find("not found"), std::string::npos);
    EXPECT_EQ(log.find("NOT FOUND"), std::string::npos);
    // Nothing failed on the way: every level loaded, every sound and picture was found.
    const std::size_t failure = log.find("Can't");
    EXPECT_EQ(failure, std::string::npos) << log.substr(failure == std::string::npos ? 0 : failure, 200);
  }
  std::vector<int> Cards() const {
    std::vector<int> cards;
    for (const auto& s : seen)
      if (s.name == "stage_screen") cards.push_back(s.level);
    return cards;
  }
  void Report(const char* way, std::chrono::steady_clock::time_point start) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %d frames in %.1f s, %d of them drawn; the bot's scores", way, frames, seconds,
                framesDrawn + drawer->FramesDrawn());
    for (int score : botScores) std::printf(" %d", score);
    std::printf("; %zu artefacts; %d levels played again; total score %d\n", artefactsShown.size(), triedAgain,
                Player().counters[PROFILE_TOTAL_SCORE]);
  }

  std::vector<int> statistics, trophiesShown, artefactsShown, mapsOpened, botScores;
  bool resumedLevel = false, highScoreSeen = false;
  int quitLevel = 0; // the level left half-played
  std::string shotPrefix = "campaign_";
  int triedAgain = 0; // levels played again after no move was left
  std::vector<std::pair<int, std::wstring>> cardTitles; // level, the stage card's title
  std::string outcome; // of the level played last
};

bool PackHoldsEveryLevel(const std::string& game) {
  const std::unique_ptr<CZipPack> pack = CZipPack::Open(game + "/resource.dat", nullptr, nullptr);
  for (int level = 1; pack && level <= CLevelDescription::kLevelCount; ++level) {
    if (!pack->Contains(CLevelDescription::FileName(level))) return false;
  }
  return pack != nullptr;
}

TEST_F(CampaignTest, ANewPlayerGoesThroughTheWholeGame) {
  if (!PackHoldsEveryLevel(game)) GTEST_SKIP() << "the pack does not hold the 80 levels yet";
  const auto start = std::chrono::steady_clock::now();
  quitLevel = 40;
  ASSERT_NO_FATAL_FAILURE(StartAsANewPlayer());
  ASSERT_NO_FATAL_FAILURE(Play(nullptr));
  ASSERT_NO_FATAL_FAILURE(PlayLevels(1, CLevelDescription::kLevelCount));
  ASSERT_NO_FATAL_FAILURE(SeeTheHighScore());
  ASSERT_NO_FATAL_FAILURE(ExitTheGame(true));

  ExpectTheEnd();
  // Every level had its statistics, every stage its card on its first level, every trophy its presentation and
  // the map its next stage.
  std::vector<int> all(CLevelDescription::kLevelCount);
  for (int i = 0; i < CLevelDescription::kLevelCount; ++i) all[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(statistics, all);
  EXPECT_EQ(Cards(), (std::vector<int>{1, 7, 15, 25, 37, 51, 66}));
  EXPECT_EQ(cardTitles.size(), 7u);
  EXPECT_EQ(trophiesShown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(mapsOpened, (std::vector<int>{2, 3, 4, 5, 6, 7}));
  Report("whole game", start);
}

// The first stage as it comes, a level left and resumed on the way; then the cheat screen leads from the second
// stage's first level to the last level, and the game ends as it does after all 80.
TEST_F(CampaignTest, ANewPlayerTakesTheCheatScreenFromTheSecondStageToTheLastLevel) {
  if (!PackHoldsEveryLevel(game)) GTEST_SKIP() << "the pack does not hold the 80 levels yet";
  const auto start = std::chrono::steady_clock::now();
  quitLevel = 4;
  shotPrefix = "campaign_short_";
  ASSERT_NO_FATAL_FAILURE(StartAsANewPlayer());
  ASSERT_NO_FATAL_FAILURE(Play(nullptr));
  ASSERT_NO_FATAL_FAILURE(PlayLevels(1, 6));
  ASSERT_NO_FATAL_FAILURE(ChooseLevel(CLevelDescription::kLevelCount));
  ASSERT_NO_FATAL_FAILURE(PlayLevels(CLevelDescription::kLevelCount, CLevelDescription::kLevelCount));
  ASSERT_NO_FATAL_FAILURE(SeeTheHighScore());
  ASSERT_NO_FATAL_FAILURE(ExitTheGame(true));

  ExpectTheEnd();
  EXPECT_EQ(statistics, (std::vector<int>{1, 2, 3, 4, 5, 6, 80}));
  EXPECT_EQ(Cards(), (std::vector<int>{1, 7}));
  EXPECT_EQ(trophiesShown, (std::vector<int>{1, 7}));
  EXPECT_EQ(mapsOpened, (std::vector<int>{2}));
  Report("short way", start);
}

} // namespace
