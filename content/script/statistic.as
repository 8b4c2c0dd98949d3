// The stage screens in module "stage" ("show_stage_1" to "show_stage_7") and the statistic screens in module
// "statistic" ("screen_statistic_1" to "_7", one per stage with a gem place for each of its levels), with the
// item panels, the item looks, the combo meter, the combo and score panels and the flash of an item that shows. Both kinds of
// screen open over the board, in its scene, so their layers start above the board's.

const int STAT_LAYER = 20000;
// The combo meter's line, below the item band (its places lie on the band's middle line), above the score well;
// its name stands between the band's lower rim and the meter, as the HUD's bars have theirs over them.
const int STAT_COMBO_Y = 79;
const int STAT_COMBO_CAPTION_Y = STAT_COMBO_Y - 21;

// A placeholder element that carries an animation of a module, fading with the layout.
void StatElement(CResourceReader@ r, const string &in name, const string &in module, const string &in animation,
                 int x, int y, int layer) {
  r.CreateSpriteObjectData(name);
  r.AddSpriteIDResource(-1, MENU_LENGTH);
  r.AddOffset(x, y, HOLD, MENU_LENGTH);
  r.AddLayer(layer, MENU_LENGTH);
  MenuFade(r);
  r.AddSubstAnimation(module, animation);
}

// An empty place the screen fills with an animation of its choice.
void StatPlace(CResourceReader@ r, const string &in name, int x, int y, int layer, int duration) {
  r.CreateSpriteObjectData(name);
  r.AddSpriteIDResource(-1, duration);
  r.AddOffset(x, y, HOLD, duration);
  r.AddLayer(layer, duration);
}

// A still picture or text of a panel (a panel plays "all" as one long frame).
const int STAT_STILL = 100;

void StatPicture(CResourceReader@ r, const string &in name, int sprite, int x, int y, int layer) {
  SpriteAt(r, name, sprite, x, y, layer, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
}

void StatStill(CResourceReader@ r, const string &in name) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, STAT_STILL, 1);
}

// The stage card: "Stage n" over the stage's name, which the screen sets, and "ok".
void StageScreen(CResourceReader@ r, const string &in name, int panel, int numberText, int nameText) {
  r.CreateAnimationData(name);
  MenuPhases(r);
  MenuPicture(r, "_panel", panel, 0, -20, STAT_LAYER);
  MenuText(r, "_stage", numberText, 0, -100, STAT_LAYER + 2);
  MenuText(r, "_title", nameText, 0, -40, STAT_LAYER + 2);
  MenuElement(r, "_item_ok", "button", 0, 70, STAT_LAYER + 1);
}

