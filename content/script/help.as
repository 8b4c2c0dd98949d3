// The help screen "screen_help" with its fourteen pages in the modules "hint", "hint_object" and "hint_bonus",
// and the high-score screen "screen_high.show_screen_high" with the bar "screen_high.poloska".

// Over the main menu: a veil, then the panel; the layers lie above every layer of the menu.
const int OVER_MENU = 20;

// A veil over the whole screen, fading with the layout.
void MenuVeil(CResourceReader@ r, int shade) { MenuShade(r, shade, OVER_MENU); }

// A help page: its title and body, held for as long as the page shows.
void HelpPage(CResourceReader@ r, const string &in name, int title, int body) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, 1000, 1);
  TextAt(r, "_title", title, 0, -120, OVER_MENU + 4, 1000);
  TextAt(r, "_body", body, 0, -50, OVER_MENU + 4, 1000);
}

int HelpTitle(CResourceReader@ r, int text) {
  return TextInfo(r, "help_page_title", FONT_menu_title, ALIGN_CENTER | VALIGN_MIDDLE, text);
}
int HelpBody(CResourceReader@ r, int text) {
  return TextInfo(r, "help_page_body", FONT_normal, ALIGN_CENTER | VALIGN_MIDDLE, text);
}

// Pictures of the help pages, drawn with the board's own chips and cells, small, in a well below the text.
// Page coordinates: the well spans y 10 to 140; cells at 80 % stand 39 apart in a row, rows 34 apart, a row
// below shifted by half a cell.
const int PIC = OVER_MENU + 5;
const int PIC_ZOOM = 80;
const int STEP_X = 39;
const int STEP_Y = 34;
// Chip slots of the board's atlas (block_1 is slot 0) and cell slots, as board.as lays them out.
const int RED = 0;
const int ORANGE = 1;
const int YELLOW = 2;
const int LIME = 3;
const int GREEN = 4;
const int TEAL = 5;
const int BLUE = 6;
const int VIOLET = 9;
const int DARK = 16;
const int AMULET = 18;
const int HALF_1 = 19;
const int HALF_2 = 20;
const int BURST = 26;
const int SPARKLE = 28;
const int JOINT = 29;
const int ORB = 30;
const int MARBLE = 0;
const int GOLD = 1;
const int SILVER = 2;
const int STONE = 3;
const int POCKET = 4;
const int GATE_FRAME = 5;
const int GATE_BARS = 6;
const int CELL_ICE = 7;
const int CHIP_ICE = 8;
const int STRAND = 11;
const int PADLOCK = 12;
const int LINK = 13;
const int FLAME = 14;
const int FIREBALL = 16;
const int SMOKE = 17;
const int STEAM = 18;
const int SHARD = 19;
const int DIRT = 20;
const int MARK = 21;
const int GOLD_SPARK = 31;

// Sprite ids of the help pictures, set once by Fill_help.
int helpChip = 0;
int helpCell = 0;
int helpMark = 0;

