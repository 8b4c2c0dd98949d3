// The game's questions: "main_menu.continue_restart_cancel_menu" (a level in progress), "main_menu.hint_nomoves"
// (no move left, over the board) and "screen_game.cheat_screen" (the cheat mode's level number).

// The question over the board stands above the board's layers.
const int QUESTION_BOARD_LAYER = 20000;

void Fill_questions(CResourceReader@ r) {
  const int shade = Sprite(r, "question_shade", TEX_menu_shade, 0, 0, TEXW_menu_shade, TEXH_menu_shade);
  const int small = Sprite(r, "question_panel_small", TEX_menu_panel_confirm, 0, 0, TEXW_menu_panel_confirm,
                           TEXH_menu_panel_confirm);
  const int large = Sprite(r, "question_panel_large", TEX_menu_panel_newplayer, 0, 0, TEXW_menu_panel_newplayer,
                           TEXH_menu_panel_newplayer);
  const int centred = ALIGN_CENTER | VALIGN_MIDDLE;
  const int title = TextInfo(r, "question_title", FONT_menu_title, centred, TEXT_menu_blank);
  const int phrase = TextInfo(r, "question_phrase", FONT_normal, centred, TEXT_menu_blank);
  const int hint = TextInfo(r, "question_hint", FONT_normal, centred, TEXT_menu_blank);
  const int levelLabel = TextInfo(r, "question_level", FONT_normal, ALIGN_RIGHT | VALIGN_MIDDLE, TEXT_crc_level);
  const int scoreLabel = TextInfo(r, "question_score", FONT_normal, ALIGN_RIGHT | VALIGN_MIDDLE, TEXT_crc_score);
  const int number = TextInfo(r, "question_number", FONT_menu_title, ALIGN_LEFT | VALIGN_MIDDLE, TEXT_menu_blank);
  const int noMoves1 = TextInfo(r, "question_no_moves_1", FONT_menu_title, centred, TEXT_no_moves_1);
  const int noMoves2 = TextInfo(r, "question_no_moves_2", FONT_normal, centred, TEXT_no_moves_2);
  const int cheatTitle = TextInfo(r, "question_cheat_title", FONT_menu_title, centred, TEXT_cheat_title);

  r.CreateModule("main_menu");
  // The panel of the level-in-progress question: the title plate, the player's level and total score.
  r.CreateAnimationData("crc_title");
  r.AddNamedPart("all", 0, 100, 1);
  TextAt(r, "_title", title, 0, 0, 3, 100);
  r.CreateAnimationData("crc_panel");
  r.AddNamedPart("all", 0, 100, 1);
  SpriteAt(r, "_panel", large, 0, 0, 0, 100);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 100);
  r.AddZoom(114, 100, HOLD, 100); // wide enough for three buttons
  StatPlace(r, "_title", 0, -90, 1, 100);
  r.AddSubstAnimation("main_menu", "crc_title");
  TextAt(r, "_level_label", levelLabel, -8, -40, 3, 100);
  TextAt(r, "_level_num", number, 8, -40, 3, 100);
  TextAt(r, "_score_label", scoreLabel, -8, -4, 3, 100);
  TextAt(r, "_score_num", number, 8, -4, 3, 100);

  r.CreateAnimationData("continue_restart_cancel_menu");
  MenuPhases(r);
  MenuElement(r, "_frame", "crc_panel", DIALOG_X, 0, DIALOG_LAYER + 1);
  MenuShade(r, shade, DIALOG_LAYER);
  MenuElement(r, "_item_continue", "button", DIALOG_X - 166, 64, DIALOG_LAYER + 2);
  MenuElement(r, "_item_restart", "button", DIALOG_X, 64, DIALOG_LAYER + 2);
  MenuElement(r, "_item_cancel", "button", DIALOG_X + 166, 64, DIALOG_LAYER + 2);
  MenuText(r, "_hint", hint, DIALOG_X, 108, DIALOG_LAYER + 3);

  // No move left: over the board, which the in-game screen has darkened.
  r.CreateAnimationData("hint_nomoves");
  MenuPhases(r);
  MenuPicture(r, "_panel", small, 0, 0, QUESTION_BOARD_LAYER);
  MenuText(r, "_phrase_1", noMoves1, 0, -60, QUESTION_BOARD_LAYER + 2);
  MenuText(r, "_phrase_2", noMoves2, 0, -16, QUESTION_BOARD_LAYER + 2);
  MenuElement(r, "_item_yes", "button", -100, 60, QUESTION_BOARD_LAYER + 1);
  MenuElement(r, "_item_no", "button", 100, 60, QUESTION_BOARD_LAYER + 1);

  r.CreateModule("screen_game");
  // The level number of cheat mode: a title, the phrase, the field for the digits and "ok".
  r.CreateAnimationData("cheat_screen");
  MenuPhases(r);
  MenuShade(r, shade, DIALOG_LAYER);
  MenuPicture(r, "_panel", small, DIALOG_X, 0, DIALOG_LAYER + 1);
  MenuText(r, "_title", cheatTitle, DIALOG_X, -84, DIALOG_LAYER + 3);
  MenuText(r, "_phrase_1", phrase, DIALOG_X, -44, DIALOG_LAYER + 3);
  MenuElement(r, "_item_edit", "edit", DIALOG_X, 4, DIALOG_LAYER + 2);
  MenuElement(r, "_item_ok", "button", DIALOG_X, 64, DIALOG_LAYER + 2);
}
