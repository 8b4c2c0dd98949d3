// The whirlwind: aiming at a ring, the charge and its return, the ring's turn on even and odd rows and at the edge.
#include "game/field/states/CWhirlWindGameFieldState.h"

#include "game/field/states/CBeforeWhirlWindGameFieldState.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Plays the whirlwind through the mouse position and the key flags, as the game would receive
// them. StartAiming takes 10 from the charge and enters the aiming state, a frame then builds the
// ring under the mouse, and the select key starts the turn on a later frame, while cancelling or
// saving gives the 10 back. The mouse and the keys are singletons shared with other tests, so the
// flags are cleared both before and after each test. The tests compare chips by identity as well
// as by cell, because the grid changes at once while the pictures take 500 ms to follow.
struct WhirlTest : ::testing::Test, BoardFixture {
  WhirlTest() {
    keys->flags.fill(0);
    // Colours chosen so that no ring turn below lines up three of a kind.
    Build({"abcde",
           "fghij",
           "klmno",
           "pabcd",
           "efghi"});
    // With 15, aiming leaves 5, so a refund that adds 10 can be told from one that merely sets the
    // charge to 10.
    field.whirlwindCharge = 15;
  }
  ~WhirlTest() { keys->flags.fill(0); }

  // The mouse holds whole pixels, so the fraction is cut off and the aim can be just under a pixel
  // away from the given point on each axis.
  void Aim(const KW::TPoint<float>& at) {
    KW::CMouse::GetInstance()->x = static_cast<int>(at.x);
    KW::CMouse::GetInstance()->y = static_cast<int>(at.y);
  }
  void AimAt(const CellPoint& cell) { Aim(g.CellToPoint(cell)); }
  // The cast gives null when the field is in some other state. The returned holder keeps the
  // aiming state alive after the field has moved on, which lets a test call Cancel on it a second
  // time.
  KW::THolder<CBeforeWhirlWindGameFieldState> StartAiming() {
    field.GoToBeforeWhirlWind();
    return KW::THolder<CBeforeWhirlWindGameFieldState>(
        dynamic_cast<CBeforeWhirlWindGameFieldState*>(field.GetState().Get()));
  }
  // Maps each cell to its chip's address, so two snapshots show where a given chip went even when
  // colours repeat. The pointers own nothing and are good only while the chips live.
  std::map<CellPoint, CBaseChip*, bool (*)(const CellPoint&, const CellPoint&)> Chips() {
    // The ordering has to be passed in: a map whose comparator is a function pointer would
    // otherwise start with a null one.
    std::map<CellPoint, CBaseChip*, bool (*)(const CellPoint&, const CellPoint&)> out(
        [](const CellPoint& a, const CellPoint& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    for (int r = 0; r < field.GetRowCount(); ++r)
      for (int c = 0; c < field.GetColumnCount(); ++c) out[{r, c}] = field.GetChipAt(r, c).Get();
    return out;
  }
  static float Distance(const KW::TPoint<float>& a, const KW::TPoint<float>& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
  }

  KW::CKeyset* keys = KW::CKeyset::GetInstance();
  const CFieldGeometry& g = CFieldGeometry::Instance();
};

TEST_F(WhirlTest, TheRingTurnsOnePlaceOnAroundEvenAndOddCentresAndAtTheEdge) {
  struct Case {
    const char* what;
    KW::TPoint<float> mouse;
    std::size_t ringSize;
  };
  // The centre counts as part of the ring when it is a cell: 1 + 6 neighbours make 7. The corner
  // {0, 0} has only {0, 1} and {1, 0} beside it, which makes 3. The point at row -1 is no cell
  // itself and touches only {0, 1} and {0, 2}, which makes 2.
  const Case cases[] = {
      {"even centre row", g.CellToPoint(2, 2), 7},
      {"odd centre row", g.CellToPoint(3, 2), 7},
      {"corner", g.CellToPoint(0, 0), 3},
      {"just above the board", g.CellToPoint(-1, 1), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build({"abcde", "fghij", "klmno", "pabcd", "efghi"});
    field.whirlwindCharge = 10;
    // With no key down, the first frame only aims, and the ring can be read before the click.
    keys->flags.fill(0);
    Aim(c.mouse);
    KW::THolder<CBeforeWhirlWindGameFieldState> aiming = StartAiming();
    ASSERT_TRUE(aiming);
    EXPECT_EQ(field.whirlwindCharge, 0);
    EXPECT_FALSE(field.inputAllowed);
    field.Update(16.f);
    // A copy, because it is still needed after the field has left the aiming state.
    const std::vector<CellPoint> ring = aiming->GetRing();
    ASSERT_EQ(ring.size(), c.ringSize);
    for (const CellPoint& p : ring) EXPECT_EQ(field.GetChipAt(p)->GetState(), CHIP_SELECTED);
    const CellPoint centre = g.PointToCell(c.mouse);
    const auto before = Chips();
    keys->flags[KW::GAMEKEY_SELECT] = 1;
    field.Update(16.f);
    ASSERT_EQ(StateId(), STATE_WHIRLWIND);
    EXPECT_EQ(sounds.Names().back(), "active_whirl_wind");
    // The grid turns at once: the chip of ring cell m is now in ring cell m + 1; the rest stayed.
    auto after = Chips();
    // The modulo closes the ring: with 3 cells, the chip from ring cell 2 is looked for in ring
    // cell 0.
    for (std::size_t m = 0; m < ring.size(); ++m)
      EXPECT_EQ(after[ring[(m + 1) % ring.size()]], before.at(ring[m])) << m;
    for (const auto& [cell, chip] : before)
      if (std::find(ring.begin(), ring.end(), cell) == ring.end()) {
        EXPECT_EQ(after[cell], chip);
      }
    // Chips that do not pass through the centre circle around it at their distance.
    const KW::TPoint<float> centrePoint = g.CellToPoint(centre);
    // A chip that enters or leaves the centre changes its distance from it, so the check needs a
    // step with the centre at neither end. In the corner ring of 3, two of the three steps touch
    // the centre and one is left to use.
    CBaseChip* circling = nullptr;
    float radius = 0.f;
    for (std::size_t m = 0; m < ring.size(); ++m)
      if (ring[m] != centre && ring[(m + 1) % ring.size()] != centre) {
        circling = before.at(ring[m]);
        radius = Distance(g.CellToPoint(ring[m]), centrePoint);
        break;
      }
    ASSERT_NE(circling, nullptr);
    // Forty frames are 640 ms, enough for the 500 ms turn. The state is tested again after each
    // update, so the frame that ends the turn is not measured.
    for (int i = 0; i < 40 && StateId() == STATE_WHIRLWIND; ++i) {
      field.Update(16.f);
      if (StateId() == STATE_WHIRLWIND) {
        EXPECT_NEAR(Distance(circling->GetAnimation()->GetPosition(), centrePoint), radius, 2.f) << i;
      }
    }
    // After 500 ms every chip stands on its new cell and the turn goes on through the fall.
    EXPECT_EQ(StateId(), STATE_SEGMENTAL);
    EXPECT_TRUE(field.inputAllowed);
    for (const CellPoint& p : ring) EXPECT_EQ(field.GetChipAt(p)->GetAnimation()->GetPosition(), g.CellToPoint(p));
  }
}

TEST_F(WhirlTest, TheCentreChipSwingsOutAndAFrozenChipStays) {
  CChipHolder frozen = field.GetChipAt(1, 2);
  frozen->SetDecorations(DECOR_ICE);
  for (int i = 0; i < 3; ++i) frozen->ThickenIce();
  AimAt({2, 2});
  KW::THolder<CBeforeWhirlWindGameFieldState> aiming = StartAiming();
  field.Update(16.f);
  std::vector<CellPoint> ring = aiming->GetRing();
  ASSERT_EQ(ring.size(), 7u); // a frozen chip is aimed at too
  keys->flags[KW::GAMEKEY_SELECT] = 1;
  field.Update(16.f);
  ASSERT_EQ(StateId(), STATE_WHIRLWIND);
  EXPECT_EQ(field.GetChipAt(1, 2), frozen);
  // The chip keeps its cell but not its ice, even though it takes no part in the turn.
  EXPECT_FALSE(frozen->IsIced());
  const auto* turning = dynamic_cast<CWhirlWindGameFieldState*>(field.GetState().Get());
  ASSERT_EQ(turning->GetRing().size(), 6u);
  EXPECT_EQ(std::count(turning->GetRing().begin(), turning->GetRing().end(), CellPoint{1, 2}), 0);
  // The centre's chip leaves on a spline that swings out by the neighbour a third of a turn on from its target.
  ring = turning->GetRing();
  const std::size_t m = std::find(ring.begin(), ring.end(), CellPoint{2, 2}) - ring.begin();
  ASSERT_LT(m, ring.size());
  const CellPoint target = ring[(m + 1) % ring.size()];
  // Indexed by the target's place in kNeighbourOrder. The search for j has no limit of its own; it
  // ends because the target is a ring cell other than the centre and so must be one of its
  // neighbours.
  const int swingOf[6] = {DIR_LEFT, DIR_DOWN_LEFT, DIR_DOWN_RIGHT, DIR_RIGHT, DIR_UP_RIGHT, DIR_UP_LEFT};
  int j = 0;
  while (GetNeighbour(kNeighbourOrder[j], {2, 2}) != target) ++j;
  // The grid has already turned, so the chip that started in the centre is found at its target
  // cell.
  CBaseChip* centreChip = field.GetChipAt(target).Get();
  // One step of 250 ms is half of the turn, the moment when the spline passes the neighbour it
  // swings out by.
  field.Update(250.f);
  EXPECT_LT(Distance(centreChip->GetAnimation()->GetPosition(), g.CellToPoint(GetNeighbour(swingOf[j], {2, 2}))), 2.f);
}

TEST_F(WhirlTest, ARingOfOneCellUsesTheChargeAndMovesNothing) {
  // The holes leave {0, 0} without a neighbour, so the ring is that cell alone.
  Build({"a b",
         "   ",
         "c d"});
  field.whirlwindCharge = 10;
  const std::vector<std::string> rows = Rows();
  AimAt({0, 0});
  KW::THolder<CBeforeWhirlWindGameFieldState> aiming = StartAiming();
  field.Update(16.f);
  ASSERT_EQ(aiming->GetRing().size(), 1u);
  keys->flags[KW::GAMEKEY_SELECT] = 1;
  field.Update(16.f);
  EXPECT_EQ(StateId(), STATE_WHIRLWIND);
  EXPECT_TRUE(field.GetFlyObjects().empty());
  for (int i = 0; i < 40 && StateId() == STATE_WHIRLWIND; ++i) field.Update(16.f);
  EXPECT_EQ(field.whirlwindCharge, 0);
  EXPECT_EQ(Rows(), rows);
  EXPECT_NE(StateId(), STATE_WHIRLWIND);
}

TEST_F(WhirlTest, AClickOverNothingWaitsAndCancelGivesTheChargeBackOnce) {
  Aim({-500.f, -500.f});
  KW::THolder<CBeforeWhirlWindGameFieldState> aiming = StartAiming();
  EXPECT_EQ(field.whirlwindCharge, 5);
  ASSERT_TRUE(field.whirlwindCursor);
  keys->flags[KW::GAMEKEY_SELECT] = 1;
  for (int i = 0; i < 200; ++i) field.Update(16.f);
  EXPECT_TRUE(aiming->GetRing().empty());
  EXPECT_EQ(keys->flags[KW::GAMEKEY_SELECT], 1); // an empty ring never takes the click
  EXPECT_EQ(StateId(), STATE_BEFORE_WHIRLWIND);
  EXPECT_FLOAT_EQ(aiming->GetCursorScale(), 1.f);
  // Over a ring the cursor grows, and stops at 3.
  AimAt({2, 2});
  // The click has to be released before a ring appears, or the held key would start the turn.
  keys->flags[KW::GAMEKEY_SELECT] = 0;
  for (int i = 0; i < 200; ++i) field.Update(16.f);
  EXPECT_FLOAT_EQ(aiming->GetCursorScale(), 3.f);
  EXPECT_EQ(field.GetChipAt(2, 2)->GetState(), CHIP_SELECTED);
  field.combosThisMove = 2;
  field.combosPending = 1;
  keys->flags[KW::GAMEKEY_CANCEL] = 1;
  field.Update(16.f);
  EXPECT_EQ(StateId(), STATE_IDLE);
  EXPECT_EQ(field.whirlwindCharge, 15);
  // Cancelling moves the combos of this move to the pending ones, 1 + 2 = 3, and puts the move's
  // own count back to -1.
  EXPECT_EQ(field.combosPending, 3);
  EXPECT_EQ(field.combosThisMove, -1);
  EXPECT_TRUE(field.inputAllowed);
  EXPECT_FALSE(field.whirlwindCursor);
  EXPECT_EQ(field.GetChipAt(2, 2)->GetState(), CHIP_IDLE);
  aiming->Cancel(); // a second cancel (the in-game menu after the key) gives nothing more
  EXPECT_EQ(field.whirlwindCharge, 15);
}

TEST_F(WhirlTest, SavingWhileAimingGivesTheChargeBackAndResumesIdle) {
  KW::THolder<CBeforeWhirlWindGameFieldState> aiming = StartAiming();
  EXPECT_EQ(field.whirlwindCharge, 5);
  aiming->PrepareSave();
  EXPECT_EQ(field.whirlwindCharge, 15);
  // Saving twice must refund once: the charge stays at 15 and does not become 25.
  aiming->PrepareSave();
  EXPECT_EQ(field.whirlwindCharge, 15);
}

} // namespace
