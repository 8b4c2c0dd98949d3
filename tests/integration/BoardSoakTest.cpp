// The rule soak: seeded games on boards that hold every feature of the board (holes, iced cells, chains and side
// chains, fire, negative chips, stones, gold and silver, letters, pockets and artefacts, gates and segmental pairs),
// played with the mouse on the real board with the built pack, each by a new player with every hint on. Every turn
// ends within a bound of frames; the waiting board holds no line, offers only moves the mouse can make and none
// when none is left, keeps its live counts in step with the grid and its scene's animation count bounded; a level
// written and read back at random moments comes back with the same bytes and its pictures in their places; a new
// level starts on the scene the last one found. TARNOVIA_SOAK_GAMES sets the number of games (CI plays a short run;
// the full soak plays 200 or more).
#include "core/io/CMemoryStream.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CIdleGameFieldState.h"
#include "tests/integration/BoardBed.h"
#include "tests/integration/SdlTestEngine.h"
#include "tools/levelc/LevelSource.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int kDefaultGames = 32;
constexpr int kMaxTurnsPerGame = 30;
// A turn's frames from the player's last click until the board waits again (at most 50 ms each).
constexpr int kTurnFrameBound = 4000;
// Frames a reached goal or the end of a level may take (flights and fades still running).
constexpr int kSettleFrameBound = 1000;
// Pictures of one place at rest, on average: the cell's substrate and the chip's own, with room for blocks, ice,
// chains, fire, bonuses and the selections of chips once picked; and the effects of a turn that may still play
// out when the board waits. A scene that kept the pictures of removed chips grows past this within a game.
constexpr int kPicturesPerPlace = 4;
constexpr int kEffectsAtRest = 40;
// How far the scene may grow at rest over a level: chips pick up ice (spreading ice can freeze most of a board),
// bonuses and the selection pictures of chips once picked.
constexpr int kDriftAtRest = 100;

const char* const kBoards[] = {"word", "artefacts", "segmental", "stones"};
// Level numbers without a tutorial step, one per board.
const int kLevelNumbers[] = {2, 4, 5, 6};

struct Figures {
  int games = 0, wins = 0, noMoreMoves = 0, turnLimits = 0;
  int turns = 0, moves = 0, falseMoves = 0, whirlwinds = 0, whirlwindsCancelled = 0;
  long frames = 0;
  int longestTurnFrames = 0;
  float longestTurnMs = 0.f;
  int restAnimationsMin = 1 << 30, restAnimationsMax = 0, animationsMax = 0, drawablesMax = 0;
  int restGrowthMax = -(1 << 30); // the board's own pictures at rest beyond its places' bound
  int restDriftMax = 0; // animations at rest beyond the first rest of a level (or of its resumption)
  int roundTrips = 0;
  int roundTripsByState[12] = {};
  int segmental = 0, letters = 0, artefacts = 0, stones = 0, negatives = 0, frozen = 0, gold = 0, silver = 0;
  int combos = 0;
};

// A picture's place, or none.
struct Place {
  bool present = false;
  KW::TPoint<float> at;
  bool operator==(const Place&) const = default;
};

Place PlaceOf(const KW::CAnimationHandle& picture) {
  return picture ? Place{true, picture->GetPosition()} : Place{};
}

// What a board shows: per place its cell's pictures and, for a chip at rest, where its picture stands.
struct Snapshot {
  struct Cell {
    bool cell = false;
    Place substrate, block, ice;
    int chip = -1;
    bool atRest = false;
    Place picture;
  };
  std::vector<Cell> cells;
  bool gem = false;
};

bool AtRest(const CBaseChip& chip) {
  return chip.GetState() == CHIP_IDLE && !chip.GetMoveStrategy() && !chip.GetHint();
}

Snapshot Snap(CGameField& field) {
  Snapshot s;
  for (int r = 0; r < field.GetRowCount(); ++r)
    for (int c = 0; c < field.GetColumnCount(); ++c) {
      Snapshot::Cell out;
      if (const KW::THolder<CCell> cell = field.GetCellAt({r, c})) {
        out.cell = true;
        out.substrate = PlaceOf(cell->substrateSprite);
        out.block = PlaceOf(cell->blockSprite);
        out.ice = PlaceOf(cell->iceSprite);
        if (const CChipHolder chip = cell->GetChip()) {
          out.chip = chip->GetType();
          out.atRest = AtRest(*chip);
          out.picture = PlaceOf(chip->GetAnimation());
        }
      }
      s.cells.push_back(out);
    }
  s.gem = static_cast<bool>(field.GetLevelGem());
  return s;
}

