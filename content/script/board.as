// The board's pictures: chips, cells and substrates, ice, chains, fire, bonuses and their effects.

const int BOARD_TILE = 64;

int BoardSprite(CResourceReader@ r, const string &in name, int texture, int index) {
  return Sprite(r, name, texture, (index % 8) * BOARD_TILE, (index / 8) * BOARD_TILE, BOARD_TILE, BOARD_TILE);
}

// One sprite child centred on the animation's position, shown for the whole timeline.
void BoardChild(CResourceReader@ r, const string &in child, int sprite, int layer, int duration) {
  r.CreateSpriteObjectData(child);
  r.AddSpriteIDResource(sprite, duration);
  r.AddHotspot(BOARD_TILE / 2, BOARD_TILE / 2, HOLD, duration);
  r.AddLayer(layer, duration);
}

// A chip: "_idle" loops, "_select" pulses, "_explode" swells and fades once.
void Chip(CResourceReader@ r, const string &in name, int sprite) {
  r.CreateAnimationData(name);
  r.AddNamedPart("_idle", 0, 1000, 0);
  r.AddNamedPart("_select", 1000, 1600, 0);
  r.AddNamedPart("_explode", 1600, 2000, 1);
  BoardChild(r, "_chip", sprite, 10, 2001);
  r.AddZoom(100, 100, HOLD, 1000);
  r.AddZoom(100, 100, LINEAR, 300);
  r.AddZoom(112, 112, LINEAR, 300);
  r.AddZoom(100, 100, LINEAR, 400);
  r.AddZoom(140, 140, HOLD, 1);
  r.AddOpaque(255, HOLD, 1600);
  r.AddOpaque(255, LINEAR, 400);
  r.AddOpaque(0, HOLD, 1);
}

// A still picture with one part "all" (substrates, overlays that the code only places).
void Still(CResourceReader@ r, const string &in name, int sprite, int layer) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, 1000, 1);
  BoardChild(r, "_picture", sprite, layer, 1001);
}

// A picture whose "all" loops with a gentle pulse of its size.
void Pulse(CResourceReader@ r, const string &in name, int sprite, int layer, int period, int peak) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, period, 0);
  BoardChild(r, "_picture", sprite, layer, period + 1);
  r.AddZoom(100, 100, LINEAR, period / 2);
  r.AddZoom(peak, peak, LINEAR, period / 2);
  r.AddZoom(100, 100, HOLD, 1);
}

// A one-shot effect: "all" grows from `from` to `to` percent and fades out.
void Burst(CResourceReader@ r, const string &in name, int sprite, int duration, int from, int to) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, duration, 1);
  BoardChild(r, "_effect", sprite, 20, duration + 1);
  r.AddZoom(from, from, LINEAR, duration);
  r.AddZoom(to, to, HOLD, 1);
  r.AddOpaque(255, LINEAR, duration);
  r.AddOpaque(0, HOLD, 1);
}

// Names by index (the script has no arrays).
string HalfName(int i) {
  if (i == 0) return "hor_1";
  if (i == 1) return "hor_2";
  if (i == 2) return "diagonal_1";
  if (i == 3) return "diagonal_2";
  if (i == 4) return "universal_1";
  return "universal_2";
}

string GroundName(int i) {
  if (i == 0) return "marble";
  if (i == 1) return "gold";
  if (i == 2) return "silver";
  return "stone";
}

string BonusName(int i) {
  if (i == 0) return "hex";
  if (i == 1) return "one_line";
  if (i == 2) return "x_line";
  return "three_line";
}

