// The board's pictures: chips, cells, ice, chains, fire, bonus marks, segmental pairs and their effects.
//
// What the board code asks for, by module (parts in brackets; every animation also has "all"):
//   block      block_1 .. block_16, block_negative, block_letter (text "_letter"), block_magic,
//              block_hor_1/_2, block_diagonal_1/_2, block_universal_1/_2 ["_idle" looped, "_select" looped,
//              "_explode" once; "_explode" comes first, so its end time is its length for the segment speed];
//              block_select (its first drawable "_container" parents the chip: opacity only, it sits at 0,0);
//              block_explode, block_over, block_bonus_explode ("all" / 5 is the blast step), explode_amulet_super,
//              pocket_magic, show_letter (text "_letter"), train_1, train_2
//   substrate  podkladka_marble, _gold, _silver, _stone (stopped on the last frame; "all" is the glint),
//              podkladka_gold_fly, podkladka_silver_fly, dirti_field, blik_stone
//   ice        snowflake, freeze ["freeze_1", "freeze_2", "freeze_3" once, each ending on its level],
//              defreeze, steam_1, steam_2, freeze_glare
//   chain      chain, chain_lr ["_chain_2" heavy, "_chain_1" cracked, both looped], exp_chain_1, exp_chain_2
//   fire       fire (looped), fire_move (looped), fire_active, fire_off
//   bonus      hex_bonus, one_line_bonus, x_line_bonus, three_line_bonus (looped marks);
//              bonus_hex_set, bonus_one_line_set, bonus_x_line_set, bonus_three_line_set;
//              bonus_hex_blast (played at half speed), bonus_one_line_blast, bonus_x_line_blast,
//              bonus_three_line_blast (looped while a fly object carries them)
//   segmental  segmental_emitter ["_closed" looped, "_open" once]; the joined pairs h_h, d_d, d_bd, ad_h, ad_d, ad_bd
//   gems       gem_1 .. gem_10 ("all" once, then held; the animation is moved to layer 3000), lighting (looped,
//              behind the gem in the progress bar), train_gem (looped while the gem flies), exp_on_pr_bar
// Geometry: cells are point-up hexagons 56 tall, columns 48.5 apart, rows 42 apart; every picture is a 64x64
// slot of an atlas with its hot spot at the slot's centre, which the code puts on the cell's centre.
// Layers: substrate 10, pocket and gate frame 12, cell ice 14, chip 20 (ring 19), gate bars 21, chip ice 22,
// chain 23-24, fire 25, bonus mark 26, cell glints 27, effects 40 and up.
// Sounds (Sound\<name>.ogg, played by name): select_item, explode_item_1 .. explode_item_7, explode_bonus_1 .. 4,
// take_bonus_1 .. 4, explode_and_create_bonus, destroy_ice, ice_to_steam, item_freez, marble_to_silver,
// became_dirty, take_silver, break_chain, burn_item, move_fire, amulet_in_pocket, combometr_shoot,
// gravitation_segmental, hit_after_collect_segmental_item, take_segmental, false_move, fill_field, level_start,
// after_fall_down, put_down_progress, put_gem_in_progress, fly_gem_to_statistic, try_select_frozen_item,
// try_select_item_under_chains, active_whirl_wind; beside the board: take_letter (the word scroll) and
// level_complete (the in-game screen).

const int SLOT = 64;
// Hot spots are in ten-thousandths of the picture: the centre of every slot.
const int SLOT_CENTRE = 5000;