class BoardSoak : public SdlTestEngine {
protected:
  void SetUp() override {
    SdlTestEngine::SetUp();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(AttachThePack());
    ASSERT_TRUE(bed.Load());
    for (const char* name : kBoards) {
      const std::string path = std::string(TARNOVIA_TEST_SOURCE_DIR) + "/tests/game/field/support/soak/" + name + ".txt";
      CLevelDescription level;
      std::string error;
      ASSERT_TRUE(CompileLevelSource(ReadFile(path), level, error)) << path << ": " << error;
      boards.push_back(level);
    }
  }
  void TearDown() override {
    bed.Unload();
    engine->System_Shutdown();
    SdlTestEngine::TearDown();
  }

  CGameField& Field() { return *bed.field; }
  int StateId() {
    const KW::THolder<CBaseGameFieldState> state = Field().GetState();
    return state ? state->GetId() : -1;
  }
  bool HintOpen() {
    const KW::THolder<KW::IScreen> top = bed.manager->GetTopScreen();
    return top && top->GetName() != kGameProcessScreen;
  }
  // The board waits for the player: idle, nothing selected, no chip still leaving, no hint over it.
  bool Waiting() {
    return StateId() == STATE_IDLE && Field().selection.empty() && Field().GetAnimatingChips().empty() && !HintOpen();
  }

  // One frame of 10 to 50 ms; now and then the level is left and resumed in the middle of it.
  void Step(bool mayLeave = true) {
    const float dt = static_cast<float>(10 + pick() % 41);
    bed.Frame(dt);
    ++figures.frames;
    turnMs += dt;
    figures.animationsMax = std::max(figures.animationsMax, bed.Scene().GetAnimationCount());
    figures.drawablesMax = std::max(figures.drawablesMax, bed.Scene().GetDrawableCount());
    if (mayLeave && !HintOpen() && pick() % 400 == 0) RoundTrip();
  }
  void Click(const CellPoint& cell, int key = KW::GAMEKEY_SELECT) {
    // A hint picture that opened over the board goes first.
    for (int i = 0; i <= BoardBed::kHintLeaveFrames && HintOpen(); ++i) Step(false);
    BoardBed::MouseTo(BoardBed::PointOf(cell));
    BoardBed::Key(key, true);
    Step(false);
    BoardBed::Key(key, false);
    Step(false);
  }

  static std::string Seen(const std::vector<int>& states) {
    std::string seen;
    for (std::size_t i = states.size() > 40 ? states.size() - 40 : 0; i < states.size(); ++i)
      seen += std::to_string(states[i]) + " ";
    return seen;
  }

  // Frames until the board waits again; false (with what it went through) when the turn does not end.
  bool RunTurn() {
    turnMs = 0.f;
    std::vector<int> states;
    for (int frame = 0; frame < kTurnFrameBound; ++frame) {
      if (Waiting()) {
        lastStates = Seen(states);
        if (frame > figures.longestTurnFrames) figures.longestTurnFrames = frame;
        figures.longestTurnMs = std::max(figures.longestTurnMs, turnMs);
        return true;
      }
      if (states.empty() || states.back() != StateId()) states.push_back(StateId());
      const int trips = figures.roundTrips;
      Step();
      if (figures.roundTrips != trips) states.push_back(-1);
    }
    ADD_FAILURE() << where << ": the turn never ended; last states " << Seen(states);
    return false;
  }

  // The player can pick both chips with the mouse, they are neighbours, and the swap makes a line.
  bool MakesALine(const CellPoint& a, const CellPoint& b) {
    CGameField& f = Field();
    return f.IsSelectable(a) && f.IsSelectable(b) && AreNeighbours(a, b) && f.SwapMakesLine(a, b);
  }
  bool UnderTheMouse(const CellPoint& cell) {
    const CChipHolder chip = Field().GetChipAt(cell);
    BoardBed::MouseTo(BoardBed::PointOf(cell));
    return chip && chip->GetState() == CHIP_IDLE && chip->IsUnderMouse();
  }
  std::vector<std::pair<CellPoint, CellPoint>> SelectablePairs() {
    std::vector<std::pair<CellPoint, CellPoint>> pairs;
    for (int r = 0; r < Field().GetRowCount(); ++r)
      for (int c = 0; c < Field().GetColumnCount(); ++c)
        for (int direction : {DIR_RIGHT, DIR_DOWN_LEFT, DIR_DOWN_RIGHT}) {
          const CellPoint a{r, c}, b = GetNeighbour(direction, a);
          if (Field().IsSelectable(a) && Field().IsSelectable(b)) pairs.push_back({a, b});
        }
    return pairs;
  }

