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

// A substrate: "all" is the glint, the cell dims for a moment and comes back.
void Ground(CResourceReader@ r, const string &in name, int sprite) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, 600, 1);
  BoardChild(r, "_ground", sprite, 1, 601);
  r.AddColor(255, 255, 255, 255, LINEAR, 300);
  r.AddColor(255, 200, 200, 200, LINEAR, 300);
  r.AddColor(255, 255, 255, 255, HOLD, 1);
}

// A chain: "_chain_2" is the whole chain, "_chain_1" the cracked one, reddened.
void Chain(CResourceReader@ r, const string &in name, int sprite) {
  r.CreateAnimationData(name);
  r.AddNamedPart("_chain_2", 0, 300, 1);
  r.AddNamedPart("_chain_1", 300, 600, 1);
  BoardChild(r, "_chain", sprite, 13, 601);
  r.AddColor(255, 255, 255, 255, HOLD, 300);
  r.AddColor(255, 255, 170, 150, HOLD, 301);
}

// Names are spelt out: the description script builds no strings.
void Fill_board(CResourceReader@ r) {
  int chip = TEX_board_chips;
  int cell = TEX_board_cells;

  r.CreateModule("block");
  Chip(r, "block_1", BoardSprite(r, "chip_1", chip, 0));
  Chip(r, "block_2", BoardSprite(r, "chip_2", chip, 1));
  Chip(r, "block_3", BoardSprite(r, "chip_3", chip, 2));
  Chip(r, "block_4", BoardSprite(r, "chip_4", chip, 3));
  Chip(r, "block_5", BoardSprite(r, "chip_5", chip, 4));
  Chip(r, "block_6", BoardSprite(r, "chip_6", chip, 5));
  Chip(r, "block_7", BoardSprite(r, "chip_7", chip, 6));
  Chip(r, "block_8", BoardSprite(r, "chip_8", chip, 7));
  Chip(r, "block_9", BoardSprite(r, "chip_9", chip, 8));
  Chip(r, "block_10", BoardSprite(r, "chip_10", chip, 9));
  Chip(r, "block_11", BoardSprite(r, "chip_11", chip, 10));
  Chip(r, "block_12", BoardSprite(r, "chip_12", chip, 11));
  Chip(r, "block_13", BoardSprite(r, "chip_13", chip, 12));
  Chip(r, "block_14", BoardSprite(r, "chip_14", chip, 13));
  Chip(r, "block_15", BoardSprite(r, "chip_15", chip, 14));
  Chip(r, "block_16", BoardSprite(r, "chip_16", chip, 15));
  Chip(r, "block_negative", BoardSprite(r, "chip_negative", chip, 16));
  Chip(r, "block_letter", BoardSprite(r, "chip_letter", chip, 17));
  // The letter itself is the text child "_letter", set by the chip.
  TextAt(r, "_letter", TextInfo(r, "board_letter", FONT_dark, ALIGN_CENTER | VALIGN_MIDDLE, TEXT_board_letter), 0, 0,
         11, 2001);
  Chip(r, "block_hor_1", BoardSprite(r, "chip_hor_1", chip, 18));
  Chip(r, "block_hor_2", BoardSprite(r, "chip_hor_2", chip, 19));
  Chip(r, "block_diagonal_1", BoardSprite(r, "chip_diagonal_1", chip, 20));
  Chip(r, "block_diagonal_2", BoardSprite(r, "chip_diagonal_2", chip, 21));
  Chip(r, "block_universal_1", BoardSprite(r, "chip_universal_1", chip, 22));
  Chip(r, "block_universal_2", BoardSprite(r, "chip_universal_2", chip, 23));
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
  Ground(r, "podkladka_marble", BoardSprite(r, "cell_marble", cell, 0));
  Ground(r, "podkladka_gold", BoardSprite(r, "cell_gold", cell, 1));
  Ground(r, "podkladka_silver", BoardSprite(r, "cell_silver", cell, 2));
  Ground(r, "podkladka_stone", BoardSprite(r, "cell_stone", cell, 3));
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
  r.AddSpriteIDResource(BoardSprite(r, "ice_1", cell, 8), 300);
  r.AddSpriteIDResource(BoardSprite(r, "ice_2", cell, 9), 300);
  r.AddSpriteIDResource(BoardSprite(r, "ice_3", cell, 10), 300);
  r.AddHotspot(BOARD_TILE / 2, BOARD_TILE / 2, HOLD, 901);
  r.AddLayer(12, 901);
  Burst(r, "defreeze", BoardSprite(r, "ice_shards", cell, 17), 400, 80, 150);
  int steam = BoardSprite(r, "ice_steam", cell, 16);
  Burst(r, "steam_1", steam, 500, 80, 160);
  Burst(r, "steam_2", steam, 600, 100, 180);

  r.CreateModule("chain");
  Chain(r, "chain", BoardSprite(r, "chain_down", cell, 11));
  Chain(r, "chain_lr", BoardSprite(r, "chain_across", cell, 12));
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
  Pulse(r, "hex_bonus", BoardSprite(r, "bonus_hex", chip, 27), 15, 800, 110);
  Burst(r, "bonus_hex_set", glow, 400, 40, 130);
  Pulse(r, "one_line_bonus", BoardSprite(r, "bonus_one_line", chip, 28), 15, 800, 110);
  Burst(r, "bonus_one_line_set", glow, 400, 40, 130);
  Pulse(r, "x_line_bonus", BoardSprite(r, "bonus_x_line", chip, 29), 15, 800, 110);
  Burst(r, "bonus_x_line_set", glow, 400, 40, 130);
  Pulse(r, "three_line_bonus", BoardSprite(r, "bonus_three_line", chip, 30), 15, 800, 110);
  Burst(r, "bonus_three_line_set", glow, 400, 40, 130);
}