void Fill_board(CResourceReader@ r) {
  int chip = TEX_board_chips;
  int cell = TEX_board_cells;

  r.CreateModule("block");
  for (int i = 1; i <= 16; i++) Chip(r, "block_" + i, BoardSprite(r, "chip_" + i, chip, i - 1));
  Chip(r, "block_negative", BoardSprite(r, "chip_negative", chip, 16));
  Chip(r, "block_letter", BoardSprite(r, "chip_letter", chip, 17));
  // The letter itself is the text child "_letter", set by the chip.
  TextAt(r, "_letter", TextInfo(r, "board_letter", FONT_dark, ALIGN_CENTER | VALIGN_MIDDLE, TEXT_board_letter), 0, 0,
         11, 2001);
  for (int i = 0; i < 6; i++) Chip(r, "block_" + HalfName(i), BoardSprite(r, "chip_" + HalfName(i), chip, 18 + i));
  Chip(r, "block_magic", BoardSprite(r, "chip_magic", chip, 24));
  Pulse(r, "block_select", BoardSprite(r, "chip_select", chip, 25), 9, 600, 108);
  Burst(r, "block_explode", BoardSprite(r, "chip_explode", chip, 26), 350, 60, 150);
  r.CreateAnimationData("pocket_magic");
  r.AddNamedPart("all", 0, 800, 1);
  BoardChild(r, "_pocket", BoardSprite(r, "cell_pocket", cell, 4), 2, 801);
  r.AddZoom(100, 100, LINEAR, 400);
  r.AddZoom(120, 120, LINEAR, 400);
  r.AddZoom(100, 100, HOLD, 1);

  r.CreateModule("substrate");
  for (int i = 0; i < 4; i++) {
    r.CreateAnimationData("podkladka_" + GroundName(i));
    // "all" is the glint: the cell dims for a moment and comes back.
    r.AddNamedPart("all", 0, 600, 1);
    BoardChild(r, "_ground", BoardSprite(r, "cell_" + GroundName(i), cell, i), 1, 601);
    r.AddColor(255, 255, 255, 255, LINEAR, 300);
    r.AddColor(255, 200, 200, 200, LINEAR, 300);
    r.AddColor(255, 255, 255, 255, HOLD, 1);
  }
  Burst(r, "dirti_field", BoardSprite(r, "cell_dirt", cell, 7), 500, 60, 120);

  r.CreateModule("segmental");
  r.CreateAnimationData("segmental_emitter");
  r.AddNamedPart("_closed", 0, 1000, 0);
  r.AddNamedPart("_open", 1000, 1300, 1);
  BoardChild(r, "_gate", BoardSprite(r, "cell_gate", cell, 5), 2, 1301);
  r.AddOpaque(255, LINEAR, 500);
  r.AddOpaque(160, LINEAR, 500);
  r.AddOpaque(255, LINEAR, 300);
  r.AddOpaque(0, HOLD, 1);

  r.CreateModule("ice");
  Burst(r, "snowflake", BoardSprite(r, "cell_snowflake", cell, 6), 400, 40, 100);
  // The chip's ice: each "freeze_N" shows that thickness and stays on it.
  r.CreateAnimationData("freeze");
  r.AddNamedPart("freeze_1", 0, 300, 1);
  r.AddNamedPart("freeze_2", 300, 600, 1);
  r.AddNamedPart("freeze_3", 600, 900, 1);
  r.CreateSpriteObjectData("_ice");
  for (int level = 0; level < 3; level++) r.AddSpriteIDResource(BoardSprite(r, "ice_" + (level + 1), cell, 8 + level), 300);
  r.AddHotspot(BOARD_TILE / 2, BOARD_TILE / 2, HOLD, 901);
  r.AddLayer(12, 901);
  Burst(r, "defreeze", BoardSprite(r, "ice_shards", cell, 17), 400, 80, 150);
  int steam = BoardSprite(r, "ice_steam", cell, 16);
  Burst(r, "steam_1", steam, 500, 80, 160);
  Burst(r, "steam_2", steam, 600, 100, 180);

  r.CreateModule("chain");
  for (int i = 0; i < 2; i++) {
    r.CreateAnimationData(i == 0 ? "chain" : "chain_lr");
    // "_chain_2" is the whole chain; "_chain_1" the cracked one, reddened.
    r.AddNamedPart("_chain_2", 0, 300, 1);
    r.AddNamedPart("_chain_1", 300, 600, 1);
    BoardChild(r, "_chain", BoardSprite(r, "chain_" + i, cell, 11 + i), 13, 601);
    r.AddColor(255, 255, 255, 255, HOLD, 300);
    r.AddColor(255, 255, 170, 150, HOLD, 301);
  }
  int links = BoardSprite(r, "chain_links", cell, 13);
  Burst(r, "exp_chain_1", links, 350, 90, 130);
  Burst(r, "exp_chain_2", links, 450, 100, 170);

  r.CreateModule("fire");
  int flame = BoardSprite(r, "fire_flame", cell, 14);
  Pulse(r, "fire", flame, 14, 500, 115);
  Burst(r, "fire_off", BoardSprite(r, "fire_smoke", cell, 15), 500, 80, 150);
  Burst(r, "fire_active", BoardSprite(r, "fire_blaze", cell, 18), 450, 60, 140);

  r.CreateModule("bonus");
  int glow = BoardSprite(r, "bonus_glow", chip, 31);
  for (int i = 0; i < 4; i++) {
    Pulse(r, BonusName(i) + "_bonus", BoardSprite(r, "bonus_" + BonusName(i), chip, 27 + i), 15, 800, 110);
    Burst(r, "bonus_" + BonusName(i) + "_set", glow, 400, 40, 130);
  }
}