// A centred picture of a page at (x, y), at `zoom` percent, turned by `degrees`, with opacity `alpha`.
void HelpSprite(CResourceReader@ r, int sprite, int x, int y, int layer, int zoom, float degrees, int alpha) {
  r.CreateSpriteObjectData("_picture");
  r.AddSpriteIDResource(sprite, 1000);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 1000);
  r.AddOffset(x, y, HOLD, 1000);
  r.AddLayer(layer, 1000);
  if (zoom != 100) r.AddZoom(zoom, zoom, HOLD, 1000);
  if (degrees != 0) r.AddRotate(degrees, HOLD, 1000);
  if (alpha != 255) r.AddOpaque(alpha, HOLD, 1000);
}
// A chip of the board's atlas (slot), or an overlay of the cell atlas over a chip.
void HelpChip(CResourceReader@ r, int slot, int x, int y) { HelpSprite(r, helpChip + slot, x, y, PIC + 2, PIC_ZOOM, 0, 255); }
void HelpOver(CResourceReader@ r, int slot, int x, int y) { HelpSprite(r, helpCell + slot, x, y, PIC + 3, PIC_ZOOM, 0, 255); }
// A cell of the given substrate with a chip on it (a negative chip: none).
void HelpCell(CResourceReader@ r, int substrate, int chip, int x, int y) {
  HelpSprite(r, helpCell + substrate, x, y, PIC + 1, PIC_ZOOM, 0, 255);
  if (chip >= 0) HelpChip(r, chip, x, y);
}
// `count` marble cells in a row from x, each with the same chip.
void HelpRow(CResourceReader@ r, int chip, int count, int x, int y) {
  for (int i = 0; i < count; i++) HelpCell(r, MARBLE, chip, x + i * STEP_X, y);
}
// The brass arrow from before to after, turned by `degrees` (90 points down).
void HelpArrow(CResourceReader@ r, int x, int y, float degrees) { HelpSprite(r, helpMark, x, y, PIC + 4, 100, degrees, 255); }
// A bonus gem with its mark (cell slot) at (x, 75), and the blast orbs along the lines its mark clears: the hex
// mark its six neighbours, the line mark its row, the X mark both diagonals, the star mark all three lines.
void HelpBonusBurst(CResourceReader@ r, int mark, int x) {
  const int y = 75;
  if (mark == MARK) {
    HelpCell(r, MARBLE, ORANGE, x - STEP_X, y);
    HelpCell(r, MARBLE, TEAL, x + STEP_X, y);
    HelpCell(r, MARBLE, GREEN, x - STEP_X / 2, y - STEP_Y);
    HelpCell(r, MARBLE, BLUE, x + STEP_X / 2, y - STEP_Y);
    HelpCell(r, MARBLE, LIME, x - STEP_X / 2, y + STEP_Y);
    HelpCell(r, MARBLE, YELLOW, x + STEP_X / 2, y + STEP_Y);
    for (int i = 0; i < 6; i++)
      HelpSprite(r, helpChip + BURST, x + int(STEP_X * Cosine(60 * i)), y + int(STEP_Y * 1.15f * Sine(60 * i)), PIC + 3,
                 60, 0, 170);
  } else {
    const bool row = mark == MARK + 1 || mark == MARK + 3;
    const bool diagonals = mark == MARK + 2 || mark == MARK + 3;
    for (int i = -3; i <= 3; i++) {
      if (i == 0) continue;
      if (row) {
        HelpCell(r, MARBLE, -1, x + i * STEP_X, y);
        HelpSprite(r, helpChip + ORB, x + i * STEP_X, y, PIC + 3, 60, 0, 230);
      }
      if (diagonals && i >= -1 && i <= 1) {
        HelpCell(r, MARBLE, -1, x + i * STEP_X / 2, y + i * STEP_Y);
        HelpCell(r, MARBLE, -1, x - i * STEP_X / 2, y + i * STEP_Y);
        HelpSprite(r, helpChip + ORB, x + i * STEP_X / 2, y + i * STEP_Y, PIC + 3, 60, 0, 230);
        HelpSprite(r, helpChip + ORB, x - i * STEP_X / 2, y + i * STEP_Y, PIC + 3, 60, 0, 230);
      }
    }
  }
  HelpCell(r, MARBLE, RED, x, y);
  HelpSprite(r, helpCell + mark, x, y, PIC + 3, PIC_ZOOM, 0, 255);
}

// The well behind a page's picture.
void HelpWell(CResourceReader@ r, int well) {
  r.CreateSpriteObjectData("_well");
  r.AddSpriteIDResource(well, 1000);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 1000);
  r.AddOffset(0, 75, HOLD, 1000);
  r.AddLayer(PIC, 1000);
}

