// A board for the fuzzers and their seeds: the game's board on the recording fake engine and the field fakes,
// loaded with a level, filled, and played with the moves its idle state finds, for a bounded number of frames.
#pragma once

#include "core/input/CGameProperties.h"
#include "game/field/board/CGameField.h"
#include "game/field/common/IFieldPlayer.h"
#include "game/field/level/CLevelDescription.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "game/field/states/CIdleGameFieldState.h"
#include "tests/game/field/support/FieldFakes.h"
#include "tests/support/FakeHGE.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct FuzzBoard : FieldFixture {
  static constexpr float kFrameMs = 20.f;

  FuzzBoard() {
    std::srand(1);
    KW::CGameProperties* p = KW::CGameProperties::GetInstance();
    for (const char* name : {"MoveTime", "FalseMoveTime", "FallTime", "SegmentMoveTime"}) p->SetInt(name, 100);
    for (const char* name : {"BonusExplodeChipTimeOut", "HintTimeOut", "SilverTimeOut", "GoldTimeOut"})
      p->SetInt(name, 200);
    CGameField::SetPlayer(&player);
  }
  ~FuzzBoard() {
    field.Reset(false);
    CGameField::SetPlayer(nullptr);
  }

  // Level N of the levels the fuzz build compiled ("level_0N"); empty when it is missing.
  static std::string LevelFile(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "/level_%02d", number);
    std::ifstream in(std::string(TARNOVIA_FUZZ_LEVELS) + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  int StateId() {
    const KW::THolder<CBaseGameFieldState> s = field.GetState();
    return s ? s->GetId() : -1;
  }

  // Forgets the last input's board, pictures and records, so that a long run does not grow.
  void Restart() {
    field.Reset(false);
    scene->created.clear();
    scene->byName.clear();
    board.cells.clear();
    sounds.requests.clear();
    hge.ForgetRecords();
    hge.logLines.clear();
    player = CFieldPlayerRecord();
    std::srand(1);
  }

  // Loads the level into the board (no fill yet): false when the board refuses it.
  bool Use(const CLevelDescription& level) { return field.UseLevel(level, 1); }

  // Runs up to `frames` frames; in idle it makes the move the idle state offers, up to `moves` moves.
  void Play(int frames, int moves) {
    for (int i = 0; i < frames; ++i) {
      field.Update(kFrameMs);
      if (moves <= 0 || StateId() != STATE_IDLE || !field.selection.empty() || !field.GetAnimatingChips().empty())
        continue;
      const auto* idle = dynamic_cast<CIdleGameFieldState*>(field.GetState().Get());
      if (!idle || idle->GetPossibleMove().size() != 2) continue;
      const std::vector<CellPoint> cells = idle->GetPossibleMove();
      field.SelectCell(cells[0]);
      field.SelectCell(cells[1]);
      --moves;
    }
  }

  FakeHGE hge;
  CFieldPlayerRecord player;
  CGameField field;
};