  // The waiting board: its offered move, its lines, its counts and its scene.
  void CheckWaiting() {
    CGameField& f = Field();
    const auto* idle = dynamic_cast<const CIdleGameFieldState*>(f.GetState().Get());
    ASSERT_NE(idle, nullptr) << where;
    offered = idle->GetPossibleMove();
    if (offered.size() == 2) {
      EXPECT_TRUE(MakesALine(offered[0], offered[1])) << where << ": offered a move the player cannot make";
      EXPECT_TRUE(UnderTheMouse(offered[0]) && UnderTheMouse(offered[1])) << where;
    } else {
      EXPECT_TRUE(offered.empty()) << where;
      for (const auto& [a, b] : SelectablePairs())
        EXPECT_FALSE(MakesALine(a, b)) << where << ": no move offered, but " << a.x << "," << a.y << " with " << b.x
                                       << "," << b.y << " makes a line";
    }
    int types[CHIP_TYPE_COUNT] = {}, substrates[SUBSTRATE_COUNT] = {}, iced = 0, burning = 0, places = 0;
    for (int r = 0; r < f.GetRowCount(); ++r)
      for (int c = 0; c < f.GetColumnCount(); ++c) {
        const KW::THolder<CCell> cell = f.GetCellAt({r, c});
        if (!cell) continue;
        ++places;
        ++substrates[cell->GetSubstrate()];
        iced += cell->HasIce() ? 1 : 0;
        const CChipHolder chip = cell->GetChip();
        if (!chip) continue;
        ++types[chip->GetType()];
        burning += (chip->GetDecorations() & DECOR_FIRE) ? 1 : 0;
        if (chip->IsMatchable()) {
          EXPECT_FALSE(f.FormsLine(chip->GetType(), {r, c}))
              << where << ": a line stands at " << r << "," << c << " (type " << chip->GetType() << ", decorations "
              << chip->GetDecorations() << ", chain " << chip->GetDecorationLevel(DECOR_CHAINED) << ", ice "
              << chip->GetDecorationLevel(DECOR_ICE) << ", state " << chip->GetState() << ") after states "
              << lastStates;
        }
      }
    for (int t = 0; t < CHIP_TYPE_COUNT; ++t) EXPECT_EQ(CBaseChip::GetTypeCount(t), types[t]) << where << " type " << t;
    const CFieldContext& context = CFieldContext::Instance();
    for (int k = 0; k < SUBSTRATE_COUNT; ++k) EXPECT_EQ(context.substrateCounts[k], substrates[k]) << where << " " << k;
    EXPECT_EQ(context.icedCells, iced) << where;
    EXPECT_EQ(context.burningChips, burning) << where;
    // Artefacts in play: on the board or put down (the level deals no more than its count).
    EXPECT_EQ(f.GetStrategy()->artefactsInPlay, types[CHIP_MAGIC] + f.GetStrategy()->artefactsPutDown) << where;
    const int animations = bed.Scene().GetAnimationCount();
    figures.restAnimationsMin = std::min(figures.restAnimationsMin, animations);
    figures.restAnimationsMax = std::max(figures.restAnimationsMax, animations);
    if (restStart < 0) restStart = animations;
    figures.restDriftMax = std::max(figures.restDriftMax, animations - restStart);
    EXPECT_LE(animations - restStart, kDriftAtRest) << where << ": the scene grows from turn to turn";
    const int own = animations - hudBaseline;
    figures.restGrowthMax = std::max(figures.restGrowthMax, own - kPicturesPerPlace * places);
    EXPECT_LE(own, kPicturesPerPlace * places + kEffectsAtRest) << where << ": the scene keeps pictures that are gone";
  }