// Sine of an angle in degrees, for the script has no maths library: a Taylor series after folding to +-180.
float Sine(float degrees) {
  float x = degrees;
  while (x > 180) x -= 360;
  while (x < -180) x += 360;
  x *= 3.1415927f / 180.0f;
  float term = x, sum = x;
  for (int n = 1; n < 8; n++) {
    term *= -x * x / float((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

float Cosine(float degrees) { return Sine(degrees + 90); }


// The sprite of slot `slot` of an atlas of 64x64 slots, eight to a row.
int Slot(CResourceReader@ r, const string &in name, int texture, int slot) {
  return Sprite(r, name, texture, (slot % 8) * SLOT, (slot / 8) * SLOT, SLOT, SLOT);
}

// `count` sprites of consecutive slots under one name; ids follow the order of declaration, so the run is its
// first id plus an index. Names are only ever literals here: a string built by the script lives on the script's
// stack, which AngelScript 2.35 aligns to 4 bytes only, and std::string must not be read there.
int Slots(CResourceReader@ r, const string &in name, int texture, int first, int count) {
  int id = Slot(r, name, texture, first);
  for (int i = 1; i < count; i++) Slot(r, name, texture, first + i);
  return id;
}

// A child showing `sprite` centred on the animation's point for `length` ms.
void Picture(CResourceReader@ r, const string &in name, int sprite, int layer, int length) {
  r.CreateSpriteObjectData(name);
  r.AddSpriteIDResource(sprite, length);
  r.AddHotspot(SLOT_CENTRE, SLOT_CENTRE, HOLD, length);
  r.AddLayer(layer, length);
}

// The current child is hidden for `start` ms, then appears: it fades in and settles from `from` percent to 100.
void Appear(CResourceReader@ r, int start, int length, int from) {
  if (start > 0) {
    r.AddOpaque(0, HOLD, start);
    r.AddZoom(from, from, HOLD, start);
  }
  r.AddOpaque(0, LINEAR, length);
  r.AddOpaque(255, HOLD, 1);
  r.AddZoom(from, from, LINEAR, length);
  r.AddZoom(100, 100, HOLD, 1);
}

// The current child waits hidden for `start` ms, then over `length` ms grows from `from` to `to` percent
// and fades out.
void GrowFade(CResourceReader@ r, int start, int length, int from, int to) {
  if (start > 0) {
    r.AddOpaque(0, HOLD, start);
    r.AddZoom(from, from, HOLD, start);
  }
  r.AddOpaque(255, LINEAR, length);
  r.AddOpaque(0, HOLD, 1);
  r.AddZoom(from, from, LINEAR, length);
  r.AddZoom(to, to, HOLD, 1);
}

// A piece that flies from (x, y) by (dx, dy) and turns by `turn` degrees while it grows and fades.
void Fly(CResourceReader@ r, const string &in name, int sprite, int layer, int x, int y, int dx, int dy, int turn,
         int start, int length, int from, int to) {
  Picture(r, name, sprite, layer, start + length);
  GrowFade(r, start, length, from, to);
  if (start > 0) r.AddOffset(x, y, HOLD, start);
  r.AddOffset(x, y, LINEAR, length);
  r.AddOffset(x + dx, y + dy, HOLD, 1);
  r.AddRotate(0, LINEAR, start + length);
  r.AddRotate(turn, HOLD, 1);
}

// A piece that grows from the centre and fades.
void Flash(CResourceReader@ r, const string &in name, int sprite, int layer, int start, int length, int from, int to) {
  Fly(r, name, sprite, layer, 0, 0, 0, 0, 0, start, length, from, to);
}

// `count` pieces, all named `name`, flying out evenly from the centre to `radius`, the first at `angle` degrees.
void Scatter(CResourceReader@ r, const string &in name, int sprite, int layer, int count, int angle, int radius,
             int start, int length, int from, int to) {
  for (int i = 0; i < count; i++) {
    float a = angle + 360.0f * i / count;
    Fly(r, name, sprite, layer, 0, 0, int(radius * Cosine(a)), int(radius * Sine(a)), 90, start, length,
        from, to);
  }
}

// A sparkle at (x, y) that swells to 80 percent and shrinks away between `start` and `start + length`, hidden
// otherwise.
void Twinkle(CResourceReader@ r, const string &in name, int sprite, int layer, int x, int y, int start, int length,
             int total) {
  Picture(r, name, sprite, layer, total);
  r.AddOffset(x, y, HOLD, total);
  r.AddZoom(0, 0, HOLD, start);
  r.AddZoom(0, 0, LINEAR, length / 2);
  r.AddZoom(80, 80, LINEAR, length / 2);
  r.AddZoom(0, 0, HOLD, total - start - length);
  r.AddRotate(0, HOLD, start);
  r.AddRotate(0, LINEAR, length);
  r.AddRotate(90, HOLD, total - start - length);
}

// A child that flickers between pictures `a` and `b` every 100 ms for `length` ms.
void Flicker(CResourceReader@ r, const string &in name, int a, int b, int layer, int length) {
  r.CreateSpriteObjectData(name);
  for (int t = 0; t < length; t += 100) r.AddSpriteIDResource((t / 100) % 2 == 0 ? a : b, 100);
  r.AddHotspot(SLOT_CENTRE, SLOT_CENTRE, HOLD, length);
  r.AddLayer(layer, length);
}

// A one-shot effect: "all" once over `length` ms.
void Effect(CResourceReader@ r, const string &in name, int length) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, length, 1);
}

// A picture that loops: "all" repeated over `length` ms.
void Loop(CResourceReader@ r, const string &in name, int length) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, length, 0);
}

