// The in-game screen in module "screen_game": the layout "screen_game_process" with its HUD strip (score, level
// bar with the gem's place, combo meter, whirlwind meter, "menu" button), the combo eye and shot, the word scroll
// "roll_word"; the curtain "dark_50" of module "screen_common"; the won level's banner and the whirlwind prompt of
// module "main_menu"; the level backgrounds "back_1" to "back_8".
//
// The layout's root sits at the screen centre (400, 300), so offsets are from there; the HUD strip is the top
// 84 pixels. Bars are played by frame: the frame shown is the value times the bar's length, so each fill grows
// over the whole length of its animation. Layers: background 0, board 10-60, HUD 100-120, curtain 900, banner
// 950, word scroll 20000 (the scroll itself draws there).

const int HUD_TOP = -300;
// The whirlwind's button: the board's idle state starts the aim on a click within 25 pixels of (63, 491).
const int WHIRL_BUTTON_X = 63 - 400;
const int WHIRL_BUTTON_Y = 491 - 300;
const int BAR_LENGTH = 1000;
// The combo meter counts 13 points, 100 ms each; silver shots cost 3, gold shots 8.
const int COMBO_POINT = 100;
const int COMBO_LENGTH = 13 * COMBO_POINT;

// A fill that grows from its left end to its full width over `length` ms; its hot spot is its left middle.
void GameFill(CResourceReader@ r, const string &in name, int sprite, int x, int layer, int length) {
  r.CreateSpriteObjectData(name);
  r.AddSpriteIDResource(sprite, length);
  r.AddHotspot(0, CENTRE, HOLD, length);
  r.AddOffset(x, 0, HOLD, length);
  r.AddLayer(layer, length);
  r.AddZoom(0, 100, LINEAR, length);
  r.AddZoom(100, 100, HOLD, 1);
}

// A bar animation of one fill, `length` ms long.
void GameBar(CResourceReader@ r, const string &in name, int sprite, int x, int length) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, length, 1);
  GameFill(r, "_fill", sprite, x, 1, length);
}

// An element of a bar or of the layout that carries another animation of this module.
void GameElement(CResourceReader@ r, const string &in name, const string &in animation, int x, int y, int layer,
                 int length) {
  ElementOf(r, name, "screen_game", animation, x, y, layer, length);
}

// A combo layer: hidden until the meter reaches `from` points, then it grows with the meter from x = `left`.
void ComboLayer(CResourceReader@ r, const string &in name, int sprite, int left, int from) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, COMBO_LENGTH, 1);
  GameFill(r, "_fill", sprite, left, 1, COMBO_LENGTH);
  if (from > 0) r.AddOpaque(0, HOLD, from * COMBO_POINT);
  r.AddOpaque(255, HOLD, COMBO_LENGTH - from * COMBO_POINT);
}

// The combo meter's layers, filling from x = `left`: blue from the start, silver from 3 points, gold from 8, and
// the light over each.
void ComboMeterLayers(CResourceReader@ r, int blue, int silver, int gold, int light, int left) {
  r.CreateAnimationData("combo_light");
  r.AddNamedPart("all", 0, COMBO_LENGTH, 1);
  GameFill(r, "_glow", light, left, 4, COMBO_LENGTH);
  ComboLayer(r, "combo_blue", blue, left, 0);
  ComboLayer(r, "combo_silver", silver, left, 3);
  ComboLayer(r, "combo_gold", gold, left, 8);
}

// The combo meter's children at height y, each carrying a layer of `module`.
void ComboMeterChildren(CResourceReader@ r, const string &in module, int y) {
  ElementOf(r, "_blue", module, "combo_blue", 0, y, 1, COMBO_LENGTH);
  ElementOf(r, "_silver", module, "combo_silver", 0, y, 2, COMBO_LENGTH);
  ElementOf(r, "_gold", module, "combo_gold", 0, y, 3, COMBO_LENGTH);
  ElementOf(r, "_light_blue", module, "combo_light", 0, y, 4, COMBO_LENGTH);
  ElementOf(r, "_light_silver", module, "combo_light", 0, y, 4, COMBO_LENGTH);
  ElementOf(r, "_light_gold", module, "combo_light", 0, y, 4, COMBO_LENGTH);
}