  // The player leaves the level and comes back: the level in progress is written, the screen closes and a new one
  // reads it back into a new board.
  void RoundTrip() {
    CGameField& before = Field();
    KW::CMemoryOutputStream out;
    before.Write(out);
    const int state = StateId();
    // The fill and hide fly the board's pictures; the whirlwind's ring and the segmental halves travel with their
    // chips still in their old cells until the move is over.
    const bool settledLevel = state != STATE_FILL && state != STATE_HIDE;
    const bool chipsInPlace = settledLevel && state != STATE_WHIRLWIND && state != STATE_SEGMENTAL;
    const Snapshot saved = Snap(before);
    const std::vector<unsigned char> bytes = out.bytes;
    bed.Close();
    bed.Open();
    ASSERT_TRUE(bed.UseLevel(level, levelNumber));
    hudBaseline = bed.Scene().GetAnimationCount();
    restStart = -1;
    CGameField& after = Field();
    KW::CMemoryInputStream in(bytes);
    ASSERT_TRUE(after.ReadBoard(in)) << where;
    // The same bytes: the board read back writes what it read, up to the state's own record.
    KW::CMemoryOutputStream again;
    after.Write(again);
    ASSERT_LE(again.bytes.size(), bytes.size()) << where;
    const auto differ = std::mismatch(again.bytes.begin(), again.bytes.end(), bytes.begin());
    EXPECT_TRUE(differ.first == again.bytes.end())
        << where << " in state " << state << ": read back differs at byte " << (differ.first - again.bytes.begin())
        << " of " << again.bytes.size() << " (places end at " << PlacesSize(after) << ")";
    const std::size_t stateRecord = bytes.size() - again.bytes.size();
    EXPECT_TRUE(stateRecord == 4 || stateRecord == 13 || (state == STATE_HIDE && stateRecord == 0))
        << where << ": a state record of " << stateRecord << " bytes";
    // The same pictures at the same places.
    const Snapshot read = Snap(after);
    const CFieldGeometry& g = CFieldGeometry::Instance();
    EXPECT_TRUE(read.gem) << where;
    for (std::size_t i = 0; i < read.cells.size(); ++i) {
      const Snapshot::Cell &a = saved.cells[i], &b = read.cells[i];
      const CellPoint p{static_cast<int>(i) / after.GetColumnCount(), static_cast<int>(i) % after.GetColumnCount()};
      const KW::TPoint<float> centre = g.CellToPoint(p);
      ASSERT_EQ(a.cell, b.cell) << where;
      if (!b.cell) continue;
      EXPECT_EQ(a.chip, b.chip) << where << " at " << p.x << "," << p.y;
      for (const Place* picture : {&b.substrate, &b.block, &b.ice})
        if (picture->present) {
          EXPECT_EQ(picture->at, centre) << where << " at " << p.x << "," << p.y;
        }
      EXPECT_EQ(a.block.present, b.block.present) << where;
      EXPECT_EQ(a.ice.present, b.ice.present) << where << " at " << p.x << "," << p.y;
      if (settledLevel) {
        EXPECT_EQ(a.substrate, b.substrate) << where << " at " << p.x << "," << p.y;
        EXPECT_EQ(a.block, b.block) << where;
      }
      if (b.chip >= 0) {
        EXPECT_EQ(b.picture.at, centre) << where << " at " << p.x << "," << p.y;
      }
      if (chipsInPlace && a.atRest && b.chip >= 0) {
        EXPECT_EQ(a.picture, b.picture) << where << " at " << p.x << "," << p.y << ": type " << a.chip << " was at "
                                        << a.picture.at.x << "," << a.picture.at.y << " for " << centre.x << ","
                                        << centre.y << " in state " << state;
      }
    }
    after.ResumeState(in, true);
    EXPECT_EQ(in.Position(), bytes.size()) << where;
    ++figures.roundTrips;
    if (state >= 0 && state < 12) ++figures.roundTripsByState[state];
  }

  // The bytes of the place records of a board.
  static std::size_t PlacesSize(CGameField& f) {
    std::size_t n = 0;
    for (int r = 0; r < f.GetRowCount(); ++r)
      for (int c = 0; c < f.GetColumnCount(); ++c) n += f.GetChipKindAt(r, c) == CHIP_LETTER ? 30 : 24;
    return n;
  }

