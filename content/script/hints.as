// The tutorial and bonus hints over the board: the arrow pictures of a forced move in "hint_in_game", the
// explanations "hint_ingame_<level>.hint_1" (and "hint_ingame_1.hint_2"), the new-bonus pictures
// "bonus_hint.bonus_1" to "_4" with their pointers "strelka_1" (up to a cell above) and "strelka_2" (down to a
// cell below), and the pictures "hint_combo.combo" and "hint_wirl.wirl".

const int HINT_LAYER = 20000;

// An arrow between the two cells of a move, along its axis, over a glow that pulses.
void HintArrow(CResourceReader@ r, const string &in name, int arrow, float angle, int wobble) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, 800, 0);
  SpriteAt(r, "_arrow", arrow, 0, 0, 2, 800);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 800);
  r.AddRotate(angle, HOLD, 800);
  r.AddZoom(100, 100, LINEAR, 400);
  r.AddZoom(100 + wobble, 100 + wobble, LINEAR, 400);
  r.AddZoom(100, 100, HOLD, 1);
}

void HintGlow(CResourceReader@ r, const string &in name, int glow) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, 800, 0);
  SpriteAt(r, "_glow", glow, 0, 0, 1, 800);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 800);
  r.AddZoom(120, 80, HOLD, 800);
  r.AddOpaque(120, LINEAR, 400);
  r.AddOpaque(255, LINEAR, 400);
  r.AddOpaque(120, HOLD, 1);
}

// A window over the board with up to three lines and "ok".
void HintWindow(CResourceReader@ r, const string &in name, int panel, int line1, int line2, int line3) {
  r.CreateAnimationData(name);
  MenuPhases(r);
  MenuPicture(r, "_panel", panel, 0, 0, HINT_LAYER);
  MenuText(r, "_phrase_1", line1, 0, -62, HINT_LAYER + 2);
  MenuText(r, "_phrase_2", line2, 0, -32, HINT_LAYER + 2);
  if (line3 >= 0) MenuText(r, "_phrase_3", line3, 0, -2, HINT_LAYER + 2);
  MenuElement(r, "_item_ok", "button", 0, 64, HINT_LAYER + 1);
}

// The pointer to a new bonus's cell, its tip at the cell, bobbing towards it.
void HintPointer(CResourceReader@ r, const string &in name, int pointer, int tipY, float angle) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, 600, 0);
  SpriteAt(r, "_pointer", pointer, 0, 0, 0, 600);
  r.AddHotspot(CENTRE, 10000, HOLD, 600);
  r.AddRotate(angle, HOLD, 600);
  r.AddOffset(0, tipY, LINEAR, 300);
  r.AddOffset(0, tipY + (tipY < 0 ? -8 : 8), LINEAR, 300);
  r.AddOffset(0, tipY, HOLD, 1);
}

int HintLine(CResourceReader@ r, const string &in name, int text) {
  return TextInfo(r, name, FONT_normal, ALIGN_CENTER | VALIGN_MIDDLE, text);
}