// The chip's own picture over its timeline: "_explode" 0-400 swells it, "_idle" 400-1400 holds it,
// "_select" 1400-2000 lets it breathe.
const int CHIP_LENGTH = 2001;
void ChipZoom(CResourceReader@ r) {
  r.AddZoom(100, 100, LINEAR, 120);
  r.AddZoom(125, 125, LINEAR, 280);
  r.AddZoom(100, 100, HOLD, 1000);
  r.AddZoom(100, 100, LINEAR, 300);
  r.AddZoom(112, 112, LINEAR, 300);
  r.AddZoom(100, 100, HOLD, 1);
}

// A chip: its parts, the selection ring that shows during "_select", and the chip itself.
void Chip(CResourceReader@ r, const string &in name, int sprite, int ring) {
  r.CreateAnimationData(name);
  r.AddNamedPart("_explode", 0, 400, 1);
  r.AddNamedPart("_idle", 400, 1400, 0);
  r.AddNamedPart("all", 400, 1400, 0);
  r.AddNamedPart("_select", 1400, 2000, 0);
  Picture(r, "_ring", ring, 19, CHIP_LENGTH);
  r.AddOpaque(0, HOLD, 1400);
  r.AddOpaque(255, HOLD, 601);
  Picture(r, "_chip", sprite, 20, CHIP_LENGTH);
  ChipZoom(r);
}

// Glints of cells shine over the chips that stand on them.
const int GLINT_LAYER = 27;

// A still picture with a glint of `spark` that "all" plays once; stopped on its last frame it shows still.
void Glinting(CResourceReader@ r, const string &in name, int sprite, int layer, int spark, int x, int y) {
  Effect(r, name, 1000);
  Picture(r, "_base", sprite, layer, 1000);
  Twinkle(r, "_glint", spark, GLINT_LAYER, x, y, 300, 400, 1000);
}

// A bonus mark: a looping pulse; the hexagon also turns a sixth of a turn, which looks seamless.
void BonusMark(CResourceReader@ r, const string &in name, int sprite, int turn) {
  Loop(r, name, 1200);
  Picture(r, "_mark", sprite, 26, 1200);
  r.AddOpaque(255, LINEAR, 600);
  r.AddOpaque(150, LINEAR, 600);
  r.AddOpaque(255, HOLD, 1);
  r.AddRotate(0, LINEAR, 1200);
  r.AddRotate(turn, HOLD, 1);
}

// The mark landing on a chip when it becomes a bonus; the overlay takes over when this ends.
void BonusSet(CResourceReader@ r, const string &in name, int mark, int wave, int rays) {
  Effect(r, name, 600);
  Flash(r, "_rays", rays, 40, 0, 500, 40, 160);
  Flash(r, "_wave", wave, 41, 100, 500, 60, 170);
  Picture(r, "_mark", mark, 42, 600);
  Appear(r, 0, 450, 260);
}