// A row of the table: the name on the left, the score on the right.
void HighRow(CResourceReader@ r, const string &in name, const string &in score, int y, int nameInfo, int scoreInfo) {
  TextAt(r, name, nameInfo, -180, y, 3, 100);
  TextAt(r, score, scoreInfo, 180, y, 3, 100);
}

void Fill_help(CResourceReader@ r) {
  const int shade = Sprite(r, "help_shade", TEX_menu_shade, 0, 0, TEXW_menu_shade, TEXH_menu_shade);
  const int helpPanel = Sprite(r, "help_panel", TEX_help_panel_help, 0, 0, TEXW_help_panel_help, TEXH_help_panel_help);
  const int highPanel = Sprite(r, "high_panel", TEX_help_panel_high, 0, 0, TEXW_help_panel_high, TEXH_help_panel_high);
  const int bar = Sprite(r, "high_bar", TEX_help_bar, 0, 0, TEXW_help_bar, TEXH_help_bar);
  const int centred = ALIGN_CENTER | VALIGN_MIDDLE;
  const int title = TextInfo(r, "help_title", FONT_menu_title, centred, TEXT_menu_blank);
  const int pageNumber = TextInfo(r, "help_page_num", FONT_normal, centred, TEXT_menu_blank);
  const int rowName = TextInfo(r, "high_name", FONT_normal, ALIGN_LEFT | VALIGN_MIDDLE, TEXT_menu_blank);
  const int rowScore = TextInfo(r, "high_score", FONT_normal, ALIGN_RIGHT | VALIGN_MIDDLE, TEXT_menu_blank);

  r.CreateModule("help");
  r.CreateAnimationData("help_frame");
  r.AddNamedPart("all", 0, 100, 1);
  r.CreateSpriteObjectData("_panel");
  r.AddSpriteIDResource(helpPanel, 100);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 100);
  r.AddLayer(0, 100);
  TextAt(r, "_title", title, 0, -206, 3, 100);
  TextAt(r, "_page_num", pageNumber, 0, 150, 3, 100);

  r.CreateAnimationData("screen_help");
  MenuPhases(r);
  ModuleElement(r, "_frame", "help", "help_frame", 0, 0, OVER_MENU + 1); // first: the screen finds its title there
  MenuVeil(r, shade);
  r.CreateSpriteObjectData("_help");
  r.AddSpriteIDResource(-1, MENU_LENGTH);
  r.AddOffset(0, -20, HOLD, MENU_LENGTH);
  r.AddLayer(OVER_MENU + 3, MENU_LENGTH);
  MenuFade(r);
  MenuElement(r, "_item_prev", "button", -200, 196, OVER_MENU + 2);
  MenuElement(r, "_item_ok", "button", 0, 196, OVER_MENU + 2);
  MenuElement(r, "_item_next", "button", 200, 196, OVER_MENU + 2);

  helpChip = Slots(r, "help_chip", TEX_board_chips, 0, 32);
  helpCell = Slots(r, "help_cell", TEX_board_cells, 0, 32);
  helpMark = Slots(r, "help_mark", TEX_help_marks, 0, 5);
  const int well = Sprite(r, "help_well", TEX_help_picture_well, 0, 0, TEXW_help_picture_well, TEXH_help_picture_well);
  const int comboBlue = Sprite(r, "help_combo_blue", TEX_game_bars, 0, 32, 120, 16);
  const int comboSilver = Sprite(r, "help_combo_silver", TEX_game_bars, 0, 48, 120, 16);
  const int comboGold = Sprite(r, "help_combo_gold", TEX_game_bars, 0, 64, 120, 16);
  const int eye = Sprite(r, "help_eye", TEX_game_pieces, 0, 0, 64, 64);
  const int shot = Sprite(r, "help_shot", TEX_game_pieces, 128, 0, 64, 64);
  const int whirl = Sprite(r, "help_whirl", TEX_game_pieces, 192, 0, 64, 64);
  const int scroll = Sprite(r, "help_scroll", TEX_game_scroll, 0, 0, 480, 64);

  r.CreateModule("hint");
  // Match three: a swap of two neighbours lines up three reds, which burst.
  HelpPage(r, "help_2", HelpTitle(r, TEXT_help_2_title), HelpBody(r, TEXT_help_2_body));
  HelpWell(r, well);
  HelpCell(r, MARBLE, RED, -220, 58);
  HelpCell(r, MARBLE, RED, -181, 58);
  HelpCell(r, MARBLE, GREEN, -142, 58);
  HelpCell(r, MARBLE, YELLOW, -103, 58);
  HelpCell(r, MARBLE, TEAL, -200, 92);
  HelpCell(r, MARBLE, YELLOW, -161, 92);
  HelpCell(r, MARBLE, RED, -122, 92);
  HelpSprite(r, helpMark + 4, -132, 75, PIC + 1, 70, 0, 255);
  HelpArrow(r, 0, 75, 0);
  HelpCell(r, MARBLE, RED, 83, 58);
  HelpCell(r, MARBLE, RED, 122, 58);
  HelpCell(r, MARBLE, RED, 161, 58);
  HelpCell(r, MARBLE, YELLOW, 200, 58);
  HelpCell(r, MARBLE, TEAL, 103, 92);
  HelpCell(r, MARBLE, YELLOW, 142, 92);
  HelpCell(r, MARBLE, GREEN, 181, 92);
  HelpSprite(r, helpChip + BURST, 83, 58, PIC + 3, 70, 0, 200);
  HelpSprite(r, helpChip + BURST, 122, 58, PIC + 3, 70, 30, 200);
  HelpSprite(r, helpChip + BURST, 161, 58, PIC + 3, 70, 60, 200);
  // Cascades: the gems above an emptied cell fall into it, and a new gem comes in at the top.
  HelpPage(r, "help_3", HelpTitle(r, TEXT_help_3_title), HelpBody(r, TEXT_help_3_body));
  HelpWell(r, well);
  HelpCell(r, MARBLE, BLUE, -200, 41);
  HelpCell(r, MARBLE, ORANGE, -161, 41);
  HelpCell(r, MARBLE, LIME, -122, 41);
  HelpCell(r, MARBLE, LIME, -180, 75);
  HelpCell(r, MARBLE, VIOLET, -141, 75);
  HelpCell(r, MARBLE, BLUE, -200, 109);
  HelpCell(r, MARBLE, -1, -161, 109);
  HelpCell(r, MARBLE, ORANGE, -122, 109);
  HelpSprite(r, helpChip + SPARKLE, -161, 109, PIC + 3, 60, 0, 255);
  HelpArrow(r, -66, 75, 90);
  HelpArrow(r, 10, 75, 0);
  HelpCell(r, MARBLE, GREEN, 122, 41);
  HelpCell(r, MARBLE, BLUE, 83, 41);
  HelpCell(r, MARBLE, LIME, 161, 41);
  HelpCell(r, MARBLE, LIME, 103, 75);
  HelpCell(r, MARBLE, ORANGE, 142, 75);
  HelpCell(r, MARBLE, BLUE, 83, 109);
  HelpCell(r, MARBLE, VIOLET, 122, 109);
  HelpCell(r, MARBLE, ORANGE, 161, 109);
  HelpSprite(r, helpChip + SPARKLE, 122, 32, PIC + 3, 60, 0, 255);
  // Gold and silver: gems burst on a gold and a silver cell; the plates fly off as they are collected and the
  // cells are marble again.
  HelpPage(r, "help_4", HelpTitle(r, TEXT_help_4_title), HelpBody(r, TEXT_help_4_body));
  HelpWell(r, well);
  HelpCell(r, GOLD, RED, -180, 75);
  HelpCell(r, SILVER, RED, -141, 75);
  HelpCell(r, MARBLE, RED, -102, 75);
  HelpSprite(r, helpChip + BURST, -180, 75, PIC + 3, 70, 0, 200);
  HelpSprite(r, helpChip + BURST, -141, 75, PIC + 3, 70, 30, 200);
  HelpSprite(r, helpChip + BURST, -102, 75, PIC + 3, 70, 60, 200);
  HelpArrow(r, -10, 75, 0);
  HelpCell(r, MARBLE, -1, 80, 92);
  HelpCell(r, MARBLE, -1, 119, 92);
  HelpCell(r, MARBLE, -1, 158, 92);
  HelpSprite(r, helpCell + GOLD, 90, 40, PIC + 3, 55, -25, 255);
  HelpSprite(r, helpCell + SILVER, 138, 34, PIC + 3, 55, 30, 255);
  HelpSprite(r, helpCell + GOLD_SPARK, 112, 28, PIC + 4, 80, 0, 255);
  HelpSprite(r, helpCell + GOLD_SPARK, 160, 50, PIC + 4, 60, 0, 255);
  // Combos and whirlwind: the meter fills blue, then silver, then gold; the eye shoots and the shots turn cells
  // silver and gold under their gems. The whirlwind turns the ring of gems round the gem it is aimed at.
  HelpPage(r, "help_5", HelpTitle(r, TEXT_help_5_title), HelpBody(r, TEXT_help_5_body));
  HelpWell(r, well);
  HelpSprite(r, eye, -250, 75, PIC + 2, 70, 0, 255);
  HelpSprite(r, comboBlue, -165, 45, PIC + 1, 100, 0, 255);
  HelpSprite(r, comboSilver, -165, 75, PIC + 1, 100, 0, 255);
  HelpSprite(r, comboGold, -165, 105, PIC + 1, 100, 0, 255);
  HelpSprite(r, shot, -80, 75, PIC + 2, 70, 0, 255);
  HelpSprite(r, helpMark, -40, 75, PIC + 4, 60, 0, 255);
  HelpCell(r, SILVER, BLUE, 0, 58);
  HelpCell(r, GOLD, GREEN, 20, 92);
  HelpCell(r, MARBLE, ORANGE, 161, 41);
  HelpCell(r, MARBLE, RED, 200, 41);
  HelpCell(r, MARBLE, TEAL, 141, 75);
  HelpCell(r, MARBLE, YELLOW, 219, 75);
  HelpCell(r, MARBLE, LIME, 161, 109);
  HelpCell(r, MARBLE, VIOLET, 200, 109);
  HelpSprite(r, whirl, 180, 75, PIC + 4, 60, 0, 255);
  HelpSprite(r, helpMark, 100, 75, PIC + 4, 60, 0, 255);
  HelpSprite(r, whirl, 72, 75, PIC + 2, 45, 0, 255);
  // Ice: frost thickens round a gem in three steps; a match beside it breaks the ice.
  HelpPage(r, "help_6", HelpTitle(r, TEXT_help_6_title), HelpBody(r, TEXT_help_6_body));
  HelpWell(r, well);
  HelpCell(r, MARBLE, BLUE, -220, 75);
  HelpOver(r, CHIP_ICE, -220, 75);
  HelpCell(r, MARBLE, BLUE, -160, 75);
  HelpOver(r, CHIP_ICE + 1, -160, 75);
  HelpCell(r, MARBLE, BLUE, -100, 75);
  HelpOver(r, CHIP_ICE + 2, -100, 75);
  HelpArrow(r, -30, 75, 0);
  HelpRow(r, TEAL, 3, 40, 58);
  HelpCell(r, MARBLE, BLUE, 138, 92);
  HelpSprite(r, helpCell + SHARD, 122, 82, PIC + 3, 80, 0, 255);
  HelpSprite(r, helpCell + SHARD, 158, 102, PIC + 3, 80, 120, 255);
  HelpSprite(r, helpCell + SHARD, 150, 76, PIC + 3, 70, 240, 255);
  HelpSprite(r, helpChip + BURST, 79, 58, PIC + 3, 60, 0, 180);
  // Chains: a chained gem is held in its cell until a match breaks the chain.
  HelpPage(r, "help_7", HelpTitle(r, TEXT_help_7_title), HelpBody(r, TEXT_help_7_body));
  HelpWell(r, well);
  HelpSprite(r, helpCell + MARBLE, -120, 75, PIC + 1, 110, 0, 255);
  HelpSprite(r, helpChip + VIOLET, -120, 75, PIC + 2, 110, 0, 255);
  HelpSprite(r, helpCell + STRAND, -120, 75, PIC + 3, 110, 0, 255);
  HelpSprite(r, helpCell + PADLOCK, -102, 92, PIC + 4, 70, 0, 255);
  HelpArrow(r, 0, 75, 0);
  HelpSprite(r, helpCell + MARBLE, 120, 75, PIC + 1, 110, 0, 255);
  HelpSprite(r, helpChip + VIOLET, 120, 75, PIC + 2, 110, 0, 255);
  HelpSprite(r, helpCell + LINK, 80, 100, PIC + 3, 90, 30, 255);
  HelpSprite(r, helpCell + LINK, 162, 48, PIC + 3, 90, -40, 255);
  HelpSprite(r, helpCell + LINK, 170, 106, PIC + 3, 80, 70, 220);
  r.CreateModule("hint_object");
  // Stones and dark gems: gems burst on stone cells and leave marble; a dark gem soils the cell it lands on.
  HelpPage(r, "help_8", HelpTitle(r, TEXT_help_8_title), HelpBody(r, TEXT_help_8_body));
  HelpWell(r, well);
  HelpCell(r, STONE, TEAL, -250, 75);
  HelpCell(r, STONE, TEAL, -211, 75);
  HelpCell(r, STONE, TEAL, -172, 75);
  HelpSprite(r, helpChip + BURST, -250, 75, PIC + 3, 70, 0, 200);
  HelpSprite(r, helpChip + BURST, -211, 75, PIC + 3, 70, 30, 200);
  HelpSprite(r, helpChip + BURST, -172, 75, PIC + 3, 70, 60, 200);
  HelpSprite(r, helpMark, -118, 75, PIC + 4, 60, 0, 255);
  HelpCell(r, MARBLE, -1, -70, 75);
  HelpCell(r, MARBLE, -1, -31, 75);
  HelpCell(r, MARBLE, -1, 8, 75);
  HelpSprite(r, helpChip + SPARKLE, -31, 52, PIC + 3, 60, 0, 255);
  HelpCell(r, MARBLE, DARK, 110, 75);
  HelpSprite(r, helpMark, 170, 75, PIC + 4, 60, 0, 255);
  HelpCell(r, STONE, DARK, 235, 75);
  HelpSprite(r, helpCell + DIRT, 222, 95, PIC + 3, 50, 0, 230);
  HelpSprite(r, helpCell + DIRT, 252, 92, PIC + 3, 40, 40, 230);
  // Letters: letter tiles fall among the gems and fill the word scroll in order.
  HelpPage(r, "help_9", HelpTitle(r, TEXT_help_9_title), HelpBody(r, TEXT_help_9_body));
  HelpWell(r, well);
  HelpCell(r, MARBLE, ORANGE, -220, 58);
  HelpCell(r, MARBLE, -1, -181, 58);
  HelpSprite(r, helpMark + 1, -181, 58, PIC + 2, PIC_ZOOM, 0, 255);
  HelpCell(r, MARBLE, GREEN, -142, 58);
  HelpCell(r, MARBLE, -1, -200, 92);
  HelpSprite(r, helpMark + 2, -200, 92, PIC + 2, PIC_ZOOM, 0, 255);
  HelpCell(r, MARBLE, BLUE, -161, 92);
  HelpArrow(r, -70, 75, 0);
  HelpSprite(r, scroll, 110, 75, PIC + 1, 55, 0, 255);
  HelpSprite(r, helpMark + 1, 70, 75, PIC + 2, 70, 0, 255);
  HelpSprite(r, helpMark + 2, 110, 75, PIC + 2, 70, 0, 255);
  HelpSprite(r, helpMark + 3, 150, 75, PIC + 2, 70, 0, 120);
  // Artefacts and pairs: an amulet led down drops into a magic pocket; two halves of a pair, one in at a gate,
  // slide together and join.
  HelpPage(r, "help_10", HelpTitle(r, TEXT_help_10_title), HelpBody(r, TEXT_help_10_body));
  HelpWell(r, well);
  HelpCell(r, MARBLE, AMULET, -240, 41);
  HelpCell(r, MARBLE, GREEN, -220, 75);
  HelpSprite(r, helpMark + 4, -240, 109, PIC + 1, 80, 0, 255);
  HelpCell(r, POCKET, -1, -240, 109);
  HelpSprite(r, helpMark, -190, 75, PIC + 4, 55, 90, 255);
  HelpSprite(r, helpMark + 4, -120, 75, PIC + 1, 100, 0, 255);
  HelpSprite(r, helpCell + POCKET, -120, 75, PIC + 2, 90, 0, 255);
  HelpSprite(r, helpChip + AMULET, -120, 71, PIC + 3, 80, 0, 255);
  HelpSprite(r, helpChip + SPARKLE, -97, 54, PIC + 4, 60, 0, 255);
  HelpCell(r, MARBLE, HALF_1, -20, 75);
  HelpSprite(r, helpCell + GATE_FRAME, -20, 75, PIC + 3, PIC_ZOOM, 0, 255);
  HelpCell(r, MARBLE, RED, 19, 75);
  HelpCell(r, MARBLE, BLUE, 58, 75);
  HelpCell(r, MARBLE, HALF_2, 97, 75);
  HelpSprite(r, helpMark, 155, 75, PIC + 4, 60, 0, 255);
  HelpCell(r, MARBLE, HALF_1, 205, 75);
  HelpCell(r, MARBLE, HALF_2, 244, 75);
  HelpSprite(r, helpChip + JOINT, 225, 75, PIC + 3, 90, 0, 255);
  HelpSprite(r, helpChip + SPARKLE, 252, 50, PIC + 4, 60, 0, 255);
  // Fire: a burning gem in a line sends flames both ways along it, which steam the ice off a frozen gem and break
  // a chain; left alone, a burning gem burns the gem below it and sinks into its place.
  HelpPage(r, "help_11", HelpTitle(r, TEXT_help_11_title), HelpBody(r, TEXT_help_11_body));
  HelpWell(r, well);
  HelpCell(r, MARBLE, BLUE, -230, 75);
  HelpOver(r, CHIP_ICE + 2, -230, 75);
  HelpSprite(r, helpCell + STEAM, -230, 52, PIC + 4, 80, 0, 220);
  HelpCell(r, MARBLE, YELLOW, -171, 75);
  HelpCell(r, MARBLE, YELLOW, -132, 75);
  HelpOver(r, FLAME, -132, 72);
  HelpCell(r, MARBLE, YELLOW, -93, 75);
  HelpCell(r, MARBLE, VIOLET, -34, 75);
  HelpSprite(r, helpCell + LINK, -45, 95, PIC + 4, 70, 30, 255);
  HelpSprite(r, helpCell + LINK, -20, 55, PIC + 4, 70, -40, 255);
  HelpSprite(r, helpCell + FIREBALL, -201, 75, PIC + 4, 60, 180, 255);
  HelpSprite(r, helpCell + FIREBALL, -63, 75, PIC + 4, 60, 0, 255);
  HelpCell(r, MARBLE, ORANGE, 90, 41);
  HelpOver(r, FLAME, 90, 38);
  HelpCell(r, MARBLE, GREEN, 110, 75);
  HelpSprite(r, helpCell + SMOKE, 110, 72, PIC + 3, 80, 0, 200);
  HelpSprite(r, helpMark, 170, 75, PIC + 4, 60, 0, 255);
  HelpCell(r, MARBLE, -1, 210, 41);
  HelpCell(r, MARBLE, ORANGE, 230, 75);
  HelpOver(r, FLAME, 230, 72);
  r.CreateModule("hint_bonus");
  // The four bonus gems: a longer match leaves a gem with its mark, and what the mark clears when it bursts.
  HelpPage(r, "help_13", HelpTitle(r, TEXT_help_13_title), HelpBody(r, TEXT_help_13_body));
  HelpWell(r, well);
  HelpRow(r, RED, 4, -250, 75);
  HelpArrow(r, -48, 75, 0);
  HelpBonusBurst(r, MARK, 120);
  HelpPage(r, "help_14", HelpTitle(r, TEXT_help_14_title), HelpBody(r, TEXT_help_14_body));
  HelpWell(r, well);
  HelpRow(r, RED, 5, -255, 75);
  HelpArrow(r, -48, 75, 0);
  HelpBonusBurst(r, MARK + 1, 120);
  HelpPage(r, "help_15", HelpTitle(r, TEXT_help_15_title), HelpBody(r, TEXT_help_15_body));
  HelpWell(r, well);
  HelpRow(r, RED, 5, -255, 58);
  HelpCell(r, MARBLE, RED, -216, 92);
  HelpArrow(r, -48, 75, 0);
  HelpBonusBurst(r, MARK + 2, 120);
  HelpPage(r, "help_16", HelpTitle(r, TEXT_help_16_title), HelpBody(r, TEXT_help_16_body));
  HelpWell(r, well);
  HelpRow(r, RED, 5, -255, 58);
  HelpRow(r, RED, 2, -235, 92);
  HelpArrow(r, -48, 75, 0);
  HelpBonusBurst(r, MARK + 3, 120);

  r.CreateModule("screen_high");
  r.CreateAnimationData("panel");
  r.AddNamedPart("all", 0, 100, 1);
  r.CreateSpriteObjectData("_panel");
  r.AddSpriteIDResource(highPanel, 100);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 100);
  r.AddLayer(0, 100);
  TextAt(r, "_title", title, 0, -201, 3, 100);
  HighRow(r, "_text_1", "_num_1", -140, rowName, rowScore);
  HighRow(r, "_text_2", "_num_2", -102, rowName, rowScore);
  HighRow(r, "_text_3", "_num_3", -64, rowName, rowScore);
  HighRow(r, "_text_4", "_num_4", -26, rowName, rowScore);
  HighRow(r, "_text_5", "_num_5", 12, rowName, rowScore);
  HighRow(r, "_text_6", "_num_6", 50, rowName, rowScore);
  HighRow(r, "_text_7", "_num_7", 88, rowName, rowScore);
  HighRow(r, "_text_8", "_num_8", 126, rowName, rowScore);

  r.CreateAnimationData("show_screen_high");
  MenuPhases(r);
  ModuleElement(r, "_frame", "screen_high", "panel", 0, 0, OVER_MENU + 1); // first: the screen finds its rows there
  MenuVeil(r, shade);
  MenuElement(r, "_item_ok", "button", 0, 190, OVER_MENU + 2);

  // The bar lies 8 pixels above its score's place, so its hot spot sits 8 pixels above its middle.
  r.CreateAnimationData("poloska");
  r.AddNamedPart("all", 0, 1200, 0);
  r.CreateSpriteObjectData("_bar");
  r.AddSpriteIDResource(bar, 1201);
  r.AddHotspot(CENTRE, 2333, HOLD, 1201);
  r.AddLayer(0, 1201);
  r.AddOpaque(255, LINEAR, 600);
  r.AddOpaque(140, LINEAR, 600);
  r.AddOpaque(255, HOLD, 1);
}