// The strip of gem places above the card, centred, 44 pixels apart.
void GemPlaces(CResourceReader@ r, int count, int socket) {
  int left = -22 * (count - 1);
  SpriteAt(r, "_l_1", socket, left, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  SpriteAt(r, "_l_2", socket, left + 44, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  SpriteAt(r, "_l_3", socket, left + 88, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  SpriteAt(r, "_l_4", socket, left + 132, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  SpriteAt(r, "_l_5", socket, left + 176, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  SpriteAt(r, "_l_6", socket, left + 220, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  if (count < 8) return;
  SpriteAt(r, "_l_7", socket, left + 264, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  SpriteAt(r, "_l_8", socket, left + 308, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  if (count < 10) return;
  SpriteAt(r, "_l_9", socket, left + 352, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  SpriteAt(r, "_l_10", socket, left + 396, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  if (count < 12) return;
  SpriteAt(r, "_l_11", socket, left + 440, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  SpriteAt(r, "_l_12", socket, left + 484, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  if (count < 14) return;
  SpriteAt(r, "_l_13", socket, left + 528, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  SpriteAt(r, "_l_14", socket, left + 572, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
  if (count < 15) return;
  SpriteAt(r, "_l_15", socket, left + 616, 0, 0, STAT_STILL);
  r.AddHotspot(CENTRE, CENTRE, HOLD, STAT_STILL);
}

// One statistic screen: the card with its texts and places, the gem strip above it and "ok" at its foot.
void StatisticScreen(CResourceReader@ r, const string &in name, const string &in strip, int count, int socket) {
  StatStill(r, strip);
  GemPlaces(r, count, socket);
  r.CreateAnimationData(name);
  MenuPhases(r);
  StatElement(r, "_frame", "statistic", "panel", 0, 10, STAT_LAYER);
  StatElement(r, "_svitok", "statistic", strip, 0, -250, STAT_LAYER + 10);
  MenuElement(r, "_item_ok", "button", 0, 194, STAT_LAYER + 10);
}

// An item's look: what it is, its icon and its count under it.
void StatItem(CResourceReader@ r, const string &in name, int icon, int count, int caption) {
  StatStill(r, name);
  TextAt(r, "_caption", caption, 0, -40, 2, STAT_STILL);
  StatPicture(r, "_icon", icon, 0, 2, 1);
  r.AddZoom(75, 75, HOLD, STAT_STILL);
  TextAt(r, "_item_num", count, 0, 38, 2, STAT_STILL);
}

int StatCaption(CResourceReader@ r, const string &in name, int text) {
  return TextInfo(r, name, FONT_caption, ALIGN_CENTER | VALIGN_MIDDLE, text);
}

// The item panel for n items: places 110 pixels apart, centred in the band.
void StatItemPanel(CResourceReader@ r, const string &in name, int n) {
  StatStill(r, name);
  int left = -55 * (n - 1);
  if (n >= 1) StatPlace(r, "_p_1", left, 0, 0, STAT_STILL);
  if (n >= 2) StatPlace(r, "_p_2", left + 110, 0, 0, STAT_STILL);
  if (n >= 3) StatPlace(r, "_p_3", left + 220, 0, 0, STAT_STILL);
  if (n >= 4) StatPlace(r, "_p_4", left + 330, 0, 0, STAT_STILL);
  if (n >= 5) StatPlace(r, "_p_5", left + 440, 0, 0, STAT_STILL);
  if (n >= 6) StatPlace(r, "_p_6", left + 550, 0, 0, STAT_STILL);
}

void Fill_statistic(CResourceReader@ r) {
  const int stagePanel = Sprite(r, "stage_panel", TEX_stage_panel, 0, 0, TEXW_stage_panel, TEXH_stage_panel);
  const int statPanel = Sprite(r, "statistic_panel", TEX_statistic_panel, 0, 0, TEXW_statistic_panel,
                               TEXH_statistic_panel);
  const int socket = Sprite(r, "statistic_socket", TEX_statistic_socket, 0, 0, TEXW_statistic_socket,
                            TEXH_statistic_socket);
  const int flash = Sprite(r, "statistic_flash", TEX_statistic_flash, 0, 0, TEXW_statistic_flash,
                           TEXH_statistic_flash);
  const int segmental = Sprite(r, "statistic_segmental", TEX_statistic_icons, 0, 0, 64, 64);
  const int gold = Sprite(r, "statistic_gold", TEX_statistic_icons, 64, 0, 64, 64);
  const int silver = Sprite(r, "statistic_silver", TEX_statistic_icons, 128, 0, 64, 64);
  const int negative = Sprite(r, "statistic_negative", TEX_statistic_icons, 192, 0, 64, 64);
  const int amulet = Sprite(r, "statistic_amulet", TEX_statistic_icons, 256, 0, 64, 64);
  const int word = Sprite(r, "statistic_word", TEX_statistic_icons, 320, 0, 64, 64);
  const int comboTrough = Sprite(r, "statistic_combo_trough", TEX_statistic_combo, 0, 0, 256, 20);
  const int comboBlue = Sprite(r, "statistic_combo_blue", TEX_statistic_combo, 0, 22, 240, 12);
  const int comboSilver = Sprite(r, "statistic_combo_silver", TEX_statistic_combo, 0, 36, 240, 12);
  const int comboGold = Sprite(r, "statistic_combo_gold", TEX_statistic_combo, 0, 50, 240, 12);
  const int comboLight = Sprite(r, "statistic_combo_light", TEX_statistic_combo, 0, 64, 240, 12);

  const int centred = ALIGN_CENTER | VALIGN_MIDDLE;
  const int title = TextInfo(r, "statistic_title", FONT_menu_title, centred, TEXT_menu_blank);
  const int plain = TextInfo(r, "statistic_plain", FONT_normal, centred, TEXT_menu_blank);
  const int levelLabel = TextInfo(r, "statistic_level_label", FONT_normal, ALIGN_RIGHT | VALIGN_MIDDLE,
                                  TEXT_statistic_level);
  const int levelNum = TextInfo(r, "statistic_level_num", FONT_menu_title, ALIGN_LEFT | VALIGN_MIDDLE,
                                TEXT_menu_blank);
  const int score = TextInfo(r, "statistic_score_num", FONT_statistic_score, centred, TEXT_menu_blank);
  const int scoreLabel = TextInfo(r, "statistic_score_label", FONT_normal, centred, TEXT_statistic_score);
  const int combos = TextInfo(r, "statistic_combos", FONT_normal, ALIGN_LEFT | VALIGN_MIDDLE,
                              TEXT_statistic_combos);
  const int comboNum = TextInfo(r, "statistic_combo_num", FONT_menu_title, ALIGN_RIGHT | VALIGN_MIDDLE,
                                TEXT_menu_blank);
  const int noBonus = TextInfo(r, "statistic_no_bonus", FONT_normal, centred, TEXT_statistic_no_bonus);
  // The meter's name is the HUD's.
  const int comboCaption = StatCaption(r, "statistic_combo_caption", TEXT_game_combo_caption);

  r.CreateModule("stage");
  StageScreen(r, "show_stage_1", stagePanel, TextInfo(r, "stage_number_1", FONT_normal, centred, TEXT_stage_number_1), title);
  StageScreen(r, "show_stage_2", stagePanel, TextInfo(r, "stage_number_2", FONT_normal, centred, TEXT_stage_number_2), title);
  StageScreen(r, "show_stage_3", stagePanel, TextInfo(r, "stage_number_3", FONT_normal, centred, TEXT_stage_number_3), title);
  StageScreen(r, "show_stage_4", stagePanel, TextInfo(r, "stage_number_4", FONT_normal, centred, TEXT_stage_number_4), title);
  StageScreen(r, "show_stage_5", stagePanel, TextInfo(r, "stage_number_5", FONT_normal, centred, TEXT_stage_number_5), title);
  StageScreen(r, "show_stage_6", stagePanel, TextInfo(r, "stage_number_6", FONT_normal, centred, TEXT_stage_number_6), title);
  StageScreen(r, "show_stage_7", stagePanel, TextInfo(r, "stage_number_7", FONT_normal, centred, TEXT_stage_number_7), title);

  r.CreateModule("statistic");
  // The card: title, "Level n", the stage's name, the item band ("_svitok") and the score well ("_sc_p").
  StatStill(r, "panel");
  StatPicture(r, "_panel", statPanel, 0, 0, 0);
  TextAt(r, "_title", title, 0, -186, 3, STAT_STILL);
  TextAt(r, "_level_label", levelLabel, -6, -144, 3, STAT_STILL);
  TextAt(r, "_level_num", levelNum, 6, -144, 3, STAT_STILL);
  TextAt(r, "_stage_name", plain, 0, -112, 3, STAT_STILL);
  StatPlace(r, "_svitok", 0, -32, 2, STAT_STILL);
  // The band's first animation is the won level's combo meter, under the items; the item panel joins it.
  r.AddSubstAnimation("statistic", "combometr");
  StatPlace(r, "_sc_p", 0, 106, 2, STAT_STILL);

  // The combo meter, as the HUD's but twice as long: its trough below the band's rim, blue from the start,
  // silver from 3 points, gold from 8, and a light over each that blinks when the meter is set.
  ComboMeterLayers(r, comboBlue, comboSilver, comboGold, comboLight, -120);
  r.CreateAnimationData("combometr");
  r.AddNamedPart("all", 0, COMBO_LENGTH, 1);
  TextAt(r, "_caption", comboCaption, 0, STAT_COMBO_CAPTION_Y, 0, COMBO_LENGTH);
  SpriteAt(r, "_trough", comboTrough, 0, STAT_COMBO_Y, 0, COMBO_LENGTH);
  r.AddHotspot(CENTRE, CENTRE, HOLD, COMBO_LENGTH);
  ComboMeterChildren(r, "statistic", STAT_COMBO_Y);

  StatisticScreen(r, "screen_statistic_1", "gem_strip_1", 6, socket);
  StatisticScreen(r, "screen_statistic_2", "gem_strip_2", 8, socket);
  StatisticScreen(r, "screen_statistic_3", "gem_strip_3", 10, socket);
  StatisticScreen(r, "screen_statistic_4", "gem_strip_4", 12, socket);
  StatisticScreen(r, "screen_statistic_5", "gem_strip_5", 14, socket);
  StatisticScreen(r, "screen_statistic_6", "gem_strip_6", 15, socket);
  StatisticScreen(r, "screen_statistic_7", "gem_strip_7", 15, socket);

  // With no item the band says so.
  StatStill(r, "sub_statistic_0");
  TextAt(r, "_none", noBonus, 0, 0, 0, STAT_STILL);
  StatItemPanel(r, "sub_statistic_1", 1);
  StatItemPanel(r, "sub_statistic_2", 2);
  StatItemPanel(r, "sub_statistic_3", 3);
  StatItemPanel(r, "sub_statistic_4", 4);
  StatItemPanel(r, "sub_statistic_5", 5);
  StatItemPanel(r, "sub_statistic_6", 6);

  StatItem(r, "_item_segmental", segmental, plain, StatCaption(r, "statistic_caption_segmental", TEXT_statistic_item_segmental));
  StatItem(r, "_item_gold", gold, plain, StatCaption(r, "statistic_caption_gold", TEXT_statistic_item_gold));
  StatItem(r, "_item_silver", silver, plain, StatCaption(r, "statistic_caption_silver", TEXT_statistic_item_silver));
  StatItem(r, "_item_negative", negative, plain, StatCaption(r, "statistic_caption_negative", TEXT_statistic_item_negative));
  StatItem(r, "_item_amulet", amulet, plain, StatCaption(r, "statistic_caption_amulet", TEXT_statistic_item_amulet));
  StatItem(r, "_item_word", word, plain, StatCaption(r, "statistic_caption_word", TEXT_statistic_item_word));

  // Score well with the combos made: "12 combos" above the score.
  StatStill(r, "s_c_statistic_1");
  TextAt(r, "_combo_num", comboNum, -8, -26, 0, STAT_STILL);
  TextAt(r, "_combo_text", combos, 8, -26, 0, STAT_STILL);
  TextAt(r, "_score_label", scoreLabel, 0, 2, 0, STAT_STILL);
  TextAt(r, "_score_num", score, 0, 28, 0, STAT_STILL);
  // The same well without combos.
  StatStill(r, "s_c_statistic_2");
  TextAt(r, "_score_label", scoreLabel, 0, -14, 0, STAT_STILL);
  TextAt(r, "_score_num", score, 0, 16, 0, STAT_STILL);

  // The flash of an item or the score as it counts: a star that swells and fades.
  r.CreateAnimationData("show_item");
  r.AddNamedPart("all", 0, 400, 1);
  SpriteAt(r, "_flash", flash, 0, 0, STAT_LAYER + 40, 400);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 400);
  r.AddZoom(40, 40, LINEAR, 200);
  r.AddZoom(120, 120, LINEAR, 200);
  r.AddZoom(150, 150, HOLD, 1);
  r.AddOpaque(255, HOLD, 200);
  r.AddOpaque(255, LINEAR, 200);
  r.AddOpaque(0, HOLD, 1);
}