// A blast travelling along a line: a spinning orb, looped while it flies.
void BonusOrb(CResourceReader@ r, const string &in name, int orb, int glow) {
  Loop(r, name, 300);
  Picture(r, "_glow", glow, 44, 300);
  r.AddZoom(120, 120, LINEAR, 150);
  r.AddZoom(160, 160, LINEAR, 150);
  r.AddZoom(120, 120, HOLD, 1);
  Picture(r, "_orb", orb, 45, 300);
  r.AddRotate(0, LINEAR, 300);
  r.AddRotate(90, HOLD, 1);
}

// The ice of a chip: `sprite` hidden until its level's part begins at `start`, then it settles in and stays.
void IceLevel(CResourceReader@ r, const string &in name, int sprite, int start) {
  Picture(r, name, sprite, 22, 901);
  Appear(r, start, 300, 130);
}

// A chain strand across the chip at `angle` degrees, and the padlock that only the heavy chain has.
void Chain(CResourceReader@ r, const string &in name, int strand, int padlock, int angle, bool cross) {
  r.CreateAnimationData(name);
  r.AddNamedPart("_chain_2", 0, 1000, 0);
  r.AddNamedPart("all", 0, 1000, 0);
  r.AddNamedPart("_chain_1", 1000, 2000, 0);
  Picture(r, "_strand", strand, 23, 2000);
  r.AddRotate(angle, HOLD, 2000);
  if (cross) {
    Picture(r, "_strand_2", strand, 23, 2000);
    r.AddRotate(-angle, HOLD, 2000);
  }
  Picture(r, "_lock", padlock, 24, 2000);
  r.AddOffset(0, 3, HOLD, 2000);
  r.AddOpaque(255, HOLD, 1000);
  r.AddOpaque(0, HOLD, 1000);
}

// A joined segmental pair along an axis at `angle` degrees: the halves snap together and the joint lights up.
void JoinedPair(CResourceReader@ r, const string &in name, int first, int second, int joint, int angle) {
  Effect(r, name, 600);
  int fx = int(26 * Cosine(angle)), fy = int(26 * Sine(angle));
  int tx = int(21 * Cosine(angle)), ty = int(21 * Sine(angle));
  Picture(r, "_first", first, 20, 600);
  r.AddOffset(-fx, -fy, LINEAR, 300);
  r.AddOffset(-tx, -ty, HOLD, 300);
  Picture(r, "_second", second, 20, 600);
  r.AddOffset(fx, fy, LINEAR, 300);
  r.AddOffset(tx, ty, HOLD, 300);
  Picture(r, "_joint", joint, 21, 600);
  r.AddRotate(angle, HOLD, 600);
  Appear(r, 200, 200, 40);
}

// A counted event flying to the HUD: a pulsing orb with a sparkle.
void Train(CResourceReader@ r, const string &in name, int orb, int spark) {
  Effect(r, name, 800);
  Picture(r, "_orb", orb, 60, 800);
  r.AddZoom(100, 100, LINEAR, 200);
  r.AddZoom(150, 150, LINEAR, 200);
  r.AddZoom(100, 100, LINEAR, 200);
  r.AddZoom(150, 150, LINEAR, 200);
  r.AddZoom(100, 100, HOLD, 1);
  Twinkle(r, "_spark", spark, 61, 0, 0, 0, 800, 800);
}

// A collected gold or silver cell: its plate rises, shrinks and fades with a glint.
void FlyingPlate(CResourceReader@ r, const string &in name, int plate, int spark) {
  Effect(r, name, 700);
  Fly(r, "_plate", plate, 45, 0, 0, 0, -28, 0, 0, 700, 100, 60);
  Twinkle(r, "_glint", spark, 46, 0, -8, 0, 500, 700);
}

// Three puffs of steam rising and spreading, drifting to `side` (1 right, -1 left).
void Steam(CResourceReader@ r, const string &in name, int puff, int side) {
  Effect(r, name, 800);
  Fly(r, "_puff", puff, 40, 0, 0, 6 * side, -30, 0, 0, 800, 60, 150);
  Fly(r, "_puff", puff, 40, -8 * side, 4, -10 * side, -22, 0, 150, 650, 50, 130);
  Fly(r, "_puff", puff, 40, 8 * side, 2, 12 * side, -26, 0, 250, 550, 40, 120);
}