// A piece of a 64x64 slot of the pieces atlas, centred.
int GamePiece(CResourceReader@ r, const string &in name, int slot) {
  return Sprite(r, name, TEX_game_pieces, slot * 64, 0, 64, 64);
}

// A clipping of the whole screen's size at `layer`, from its top left corner at the animation's place.
void BoardClip(CResourceReader@ r, const string &in name, int layer) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, 1000, 0);
  r.CreateClippingObjectData(name);
  r.AddOffset(0, 0, HOLD, 1000);
  r.AddHotspot(0, 0, HOLD, 1000);
  r.AddLayer(layer, 1000);
  r.AddZoom(800, 600, HOLD, 1000);
}

// A background: the picture fills the screen, centred on the root.
void GameBackground(CResourceReader@ r, int sprite) {
  r.AddNamedPart("all", 0, 1000, 0);
  r.CreateSpriteObjectData("_back");
  r.AddSpriteIDResource(sprite, 1000);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 1000);
  r.AddLayer(0, 1000);
}

// The module of one background, holding the animation of the same name.
void GameBackgroundModule(CResourceReader@ r, const string &in name, int sprite) {
  r.CreateModule(name);
  r.CreateAnimationData(name);
  GameBackground(r, sprite);
}

void Fill_game(CResourceReader@ r) {
  const int centred = ALIGN_CENTER | VALIGN_MIDDLE;
  const int strip = Sprite(r, "game_hud", TEX_game_hud, 0, 0, 800, 84);
  const int levelFill = Sprite(r, "game_level_fill", TEX_game_bars, 0, 0, 224, 16);
  const int levelLight = Sprite(r, "game_level_light", TEX_game_bars, 0, 16, 224, 16);
  const int blueFill = Sprite(r, "game_combo_blue", TEX_game_bars, 0, 32, 120, 16);
  const int silverFill = Sprite(r, "game_combo_silver", TEX_game_bars, 0, 48, 120, 16);
  const int goldFill = Sprite(r, "game_combo_gold", TEX_game_bars, 0, 64, 120, 16);
  const int comboLight = Sprite(r, "game_combo_light", TEX_game_bars, 128, 32, 120, 16);
  const int curlFill = Sprite(r, "game_curl_fill", TEX_game_bars, 128, 48, 80, 16);
  const int curlLight = Sprite(r, "game_curl_light", TEX_game_bars, 128, 64, 80, 16);
  const int eyeOpen = GamePiece(r, "game_eye_open", 0);
  const int eyeShut = GamePiece(r, "game_eye_shut", 1);
  const int shot = GamePiece(r, "game_shot", 2);
  const int whirl = GamePiece(r, "game_whirl", 3);
  const int dark = Sprite(r, "game_dark", TEX_game_dark, 0, 0, 16, 16);
  const int scroll = Sprite(r, "game_scroll", TEX_game_scroll, 0, 0, 480, 64);
  const int banner = Sprite(r, "game_banner", TEX_game_banner, 0, 0, 420, 150);
  const int back1 = Sprite(r, "game_back_1", TEX_game_back_1, 0, 0, 800, 600);
  const int back2 = Sprite(r, "game_back_2", TEX_game_back_2, 0, 0, 800, 600);
  const int back3 = Sprite(r, "game_back_3", TEX_game_back_3, 0, 0, 800, 600);
  const int back4 = Sprite(r, "game_back_4", TEX_game_back_4, 0, 0, 800, 600);
  const int back5 = Sprite(r, "game_back_5", TEX_game_back_5, 0, 0, 800, 600);
  const int back6 = Sprite(r, "game_back_6", TEX_game_back_6, 0, 0, 800, 600);
  const int back7 = Sprite(r, "game_back_7", TEX_game_back_7, 0, 0, 800, 600);
  const int number = TextInfo(r, "game_number", FONT_game_number, centred, TEXT_game_zero);
  const int small = TextInfo(r, "game_small", FONT_normal, centred, TEXT_game_zero);
  const int label = TextInfo(r, "game_label", FONT_normal, centred, TEXT_game_score);
  const int winTitle = TextInfo(r, "game_win_title", FONT_menu_title, centred, TEXT_game_level_complete);
  const int whirlText = TextInfo(r, "game_whirl_text", FONT_normal, centred, TEXT_game_whirl_ready);
  const int goalCaption = TextInfo(r, "game_goal_caption", FONT_caption, centred, TEXT_game_goal_caption);
  const int comboCaption = TextInfo(r, "game_combo_caption", FONT_caption, centred, TEXT_game_combo_caption);
  const int whirlCaption = TextInfo(r, "game_whirl_caption", FONT_caption, centred, TEXT_game_whirl_caption);
  const int whirlButton = TextInfo(r, "game_whirl_button", FONT_normal, centred, TEXT_game_whirl_button);
  const int winLabel = TextInfo(r, "game_win_label", FONT_normal, ALIGN_RIGHT | VALIGN_MIDDLE, TEXT_game_win_level);
  const int winNumber = TextInfo(r, "game_win_number", FONT_normal, ALIGN_LEFT | VALIGN_MIDDLE, TEXT_game_zero);

  r.CreateModule("screen_game");
  // The level bar: the fill, its light, and the place the level's gem drops into at its left end.
  r.CreateAnimationData("level_light");
  r.AddNamedPart("all", 0, BAR_LENGTH, 1);
  GameFill(r, "_glow", levelLight, -112, 2, BAR_LENGTH);
  r.CreateAnimationData("gem_place");
  r.AddNamedPart("all", 0, 100, 0);
  r.CreateAnimationData("level_bar");
  r.AddNamedPart("all", 0, BAR_LENGTH, 1);
  GameFill(r, "_fill", levelFill, -112, 1, BAR_LENGTH);
  GameElement(r, "_light_bar", "level_light", 0, 0, 2, BAR_LENGTH);
  GameElement(r, "_gem", "gem_place", -98, 0, 3, BAR_LENGTH);

  // The combo meter.
  ComboMeterLayers(r, blueFill, silverFill, goldFill, comboLight, -60);
  r.CreateAnimationData("combometr");
  r.AddNamedPart("all", 0, COMBO_LENGTH, 1);
  ComboMeterChildren(r, "screen_game", 0);

  // The whirlwind meter: a short violet fill with the number of whirlwinds bought by ten moves.
  r.CreateAnimationData("curl_light");
  r.AddNamedPart("all", 0, BAR_LENGTH, 1);
  GameFill(r, "_glow", curlLight, -40, 2, BAR_LENGTH);
  r.CreateAnimationData("curl");
  r.AddNamedPart("all", 0, BAR_LENGTH, 1);
  GameFill(r, "_fill", curlFill, -40, 1, BAR_LENGTH);
  GameElement(r, "_light_bar", "curl_light", 0, 0, 2, BAR_LENGTH);
  TextAt(r, "_wirl_num", small, 0, 0, 3, BAR_LENGTH);

  // The score: the number swells a little each time it changes.
  r.CreateAnimationData("score");
  r.AddNamedPart("all", 0, 300, 1);
  TextAt(r, "_score_num", number, 0, 0, 1, 300);
  r.AddZoom(130, 130, LINEAR, 300);
  r.AddZoom(100, 100, HOLD, 1);

  r.CreateAnimationData("screen_game_process");
  MenuPhases(r);
  SpriteAt(r, "_strip", strip, -400, HUD_TOP, 100, MENU_LENGTH);
  MenuFade(r);
  MenuText(r, "_score_label", label, -328, HUD_TOP + 24, 101);
  GameElement(r, "_score_num", "score", -328, HUD_TOP + 46, 101, MENU_LENGTH);
  MenuFade(r);
  GameElement(r, "_bar", "level_bar", -140, HUD_TOP + 37, 101, MENU_LENGTH);
  MenuFade(r);
  GameElement(r, "_combometr", "combometr", 54, HUD_TOP + 37, 101, MENU_LENGTH);
  MenuFade(r);
  GameElement(r, "_curl", "curl", 176, HUD_TOP + 37, 101, MENU_LENGTH);
  MenuFade(r);
  // What each bar is, over its trough; the combo meter's name stands clear of the eye at the meter's left end.
  MenuText(r, "_bar_caption", goalCaption, -140, HUD_TOP + 11, 102);
  MenuText(r, "_combometr_caption", comboCaption, 68, HUD_TOP + 11, 102);
  MenuText(r, "_curl_caption", whirlCaption, 176, HUD_TOP + 11, 102);
  MenuElement(r, "_item_menu", "button", 310, HUD_TOP + 36, 110);
  // The whirlwind's button in the lower left corner, clear of every level's cells: a click on it starts the aim of
  // a charged whirlwind.
  MenuPicture(r, "_whirl_button", whirl, WHIRL_BUTTON_X, WHIRL_BUTTON_Y, 101);
  r.AddZoom(75, 75, HOLD, MENU_LENGTH);
  MenuText(r, "_whirl_button_caption", whirlButton, WHIRL_BUTTON_X, WHIRL_BUTTON_Y + 35, 102);

  // The combo eye over the meter's left end: it opens once three combos are on the meter.
  r.CreateAnimationData("shot_combometr_eye");
  r.AddNamedPart("all", 0, 400, 1);
  r.AddNamedPart("_close", 0, 200, 1);
  r.AddNamedPart("_open", 200, 400, 1);
  r.CreateSpriteObjectData("_eye");
  r.AddSpriteIDResource(eyeShut, 200);
  r.AddSpriteIDResource(eyeOpen, 200);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 400);
  r.AddOffset(-16, HUD_TOP + 37, HOLD, 400);
  r.AddLayer(105, 400);
  r.AddZoom(60, 60, HOLD, 200);
  r.AddZoom(60, 20, LINEAR, 100);
  r.AddZoom(60, 60, LINEAR, 100);
  r.AddZoom(60, 60, HOLD, 1);

  // A combo shot: a golden spark on its way from the meter to a cell.
  r.CreateAnimationData("shot_combometr");
  r.AddNamedPart("all", 0, 600, 1);
  r.CreateSpriteObjectData("_spark");
  r.AddSpriteIDResource(shot, 600);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 600);
  r.AddLayer(70, 600);
  r.AddRotate(0, LINEAR, 600);
  r.AddRotate(360, HOLD, 1);

  // The whirlwind's aiming cursor: its badge turning under the mouse, over the chips; the board grows it while it
  // points at a ring of chips that would turn, and spins it faster as they turn.
  r.CreateAnimationData("whirl_start");
  r.AddNamedPart("all", 0, 1000, 0);
  r.CreateSpriteObjectData("_whirl");
  r.AddSpriteIDResource(whirl, 1000);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 1000);
  r.AddLayer(85, 1000);
  r.AddZoom(60, 60, HOLD, 1000);
  r.AddOpaque(210, HOLD, 1000);
  r.AddRotate(0, LINEAR, 1000);
  r.AddRotate(-360, HOLD, 1);

  // The board's top edge: chips (layers 19 to 27) are drawn only below the clipping of "board_clip", which the
  // board places at its top edge; "board_clip_end" lets everything drawn after them use the whole screen again.
  // Each clipping is 800 x 600 pixels from its top left corner.
  BoardClip(r, "board_clip", 18);
  BoardClip(r, "board_clip_end", 28);

  // The word scroll under the board; the letters are drawn by the scroll on its "_word" place: the letters still to
  // take in the dark font at half strength, the taken ones in the light font, so the paper is toned down to a
  // middle shade on which both read.
  r.CreateAnimationData("roll_word");
  r.AddNamedPart("all", 0, 600, 1);
  r.AddNamedPart("_show", 0, 300, 1);
  r.AddNamedPart("_hide", 300, 600, 1);
  r.CreateSpriteObjectData("_paper");
  r.AddSpriteIDResource(scroll, 600);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 600);
  r.AddOffset(0, 262, HOLD, 600);
  r.AddLayer(90, 600);
  r.AddBlendMode(2, 600);
  r.AddColor(255, 176, 160, 136, HOLD, 600);
  r.AddZoom(10, 100, LINEAR, 300);
  r.AddZoom(100, 100, LINEAR, 300);
  r.AddZoom(10, 100, HOLD, 1);
  r.CreateSpriteObjectData("_word");
  r.AddSpriteIDResource(-1, 600);
  r.AddOffset(0, 266, HOLD, 600); // the letters' line box sits a little high on its centre

  // The half-dark curtain behind questions and pictures, and its short dip between two levels ("all").
  r.CreateModule("screen_common");
  r.CreateAnimationData("dark_50");
  r.AddNamedPart("all", 0, 600, 1);
  r.AddNamedPart("_show", 600, 900, 1);
  r.AddNamedPart("_hide", 900, 1200, 1);
  r.CreateSpriteObjectData("_dark");
  r.AddSpriteIDResource(dark, 1200);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 1200);
  r.AddZoom(5000, 3750, HOLD, 1200);
  r.AddLayer(900, 1200);
  r.AddOpaque(0, LINEAR, 300);
  r.AddOpaque(128, LINEAR, 300);
  r.AddOpaque(0, LINEAR, 300);
  r.AddOpaque(128, LINEAR, 300);
  r.AddOpaque(0, HOLD, 1);

  // The won level's banner: it drops in, shows the level's number and fades.
  r.CreateModule("main_menu");
  r.CreateAnimationData("level_win");
  r.AddNamedPart("all", 0, 2200, 1);
  r.CreateSpriteObjectData("_banner");
  r.AddSpriteIDResource(banner, 2200);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 2200);
  r.AddLayer(950, 2200);
  Appear(r, 0, 300, 60);
  r.AddOpaque(255, HOLD, 1600);
  r.AddOpaque(255, LINEAR, 300);
  r.AddOpaque(0, HOLD, 1);
  TextAt(r, "_title", winTitle, 0, 2, 951, 2200);
  r.AddOpaque(0, LINEAR, 300);
  r.AddOpaque(255, HOLD, 1600);
  r.AddOpaque(255, LINEAR, 300);
  r.AddOpaque(0, HOLD, 1);
  TextAt(r, "_level_label", winLabel, -4, 40, 951, 2200);
  r.AddOpaque(0, LINEAR, 300);
  r.AddOpaque(255, HOLD, 1600);
  r.AddOpaque(255, LINEAR, 300);
  r.AddOpaque(0, HOLD, 1);
  TextAt(r, "_level_num", winNumber, 4, 40, 951, 2200);
  r.AddOpaque(0, LINEAR, 300);
  r.AddOpaque(255, HOLD, 1600);
  r.AddOpaque(255, LINEAR, 300);
  r.AddOpaque(0, HOLD, 1);

  // The whirlwind prompt over the whirlwind's button, shown when no move is left and a whirlwind is charged.
  r.CreateAnimationData("hint_whirl");
  r.AddNamedPart("all", 0, 1000, 0);
  SpriteAt(r, "_badge", whirl, WHIRL_BUTTON_X, WHIRL_BUTTON_Y, 112, 1000);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 1000);
  r.AddRotate(0, LINEAR, 1000);
  r.AddRotate(360, HOLD, 1);
  TextAt(r, "_text", whirlText, WHIRL_BUTTON_X + 37, WHIRL_BUTTON_Y - 45, 112, 1000);

  // A level's background number b shows the module "back_<b + 1>": the picture of stage b for b = 1 to 7, and the
  // first stage's for a level that names none (0). Names are literals (see board.as on built strings).
  GameBackgroundModule(r, "back_1", back1);
  GameBackgroundModule(r, "back_2", back1);
  GameBackgroundModule(r, "back_3", back2);
  GameBackgroundModule(r, "back_4", back3);
  GameBackgroundModule(r, "back_5", back4);
  GameBackgroundModule(r, "back_6", back5);
  GameBackgroundModule(r, "back_7", back6);
  GameBackgroundModule(r, "back_8", back7);
}