  // Moves of the player: the one the board offers, a swap of two selectable neighbours, or a whirlwind.
  void Swap(const CellPoint& a, const CellPoint& b, bool offeredMove) {
    const int moves = Field().movesMade;
    Click(a);
    Click(b);
    if (offeredMove) {
      EXPECT_EQ(Field().movesMade, moves + 1) << where << ": the offered move was refused";
    }
    if (Field().movesMade > moves)
      ++figures.moves;
    else
      ++figures.falseMoves;
  }
  void Whirlwind() {
    BoardBed::MouseTo({63.f, 491.f});
    BoardBed::Key(KW::GAMEKEY_SELECT, true);
    Step(false);
    BoardBed::Key(KW::GAMEKEY_SELECT, false);
    if (StateId() != STATE_BEFORE_WHIRLWIND) {
      // Only a hint picture opening in that frame (the combo meter's) takes the click away.
      EXPECT_TRUE(HintOpen()) << where << ": the whirlwind meter did not answer";
      return;
    }
    const CellPoint centre{static_cast<int>(pick() % Field().GetRowCount()),
                           static_cast<int>(pick() % Field().GetColumnCount())};
    BoardBed::MouseTo(BoardBed::PointOf(centre));
    for (int i = 0; i < 3; ++i) Step(false);
    const int aimed = Field().whirlwindCharge;
    if (pick() % 6 == 0) {
      // The player leaves while aiming: the level resumes waiting, with the charge given back.
      RoundTrip();
      EXPECT_EQ(StateId(), STATE_IDLE) << where;
      EXPECT_EQ(Field().whirlwindCharge, aimed + 10) << where;
      return;
    }
    if (StateId() != STATE_BEFORE_WHIRLWIND) return; // left and resumed: the aim was given back
    const int charge = Field().whirlwindCharge;
    if (pick() % 5 == 0) {
      Click(centre, KW::GAMEKEY_CANCEL);
      EXPECT_EQ(Field().whirlwindCharge, charge + 10) << where;
      ++figures.whirlwindsCancelled;
    } else {
      Click(centre);
      ++figures.whirlwinds;
      // A click over no ring leaves the aim waiting: the player takes it back.
      if (StateId() == STATE_BEFORE_WHIRLWIND) {
        Click(centre, KW::GAMEKEY_CANCEL);
        --figures.whirlwinds;
        ++figures.whirlwindsCancelled;
      }
    }
  }

  void PlayGame(int game) {
    const int board = game % 4;
    level = boards[board];
    levelNumber = kLevelNumbers[board];
    const int goal = (game / 4) % 8;
    if (goal != level.goalType) {
      // The other goals on the same board, with counts a game can reach.
      const int counts[8] = {120, 0, 12, 8, level.artefactCount, 8,
                             level.horizontalPairs + level.diagonalPairs + level.universalPairs, 0};
      level.goalType = goal;
      level.goalCount = counts[goal];
    }
    std::srand(static_cast<unsigned>(game + 1));
    pick.seed(static_cast<unsigned>(game + 1) * 7919u);
    bed.NewPlayer(levelNumber);
    ASSERT_TRUE(bed.UseLevel(level, levelNumber));
    hudBaseline = bed.Scene().GetAnimationCount();
    restStart = -1;
    bed.StartLevel();
    ++figures.games;
    for (int turn = 0;; ++turn) {
      where = "game " + std::to_string(game) + " (" + kBoards[board] + ", goal " + std::to_string(goal) + ") turn " +
              std::to_string(turn);
      ASSERT_TRUE(RunTurn());
      CheckWaiting();
      const KW::THolder<CBaseGameStrategy> strategy = Field().GetStrategy();
      if (strategy->IsGoalReached()) {
        // As the in-game screen: the level is won once the flights are over and the progress bar rests.
        for (int i = 0; i < kSettleFrameBound && !(bed.hud.IsProgressAtRest() && Field().IsLevelWon()); ++i) Step();
        ASSERT_TRUE(Field().IsLevelWon()) << where;
        Field().OnLevelWon();
        ++figures.wins;
        break;
      }
      for (int i = 0; i < kSettleFrameBound && !Field().GetFlyObjects().empty() && Waiting(); ++i) Step(false);
      if (Waiting() && Field().IsNoMoreMoves()) {
        Field().OnNoMoreMoves();
        ++figures.noMoreMoves;
        break;
      }
      if (!Waiting()) continue; // a hint opened meanwhile, or the board found more to do
      if (turn >= kMaxTurnsPerGame) {
        ++figures.turnLimits;
        break;
      }
      ++figures.turns;
      const std::vector<CellPoint> move = offered;
      const std::vector<std::pair<CellPoint, CellPoint>> pairs = SelectablePairs();
      const unsigned choice = pick() % 100;
      if (Field().whirlwindCharge >= 10 && (choice < 25 || move.size() != 2)) {
        Whirlwind();
      } else if (choice < 40 && !pairs.empty()) {
        const auto& [a, b] = pairs[pick() % pairs.size()];
        Swap(a, b, false);
      } else if (move.size() == 2) {
        Swap(move[0], move[1], true);
      }
    }
    const KW::THolder<CBaseGameStrategy> strategy = Field().GetStrategy();
    figures.segmental += strategy->segmentalCollected;
    figures.letters += strategy->CountLettersTaken();
    figures.artefacts += strategy->artefactsPutDown;
    figures.stones += strategy->stonesBroken;
    figures.negatives += strategy->negativesDestroyed;
    figures.frozen += strategy->frozenDestroyed;
    figures.gold += strategy->chipsFromGold;
    figures.silver += strategy->chipsFromSilver;
    figures.combos += strategy->combosMade;
    // The level ends: the board fades out and empties, and the next level starts on the scene this one found.
    Field().GoToHide();
    for (int i = 0; i < kSettleFrameBound && Field().GetRowCount() > 0; ++i) Step(false);
    ASSERT_EQ(Field().GetRowCount(), 0) << where;
    Field().Reset(true);
    for (int i = 0; i < kSettleFrameBound && bed.Scene().GetAnimationCount() > hudBaseline; ++i) Step(false);
    EXPECT_EQ(bed.Scene().GetAnimationCount(), hudBaseline) << where << ": pictures of the level outlive it";
  }

