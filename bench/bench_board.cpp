// The board on the real engine with the built pack: one board update in the middle of a cascade on a 10x10 board,
// and the possible-move search of the waiting board on a full 10x10 board.
#include "bench/HeadlessEngine.h"
#include "engine/pictures/CResourceCache.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CIdleGameFieldState.h"
#include "tests/integration/BoardBed.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kSide = 10;
constexpr float kFrameMs = 16.f;

BoardBed* bed = nullptr;

struct SilentSounds : IFieldSounds {
  void Play(const std::string&, int, float, float) override {}
};

// A 10x10 board of random chips of the given number of colours, with a goal that never ends.
CLevelDescription FullBoard(int colours) {
  CLevelDescription level;
  for (int r = 0; r < kSide; ++r) level.grid.push_back(std::vector<SLevelCell>(kSide, SLevelCell{0, 0, 0}));
  level.weights.assign(18, 0);
  for (int t = 1; t <= colours; ++t) level.weights[t] = 10;
  level.goalType = GOAL_EXPLODE_CHIPS;
  level.goalCount = 1 << 30;
  level.offsetX = 150.f;
  level.offsetY = 60.f;
  return level;
}

int StateId() {
  const KW::THolder<CBaseGameFieldState> state = bed->field->GetState();
  return state ? state->GetId() : -1;
}

bool Waiting() {
  CGameField& field = *bed->field;
  return StateId() == STATE_IDLE && field.selection.empty() && field.GetAnimatingChips().empty();
}

// Frames until the board waits; then the move it offers is made with the mouse, which starts a turn.
bool StartTurn() {
  for (int i = 0; i < 10000 && !Waiting(); ++i) bed->Frame(kFrameMs);
  const auto* idle = dynamic_cast<const CIdleGameFieldState*>(bed->field->GetState().Get());
  if (!idle || idle->GetPossibleMove().size() != 2) return false;
  for (const CellPoint& cell : std::vector<CellPoint>(idle->GetPossibleMove())) {
    BoardBed::MouseTo(BoardBed::PointOf(cell));
    BoardBed::Key(KW::GAMEKEY_SELECT, true);
    bed->Frame(kFrameMs);
    BoardBed::Key(KW::GAMEKEY_SELECT, false);
    bed->Frame(kFrameMs);
  }
  // The swap settles in idle; the cascade starts with the segmental state.
  for (int i = 0; i < 1000 && StateId() == STATE_IDLE; ++i) bed->Frame(kFrameMs);
  return StateId() != STATE_IDLE;
}

bool StartLevel(int colours, unsigned seed) {
  std::srand(seed);
  bed->field->Reset(false);
  if (!bed->UseLevel(FullBoard(colours), 2)) return false;
  bed->StartLevel();
  for (int i = 0; i < 10000 && !Waiting(); ++i) bed->Frame(kFrameMs);
  return Waiting();
}

// One CGameField::Update while a turn runs (segmental, explosion, fire, falls); new moves start untimed.
void BoardUpdateMidCascade(benchmark::State& state) {
  if (!StartLevel(5, 7)) {
    state.SkipWithError("the board did not fill");
    return;
  }
  long updates = 0;
  std::vector<double> times;
  for (auto _ : state) {
    if (StateId() == STATE_IDLE && !StartTurn()) {
      // No move left: a new board.
      if (!StartLevel(5, static_cast<unsigned>(updates)) || !StartTurn()) {
        state.SkipWithError("no move to start a cascade");
        return;
      }
    }
    const auto start = std::chrono::steady_clock::now();
    bed->field->Update(kFrameMs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    times.push_back(seconds);
    // The rest of the frame: the HUD and the scene, as the in-game screen runs them.
    bed->hud.Sync(*bed->field, kFrameMs);
    float dt = kFrameMs;
    bed->scene->Update(&dt);
    ++updates;
  }
  // The slow tail: on a shared machine its last frames are mostly the scheduler's.
  std::sort(times.begin(), times.end());
  if (!times.empty()) {
    state.counters["p99_us"] = times[times.size() * 99 / 100] * 1e6;
    state.counters["max_us"] = times.back() * 1e6;
  }
  state.counters["animations"] = bed->Scene().GetAnimationCount();
}

// Colour (c + 4r) mod 16 puts three different colours in every three cells in a line on all three axes: no move.
void ColourWithoutMoves() {
  CGameField& field = *bed->field;
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) {
      const CChipHolder chip = field.GetStrategy()->CreateChip((c + 4 * r) % 16 + 1, true);
      chip->PlaceAtCell(r, c);
      field.GetCellAt({r, c})->SetChip(chip);
    }
  field.GoToIdle();
}

// The search of the waiting board on a full board: the filled board of five colours, where it stops at the first
// move, and a board without a move, where it searches every line to its end.
void PossibleMoveSearch(benchmark::State& state) {
  const bool noMove = state.range(0) != 0;
  if (!StartLevel(5, 7)) {
    state.SkipWithError("the board did not fill");
    return;
  }
  if (noMove) ColourWithoutMoves();
  const KW::THolder<CBaseGameFieldState> held = bed->field->GetState();
  auto* idle = dynamic_cast<CIdleGameFieldState*>(held.Get());
  std::vector<CellPoint> cells;
  for (auto _ : state) {
    cells.clear();
    idle->FindPossibleMoves(cells);
    benchmark::DoNotOptimize(cells.data());
  }
  state.counters["found"] = static_cast<double>(cells.size() / 2);
}

} // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BoardUpdateMidCascade10x10", BoardUpdateMidCascade)
      ->Unit(benchmark::kMicrosecond)
      ->UseManualTime()
      ->Iterations(20000);
  benchmark::RegisterBenchmark("PossibleMoveSearchFull10x10", PossibleMoveSearch)
      ->ArgName("noMove")
      ->Arg(0)
      ->Arg(1)
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);

  std::unique_ptr<CSdlEngine> engine = StartHeadlessEngine();
  if (!engine || !engine->Resource_AttachPack(TARNOVIA_GAME_DIR "/resource.dat")) return 1;
  BoardBed b;
  bed = &b;
  if (!b.Load()) return 1;
  // What the loading screen has loaded before a level starts: every texture of the pack.
  KW::THolder<KW::HGENS::CResourceCache> cache = KW::HGENS::CResourceCache::GetInstance();
  cache->RequestAllModules();
  cache->CommitRequests();
  for (int left = cache->GetWorkingSetSize(); cache->GetProgress() < 1.f && left >= 0; --left) cache->LoadNext();
  // The board's sounds stay silent: the engine plays none here.
  SilentSounds silent;
  CFieldContext::Instance().sounds = &silent;

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  CFieldContext::Instance().sounds = nullptr;
  b.Unload();
  hgeInstall(nullptr);
  engine.reset();
  return 0;
}
