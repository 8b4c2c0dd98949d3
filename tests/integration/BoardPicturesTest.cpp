// Every picture the board's cells and chips ask for is in the built pack, a decorated board plays headless, and
// the coloured chips look the same upside down.
#include "engine/pictures/CHGESpriteInfo.h"
#include "engine/pictures/CResourceCache.h"
#include "engine/resources/CResource.h"
#include "engine/scene/CScene.h"
#include "game/field/chips/CBaseChip.h"
#include "game/field/chips/CCell.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/common/CFieldGeometry.h"
#include "tests/integration/SdlTestEngine.h"

#include <algorithm>
#include <cstdlib>

namespace {

class BoardPicturesTest : public SdlTestEngine {
protected:
  void SetUp() override {
    SdlTestEngine::SetUp();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(AttachThePack());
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

// Every move and fall turns a coloured chip half a turn, so it comes to rest upright or upside down: its picture
// (outline and light) must be the same after a 180-degree turn, or half the board looks tilted and lit from the
// other side. Each slot is compared with itself turned, texel by texel, in premultiplied colour.
TEST_F(BoardPicturesTest, EveryColourChipReadsTheSameAfterAHalfTurn) {
  const struct {
    int slot;
    const char* name;
  } chips[] = {{0, "block_1"},   {1, "block_2"},   {2, "block_3"},   {3, "block_4"},   {4, "block_5"},
               {5, "block_6"},   {6, "block_7"},   {7, "block_8"},   {8, "block_9"},   {9, "block_10"},
               {10, "block_11"}, {11, "block_12"}, {12, "block_13"}, {13, "block_14"}, {14, "block_15"},
               {15, "block_16"}, {16, "block_negative"}};
  int first = -1;
  for (int id = 0; id < store->GetSpriteCount() && first < 0; ++id)
    if (store->GetSpriteInfo(id)->name == "chip") first = id;
  ASSERT_GE(first, 0);
  // Rasterising leaves a few edge texels a little apart; a drawing that is not point-symmetric differs by far
  // more, over hundreds of texels.
  constexpr int kChannelTolerance = 24, kTexelsAllowed = 12;
  for (const auto& chip : chips) {
    const KW::HGENS::CHGESpriteInfo* info = store->GetSpriteInfo(first + chip.slot);
    ASSERT_TRUE(info) << chip.name;
    const int w = static_cast<int>(info->w), h = static_cast<int>(info->h);
    const HTEXTURE texture = KW::HGENS::CResourceCache::GetInstance()->GetTexture(info->textureId);
    const DWORD* px = engine->Texture_Lock(texture, true, static_cast<int>(info->x), static_cast<int>(info->y), w, h);
    ASSERT_NE(px, nullptr) << chip.name;
    int opaque = 0, apart = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const DWORD a = px[y * w + x], b = px[(h - 1 - y) * w + (w - 1 - x)];
        const int alphaA = static_cast<int>(a >> 24), alphaB = static_cast<int>(b >> 24);
        if (alphaA > 128) ++opaque;
        int worst = std::abs(alphaA - alphaB);
        for (int shift = 0; shift < 24; shift += 8) {
          const int ca = static_cast<int>((a >> shift) & 0xFF) * alphaA / 255;
          const int cb = static_cast<int>((b >> shift) & 0xFF) * alphaB / 255;
          worst = std::max(worst, std::abs(ca - cb));
        }
        if (worst > kChannelTolerance) ++apart;
      }
    engine->Texture_Unlock(texture);
    EXPECT_GT(opaque, w * h / 16) << chip.name << " is not drawn in its slot";
    EXPECT_LE(apart, kTexelsAllowed) << chip.name << " differs from itself turned half a turn";
  }
}

} // namespace