// A level gem: it settles in with a glint, then holds.
void Gem(CResourceReader@ r, const string &in name, int gem, int spark) {
  Effect(r, name, 600);
  Picture(r, "_gem", gem, 2, 600);
  Appear(r, 0, 300, 160);
  Twinkle(r, "_glint", spark, 3, -6, -8, 250, 350, 600);
}

void Fill_board(CResourceReader@ r) {
  // The chip atlas.
  int chips = Slots(r, "chip", TEX_board_chips, 0, 25);
  int ring = Slot(r, "select_ring", TEX_board_chips, 25);
  int burst = Slot(r, "burst", TEX_board_chips, 26);
  int hover = Slot(r, "hover_ring", TEX_board_chips, 27);
  int sparkle = Slot(r, "sparkle", TEX_board_chips, 28);
  int joint = Slot(r, "segment_joint", TEX_board_chips, 29);
  int orb = Slot(r, "orb", TEX_board_chips, 30);
  int rays = Slot(r, "rays", TEX_board_chips, 31);
  int gems = Slots(r, "gem", TEX_board_chips, 32, 10);
  int gemTrail = Slot(r, "gem_trail", TEX_board_chips, 42);
  int gemLight = Slot(r, "gem_light", TEX_board_chips, 43);
  // The cell atlas.
  int marble = Slot(r, "marble", TEX_board_cells, 0);
  int gold = Slot(r, "gold", TEX_board_cells, 1);
  int silver = Slot(r, "silver", TEX_board_cells, 2);
  int stone = Slot(r, "stone", TEX_board_cells, 3);
  int pocket = Slot(r, "pocket", TEX_board_cells, 4);
  int gateFrame = Slot(r, "gate_frame", TEX_board_cells, 5);
  int gateBars = Slot(r, "gate_bars", TEX_board_cells, 6);
  int cellIce = Slot(r, "cell_ice", TEX_board_cells, 7);
  int ice = Slots(r, "chip_ice", TEX_board_cells, 8, 3);
  int strand = Slot(r, "chain_strand", TEX_board_cells, 11);
  int padlock = Slot(r, "padlock", TEX_board_cells, 12);
  int link = Slot(r, "chain_link", TEX_board_cells, 13);
  int flameA = Slot(r, "flame_a", TEX_board_cells, 14);
  int flameB = Slot(r, "flame_b", TEX_board_cells, 15);
  int fireball = Slot(r, "fireball", TEX_board_cells, 16);
  int smoke = Slot(r, "smoke", TEX_board_cells, 17);
  int steam = Slot(r, "steam", TEX_board_cells, 18);
  int shard = Slot(r, "ice_shard", TEX_board_cells, 19);
  int dirt = Slot(r, "dirt", TEX_board_cells, 20);
  int marks = Slots(r, "bonus_mark", TEX_board_cells, 21, 4);
  int orbs = Slots(r, "blast_orb", TEX_board_cells, 25, 3);
  int wave = Slot(r, "hex_wave", TEX_board_cells, 28);
  int glare = Slot(r, "glare", TEX_board_cells, 29);
  int crystal = Slot(r, "snow_crystal", TEX_board_cells, 30);
  int goldSpark = Slot(r, "gold_spark", TEX_board_cells, 31);

  r.CreateModule("block");
  Chip(r, "block_1", chips + 0, ring);
  Chip(r, "block_2", chips + 1, ring);
  Chip(r, "block_3", chips + 2, ring);
  Chip(r, "block_4", chips + 3, ring);
  Chip(r, "block_5", chips + 4, ring);
  Chip(r, "block_6", chips + 5, ring);
  Chip(r, "block_7", chips + 6, ring);
  Chip(r, "block_8", chips + 7, ring);
  Chip(r, "block_9", chips + 8, ring);
  Chip(r, "block_10", chips + 9, ring);
  Chip(r, "block_11", chips + 10, ring);
  Chip(r, "block_12", chips + 11, ring);
  Chip(r, "block_13", chips + 12, ring);
  Chip(r, "block_14", chips + 13, ring);
  Chip(r, "block_15", chips + 14, ring);
  Chip(r, "block_16", chips + 15, ring);
  Chip(r, "block_negative", chips + 16, ring);
  Chip(r, "block_letter", chips + 17, ring);
  int letter = TextInfo(r, "board_letter", FONT_dark, ALIGN_CENTER | VALIGN_MIDDLE, TEXT_board_letter);
  TextAt(r, "_letter", letter, 0, 0, 21, CHIP_LENGTH);
  ChipZoom(r);
  Chip(r, "block_magic", chips + 18, ring);
  Chip(r, "block_hor_1", chips + 19, ring);
  Chip(r, "block_hor_2", chips + 20, ring);
  Chip(r, "block_diagonal_1", chips + 21, ring);
  Chip(r, "block_diagonal_2", chips + 22, ring);
  Chip(r, "block_universal_1", chips + 23, ring);
  Chip(r, "block_universal_2", chips + 24, ring);
  r.CreateAnimationData("block_select");
  r.AddNamedPart("all", 0, 600, 0);
  r.CreateSpriteObjectData("_container");
  r.AddOpaque(255, LINEAR, 300);
  r.AddOpaque(185, LINEAR, 300);
  r.AddOpaque(255, HOLD, 1);
  Effect(r, "block_explode", 450);
  Flash(r, "_burst", burst, 40, 0, 450, 30, 140);
  Scatter(r, "_spark", sparkle, 41, 5, -90, 30, 0, 450, 90, 40);
  Effect(r, "block_over", 600);
  Flash(r, "_ring", hover, 40, 0, 600, 85, 115);
  Effect(r, "block_bonus_explode", 400);
  Flash(r, "_flash", orb, 40, 0, 400, 100, 250);
  Effect(r, "explode_amulet_super", 900);
  Fly(r, "_rays", rays, 40, 0, 0, 0, 0, 60, 0, 900, 40, 230);
  Flash(r, "_amulet", chips + 18, 41, 0, 500, 100, 160);
  Scatter(r, "_spark", goldSpark, 42, 6, -90, 40, 100, 700, 120, 40);
  Glinting(r, "pocket_magic", pocket, 12, goldSpark, -12, -12);
  Effect(r, "show_letter", 700);
  Flash(r, "_shine", rays, 40, 0, 600, 30, 110);
  TextAt(r, "_letter", letter, 0, 0, 41, 700);
  r.AddOpaque(0, LINEAR, 200);
  r.AddOpaque(255, HOLD, 300);
  r.AddOpaque(255, LINEAR, 200);
  r.AddOpaque(0, HOLD, 1);
  // No zoom on the letter: a centred text's vertical place depends on its scale, so it would drift.
  Train(r, "train_1", orb, goldSpark);
  Train(r, "train_2", orb, sparkle);

  r.CreateModule("substrate");
  Glinting(r, "podkladka_marble", marble, 10, sparkle, -10, -13);
  Glinting(r, "podkladka_gold", gold, 10, sparkle, -10, -13);
  Glinting(r, "podkladka_silver", silver, 10, sparkle, -10, -13);
  Glinting(r, "podkladka_stone", stone, 10, sparkle, 9, -12);
  FlyingPlate(r, "podkladka_gold_fly", gold, goldSpark);
  FlyingPlate(r, "podkladka_silver_fly", silver, goldSpark);
  Effect(r, "dirti_field", 600);
  Picture(r, "_dirt", dirt, 15, 600);
  r.AddZoom(30, 30, LINEAR, 250);
  r.AddZoom(110, 110, HOLD, 350);
  // Opaque nearly to the end, when the stone picture replaces it.
  r.AddOpaque(255, HOLD, 480);
  r.AddOpaque(255, LINEAR, 120);
  r.AddOpaque(0, HOLD, 1);
  Scatter(r, "_splash", dirt, 16, 4, -45, 26, 0, 400, 25, 10);
  Effect(r, "blik_stone", 500);
  Twinkle(r, "_glint", sparkle, GLINT_LAYER, 9, -12, 0, 500, 500);

  r.CreateModule("ice");
  Effect(r, "snowflake", 400);
  Picture(r, "_ice", cellIce, 14, 400);
  Appear(r, 0, 400, 80);
  r.CreateAnimationData("freeze");
  r.AddNamedPart("freeze_1", 0, 300, 1);
  r.AddNamedPart("freeze_2", 300, 600, 1);
  r.AddNamedPart("freeze_3", 600, 900, 1);
  r.AddNamedPart("all", 0, 900, 1);
  IceLevel(r, "_ice_1", ice, 0);
  IceLevel(r, "_ice_2", ice + 1, 300);
  IceLevel(r, "_ice_3", ice + 2, 600);
  Effect(r, "defreeze", 500);
  Flash(r, "_flash", ice + 2, 40, 0, 300, 100, 130);
  Scatter(r, "_shard", shard, 41, 6, -60, 30, 0, 500, 120, 60);
  Steam(r, "steam_1", steam, 1);
  Steam(r, "steam_2", steam, -1);
  Effect(r, "freeze_glare", 600);
  Picture(r, "_glare", glare, 40, 600);
  r.AddOffset(-18, 0, LINEAR, 600);
  r.AddOffset(18, 0, HOLD, 1);
  r.AddOpaque(0, LINEAR, 300);
  r.AddOpaque(255, LINEAR, 300);
  r.AddOpaque(0, HOLD, 1);
  Twinkle(r, "_crystal", crystal, 41, 10, -10, 200, 400, 600);

  r.CreateModule("chain");
  Chain(r, "chain", strand, padlock, 60, true);
  Chain(r, "chain_lr", strand, padlock, 0, false);
  Effect(r, "exp_chain_1", 500);
  Scatter(r, "_link", link, 40, 3, -30, 28, 0, 500, 120, 70);
  Effect(r, "exp_chain_2", 700);
  Fly(r, "_lock", padlock, 41, 0, 3, 8, 34, 70, 0, 700, 100, 80);
  Scatter(r, "_link", link, 40, 5, 0, 32, 0, 600, 120, 70);

  r.CreateModule("fire");
  Loop(r, "fire", 400);
  Flicker(r, "_flame", flameA, flameB, 25, 400);
  r.AddZoom(100, 100, LINEAR, 200);
  r.AddZoom(106, 106, LINEAR, 200);
  r.AddZoom(100, 100, HOLD, 1);
  Loop(r, "fire_move", 200);
  Flicker(r, "_flame", flameA, flameB, 44, 200);
  r.AddZoom(70, 70, HOLD, 200);
  Picture(r, "_ball", fireball, 45, 200);
  r.AddZoom(100, 100, LINEAR, 100);
  r.AddZoom(115, 115, LINEAR, 100);
  r.AddZoom(100, 100, HOLD, 1);
  Effect(r, "fire_active", 500);
  Flash(r, "_flame", flameB, 40, 0, 500, 60, 150);
  Fly(r, "_ball", fireball, 41, 0, 0, 0, -26, 0, 0, 450, 100, 60);
  Scatter(r, "_spark", goldSpark, 42, 5, -90, 30, 50, 450, 100, 40);
  Effect(r, "fire_off", 700);
  Fly(r, "_smoke", smoke, 40, 0, 0, 0, -28, 0, 0, 700, 60, 150);
  Fly(r, "_smoke_2", smoke, 40, 6, -4, 8, -22, 0, 150, 550, 40, 110);

  r.CreateModule("bonus");
  BonusMark(r, "hex_bonus", marks, 60);
  BonusMark(r, "one_line_bonus", marks + 1, 0);
  BonusMark(r, "x_line_bonus", marks + 2, 0);
  BonusMark(r, "three_line_bonus", marks + 3, 0);
  BonusSet(r, "bonus_hex_set", marks, wave, rays);
  BonusSet(r, "bonus_one_line_set", marks + 1, wave, rays);
  BonusSet(r, "bonus_x_line_set", marks + 2, wave, rays);
  BonusSet(r, "bonus_three_line_set", marks + 3, wave, rays);
  BonusOrb(r, "bonus_one_line_blast", orbs, orb);
  BonusOrb(r, "bonus_x_line_blast", orbs + 1, orb);
  BonusOrb(r, "bonus_three_line_blast", orbs + 2, orb);
  Effect(r, "bonus_hex_blast", 600);
  Flash(r, "_wave", wave, 40, 0, 600, 100, 290);
  Flash(r, "_rays", rays, 41, 0, 450, 60, 200);
  Flash(r, "_mark", marks, 42, 0, 300, 100, 180);

  r.CreateModule("segmental");
  r.CreateAnimationData("segmental_emitter");
  r.AddNamedPart("_closed", 0, 600, 0);
  r.AddNamedPart("all", 0, 600, 0);
  r.AddNamedPart("_open", 600, 900, 1);
  Picture(r, "_frame", gateFrame, 12, 901);
  Picture(r, "_bars", gateBars, 21, 901);
  r.AddOpaque(255, HOLD, 600);
  r.AddOpaque(255, LINEAR, 300);
  r.AddOpaque(0, HOLD, 1);
  r.AddZoom(100, 100, HOLD, 600);
  r.AddZoom(100, 100, LINEAR, 300);
  r.AddZoom(100, 10, HOLD, 1);
  // A pair is joined along its axis: "h" the rows, "d" the falling diagonal (60 degrees), "bd" the rising one;
  // horizontal pairs only join along rows, diagonal pairs only along diagonals.
  JoinedPair(r, "h_h", chips + 19, chips + 20, joint, 0);
  JoinedPair(r, "d_d", chips + 21, chips + 22, joint, 60);
  JoinedPair(r, "d_bd", chips + 21, chips + 22, joint, 120);
  JoinedPair(r, "ad_h", chips + 23, chips + 24, joint, 0);
  JoinedPair(r, "ad_d", chips + 23, chips + 24, joint, 60);
  JoinedPair(r, "ad_bd", chips + 23, chips + 24, joint, 120);

  r.CreateModule("gems");
  Gem(r, "gem_1", gems + 0, sparkle);
  Gem(r, "gem_2", gems + 1, sparkle);
  Gem(r, "gem_3", gems + 2, sparkle);
  Gem(r, "gem_4", gems + 3, sparkle);
  Gem(r, "gem_5", gems + 4, sparkle);
  Gem(r, "gem_6", gems + 5, sparkle);
  Gem(r, "gem_7", gems + 6, sparkle);
  Gem(r, "gem_8", gems + 7, sparkle);
  Gem(r, "gem_9", gems + 8, sparkle);
  Gem(r, "gem_10", gems + 9, sparkle);
  Loop(r, "lighting", 1200);
  Picture(r, "_light", gemLight, 1, 1200);
  r.AddRotate(0, LINEAR, 1200);
  r.AddRotate(90, HOLD, 1);
  r.AddOpaque(255, LINEAR, 600);
  r.AddOpaque(140, LINEAR, 600);
  r.AddOpaque(255, HOLD, 1);
  Loop(r, "train_gem", 300);
  Picture(r, "_trail", gemTrail, 1, 300);
  r.AddZoom(150, 150, LINEAR, 150);
  r.AddZoom(220, 220, LINEAR, 150);
  r.AddZoom(150, 150, HOLD, 1);
  Twinkle(r, "_spark", goldSpark, 3, 10, 6, 0, 300, 300);
  Effect(r, "exp_on_pr_bar", 700);
  Flash(r, "_rays", rays, 3005, 0, 600, 40, 170);
  Scatter(r, "_spark", sparkle, 3006, 6, -90, 34, 0, 700, 100, 40);
}
