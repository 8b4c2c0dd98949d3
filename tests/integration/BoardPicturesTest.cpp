// Every picture the board's cells and chips ask for is in the built pack, and a decorated board plays headless.
#include "engine/resources/CResource.h"
#include "engine/scene/CScene.h"
#include "game/field/chips/CBaseChip.h"
#include "game/field/chips/CCell.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/common/CFieldGeometry.h"
#include "tests/integration/SdlTestEngine.h"

namespace {

class BoardPicturesTest : public SdlTestEngine {
protected:
  void SetUp() override {
    SdlTestEngine::SetUp();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(AttachBuiltPack());
    store = KW::HGENS::CResource::GetInstance();
    ASSERT_TRUE(store->LoadResources());
  }
  void TearDown() override {
    CFieldContext::Instance().scene.Reset();
    if (store) store->Unload();
    store.Reset();
    engine->System_Shutdown();
    SdlTestEngine::TearDown();
  }
  KW::THolder<KW::HGENS::CResource> store;
};

TEST_F(BoardPicturesTest, EveryNamedPictureIsInThePack) {
  const char* names[] = {
      "block.block_1", "block.block_16", "block.block_negative", "block.block_letter", "block.block_hor_1",
      "block.block_hor_2", "block.block_diagonal_1", "block.block_diagonal_2", "block.block_universal_1",
      "block.block_universal_2", "block.block_magic", "block.block_select", "block.block_explode",
      "block.pocket_magic", "segmental.segmental_emitter", "substrate.podkladka_marble", "substrate.podkladka_gold",
      "substrate.podkladka_silver", "substrate.podkladka_stone", "substrate.dirti_field", "ice.snowflake",
      "ice.freeze", "ice.defreeze", "ice.steam_1", "ice.steam_2", "chain.chain", "chain.chain_lr",
      "chain.exp_chain_1", "chain.exp_chain_2", "fire.fire", "fire.fire_off", "fire.fire_active", "bonus.hex_bonus",
      "bonus.one_line_bonus", "bonus.x_line_bonus", "bonus.three_line_bonus", "bonus.bonus_hex_set",
      "bonus.bonus_one_line_set", "bonus.bonus_x_line_set", "bonus.bonus_three_line_set"};
  for (const char* name : names) EXPECT_TRUE(store->GetAnimationData(name)) << name;
}

TEST_F(BoardPicturesTest, ADecoratedBoardPlays) {
  KW::THolder<KW::IScene> scene = KW::HGENS::CreateScene();
  CFieldContext& context = CFieldContext::Instance();
  context.ResetForLevel();
  context.scene = scene;
  std::vector<KW::THolder<CCell>> cells;
  std::vector<CChipHolder> chips;
  for (int type = 1; type <= 25; ++type) {
    const int row = (type - 1) / 5, col = (type - 1) % 5;
    KW::THolder<CCell> cell = CCell::Create(type % 4);
    ASSERT_TRUE(cell->substrateSprite) << type;
    cell->substrateSprite->SetPosition(CFieldGeometry::Instance().CellToPoint(row, col));
    if (type % 3 == 0) cell->SetFlags(CELL_ICE);
    if (type == 5) cell->SetBlock(BLOCK_POCKET);
    CChipHolder chip = CBaseChip::CreateOfType(type, 0, L'T');
    ASSERT_TRUE(chip && chip->GetAnimation()) << type;
    chip->PlaceAtCell(row, col);
    const int decorations[] = {0, DECOR_ICE, DECOR_CHAIN_2, DECOR_FIRE, DECOR_SIDE_CHAIN_1};
    chip->SetDecorations(decorations[type % 5]);
    if (type <= 4) chip->SetBonus(type, false);
    cell->SetChip(chip);
    cells.push_back(cell);
    chips.push_back(chip);
  }
  chips[0]->Select();
  chips[1]->ThickenIce();
  chips[2]->Hit();
  chips[6]->Explode({1, 1});
  chips[7]->Burn();
  cells[1]->IceToSteam();
  cells[3]->BecomeDirty();
  for (int frame = 0; frame < 40; ++frame) {
    float dt = 25.f;
    scene->Update(&dt);
    for (auto& chip : chips) chip->Update(dt);
    ASSERT_TRUE(engine->Gfx_BeginScene());
    scene->Render();
    engine->Gfx_EndScene();
  }
  EXPECT_EQ(chips[7]->GetState(), CHIP_EXPLODING);
  EXPECT_EQ(cells[3]->GetSubstrate(), SUBSTRATE_STONE);
  chips.clear();
  cells.clear();
  EXPECT_EQ(CBaseChip::GetTypeCount(1), 0);
  EXPECT_EQ(context.icedCells, 0);
  // What the in-game screen does when it closes: the scene lets go of every picture.
  scene->Clear();
}

} // namespace