void Fill_hints(CResourceReader@ r) {
  const int arrow = Sprite(r, "hint_arrow", TEX_hint_arrow, 0, 0, TEXW_hint_arrow, TEXH_hint_arrow);
  const int glow = Sprite(r, "hint_glow", TEX_hint_glow, 0, 0, TEXW_hint_glow, TEXH_hint_glow);
  const int pointer = Sprite(r, "hint_pointer", TEX_hint_pointer, 0, 0, TEXW_hint_pointer, TEXH_hint_pointer);
  const int panel = Sprite(r, "hint_panel", TEX_menu_panel_confirm, 0, 0, TEXW_menu_panel_confirm,
                           TEXH_menu_panel_confirm);

  r.CreateModule("hint_in_game");
  HintArrow(r, "hint_h", arrow, 0, 10);
  HintArrow(r, "hint_h2", arrow, 0, 20);
  HintArrow(r, "hint_d", arrow, 60, 10);
  HintArrow(r, "hint_bd", arrow, 120, 10);
  HintArrow(r, "hint_bd2", arrow, 120, 20);
  HintGlow(r, "h_1", glow);
  HintGlow(r, "d_1", glow);
  HintGlow(r, "bd_1", glow);

  r.CreateModule("hint_ingame_1");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_1_1", TEXT_hint_ingame_1_1),
             HintLine(r, "hint_ingame_1_2", TEXT_hint_ingame_1_2), HintLine(r, "hint_ingame_1_3", TEXT_hint_ingame_1_3));
  HintWindow(r, "hint_2", panel, HintLine(r, "hint_ingame_1b_1", TEXT_hint_ingame_1b_1),
             HintLine(r, "hint_ingame_1b_2", TEXT_hint_ingame_1b_2),
             HintLine(r, "hint_ingame_1b_3", TEXT_hint_ingame_1b_3));
  r.CreateModule("hint_ingame_3");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_3_1", TEXT_hint_ingame_3_1),
             HintLine(r, "hint_ingame_3_2", TEXT_hint_ingame_3_2),
             HintLine(r, "hint_ingame_3_3", TEXT_hint_ingame_3_3));
  r.CreateModule("hint_ingame_7");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_7_1", TEXT_hint_ingame_7_1),
             HintLine(r, "hint_ingame_7_2", TEXT_hint_ingame_7_2),
             HintLine(r, "hint_ingame_7_3", TEXT_hint_ingame_7_3));
  r.CreateModule("hint_ingame_9");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_9_1", TEXT_hint_ingame_9_1),
             HintLine(r, "hint_ingame_9_2", TEXT_hint_ingame_9_2),
             HintLine(r, "hint_ingame_9_3", TEXT_hint_ingame_9_3));
  r.CreateModule("hint_ingame_10");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_10_1", TEXT_hint_ingame_10_1),
             HintLine(r, "hint_ingame_10_2", TEXT_hint_ingame_10_2),
             HintLine(r, "hint_ingame_10_3", TEXT_hint_ingame_10_3));
  r.CreateModule("hint_ingame_12");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_12_1", TEXT_hint_ingame_12_1),
             HintLine(r, "hint_ingame_12_2", TEXT_hint_ingame_12_2),
             HintLine(r, "hint_ingame_12_3", TEXT_hint_ingame_12_3));
  r.CreateModule("hint_ingame_15");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_15_1", TEXT_hint_ingame_15_1),
             HintLine(r, "hint_ingame_15_2", TEXT_hint_ingame_15_2),
             HintLine(r, "hint_ingame_15_3", TEXT_hint_ingame_15_3));
  r.CreateModule("hint_ingame_25");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_25_1", TEXT_hint_ingame_25_1),
             HintLine(r, "hint_ingame_25_2", TEXT_hint_ingame_25_2),
             HintLine(r, "hint_ingame_25_3", TEXT_hint_ingame_25_3));
  r.CreateModule("hint_ingame_37");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_37_1", TEXT_hint_ingame_37_1),
             HintLine(r, "hint_ingame_37_2", TEXT_hint_ingame_37_2),
             HintLine(r, "hint_ingame_37_3", TEXT_hint_ingame_37_3));
  r.CreateModule("hint_ingame_47");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_47_1", TEXT_hint_ingame_47_1),
             HintLine(r, "hint_ingame_47_2", TEXT_hint_ingame_47_2),
             HintLine(r, "hint_ingame_47_3", TEXT_hint_ingame_47_3));
  r.CreateModule("hint_ingame_51");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_51_1", TEXT_hint_ingame_51_1),
             HintLine(r, "hint_ingame_51_2", TEXT_hint_ingame_51_2),
             HintLine(r, "hint_ingame_51_3", TEXT_hint_ingame_51_3));
  r.CreateModule("hint_ingame_66");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_66_1", TEXT_hint_ingame_66_1),
             HintLine(r, "hint_ingame_66_2", TEXT_hint_ingame_66_2),
             HintLine(r, "hint_ingame_66_3", TEXT_hint_ingame_66_3));
  r.CreateModule("hint_ingame_71");
  HintWindow(r, "hint_1", panel, HintLine(r, "hint_ingame_71_1", TEXT_hint_ingame_71_1),
             HintLine(r, "hint_ingame_71_2", TEXT_hint_ingame_71_2),
             HintLine(r, "hint_ingame_71_3", TEXT_hint_ingame_71_3));

  r.CreateModule("bonus_hint");
  HintWindow(r, "bonus_1", panel, HintLine(r, "bonus_hint_1_1", TEXT_bonus_hint_1_1),
             HintLine(r, "bonus_hint_1_2", TEXT_bonus_hint_1_2),
             HintLine(r, "bonus_hint_1_3", TEXT_bonus_hint_1_3));
  HintWindow(r, "bonus_2", panel, HintLine(r, "bonus_hint_2_1", TEXT_bonus_hint_2_1),
             HintLine(r, "bonus_hint_2_2", TEXT_bonus_hint_2_2), -1);
  HintWindow(r, "bonus_3", panel, HintLine(r, "bonus_hint_3_1", TEXT_bonus_hint_3_1),
             HintLine(r, "bonus_hint_3_2", TEXT_bonus_hint_3_2),
             HintLine(r, "bonus_hint_3_3", TEXT_bonus_hint_3_3));
  HintWindow(r, "bonus_4", panel, HintLine(r, "bonus_hint_4_1", TEXT_bonus_hint_4_1),
             HintLine(r, "bonus_hint_4_2", TEXT_bonus_hint_4_2),
             HintLine(r, "bonus_hint_4_3", TEXT_bonus_hint_4_3));
  // The window below the cell points up at it; above the cell, down.
  HintPointer(r, "strelka_1", pointer, 0, 180);
  HintPointer(r, "strelka_2", pointer, 0, 0);

  r.CreateModule("hint_combo");
  HintWindow(r, "combo", panel, HintLine(r, "hint_combo_1", TEXT_hint_combo_1),
             HintLine(r, "hint_combo_2", TEXT_hint_combo_2), HintLine(r, "hint_combo_3", TEXT_hint_combo_3));
  r.CreateModule("hint_wirl");
  HintWindow(r, "wirl", panel, HintLine(r, "hint_wirl_1", TEXT_hint_wirl_1), HintLine(r, "hint_wirl_2", TEXT_hint_wirl_2),
             HintLine(r, "hint_wirl_3", TEXT_hint_wirl_3));
}