  BoardBed bed;
  std::vector<CLevelDescription> boards;
  CLevelDescription level;
  int levelNumber = 0;
  std::mt19937 pick;
  std::string where;
  std::string lastStates; // of the last turn
  std::vector<CellPoint> offered;
  int hudBaseline = 0;
  int restStart = -1; // animations at the first rest of the level, or since it was resumed
  float turnMs = 0.f;
  Figures figures;
};

TEST_F(BoardSoak, SeededGamesOnBoardsWithEveryFeature) {
  int games = kDefaultGames;
  if (const char* wanted = std::getenv("TARNOVIA_SOAK_GAMES")) games = std::max(1, std::atoi(wanted));
  for (int game = 0; game < games && !HasFatalFailure(); ++game) {
    PlayGame(game);
    if (::testing::Test::HasFailure()) break;
  }
  const Figures& f = figures;
  std::printf("soak: %d games (%d won, %d without moves, %d at the turn limit), %d turns: %d moves, %d false moves, "
              "%d whirlwinds (%d aims cancelled); %ld frames\n",
              f.games, f.wins, f.noMoreMoves, f.turnLimits, f.turns, f.moves, f.falseMoves, f.whirlwinds,
              f.whirlwindsCancelled, f.frames);
  std::printf("soak: longest turn %d frames (%.0f ms)\n", f.longestTurnFrames, f.longestTurnMs);
  std::printf("soak: animations at rest %d-%d (at most %+d from a level's first rest; own pictures at most %+d beyond "
              "%d per place), at most %d animations and %d drawables in any frame\n",
              f.restAnimationsMin, f.restAnimationsMax, f.restDriftMax, f.restGrowthMax, kPicturesPerPlace,
              f.animationsMax, f.drawablesMax);
  std::printf("soak: %d round trips by state:", f.roundTrips);
  for (int s = 0; s < 12; ++s) std::printf(" %d:%d", s, f.roundTripsByState[s]);
  EXPECT_EQ(bed.hintsStuck, 0) << "hint pictures that did not leave on Escape";
  std::printf("\nsoak: %d hint pictures; %d segmental pairs, %d letters, %d artefacts put down, %d stones broken, "
              "%d negatives, %d frozen, %d gold, %d silver, %d combos\n",
              bed.hintsShown, f.segmental, f.letters, f.artefacts, f.stones, f.negatives, f.frozen, f.gold, f.silver,
              f.combos);
  EXPECT_EQ(f.games, games);
}

} // namespace
