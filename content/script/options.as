// The options screen "screen_options" and the in-game menu "ingame_menu" in module "main_menu", with the check box
// and volume slider looks they are built of.

// Check box looks, 100 ms each; the caption stands to the right of the box.
void OptionsCheckBox(CResourceReader@ r, int texture, int caption) {
  int unchecked = Sprite(r, "options_box_unchecked", texture, 0, 0, 32, 32);
  int checked = Sprite(r, "options_box_checked", texture, 0, 32, 32, 32);
  int overUnchecked = Sprite(r, "options_box_over_unchecked", texture, 0, 64, 32, 32);
  int overChecked = Sprite(r, "options_box_over_checked", texture, 0, 96, 32, 32);
  r.CreateAnimationData("checkbox");
  r.AddNamedPart("all", 0, 100, 1);
  r.AddNamedPart("_unchecked", 0, 100, 1);
  r.AddNamedPart("_checked", 100, 200, 1);
  r.AddNamedPart("_over_unchecked", 200, 300, 1);
  r.AddNamedPart("_over_checked", 300, 400, 1);
  r.AddNamedPart("_disabled_unchecked", 400, 500, 1);
  r.AddNamedPart("_disabled_checked", 500, 600, 1);
  r.CreateSpriteObjectData("_box");
  r.AddSpriteIDResource(unchecked, 100);
  r.AddSpriteIDResource(checked, 100);
  r.AddSpriteIDResource(overUnchecked, 100);
  r.AddSpriteIDResource(overChecked, 100);
  r.AddSpriteIDResource(unchecked, 100);
  r.AddSpriteIDResource(checked, 100);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 600);
  r.AddLayer(0, 600);
  r.AddOpaque(255, HOLD, 400);
  r.AddOpaque(110, HOLD, 200);
  r.CreateTextSpriteObjectData("_text");
  r.AddTextSpriteIDResource(caption, 600);
  r.AddOffset(28, 0, HOLD, 600);
  r.AddLayer(1, 600);
}

// The volume slider: over "all" the "_cursor" knob runs along the 216-pixel track; the caption stands left of it.
void OptionsSlider(CResourceReader@ r, int texture, int caption) {
  int track = Sprite(r, "options_slider_track", texture, 0, 0, 240, 24);
  int knob = Sprite(r, "options_slider_knob", texture, 0, 24, 24, 32);
  r.CreateAnimationData("slider_knob");
  r.AddNamedPart("all", 0, 100, 1);
  r.CreateSpriteObjectData("_knob");
  r.AddSpriteIDResource(knob, 100);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 100);
  r.AddLayer(1, 100);

  r.CreateAnimationData("slider");
  r.AddNamedPart("all", 0, 1000, 1);
  r.AddNamedPart("_enabled", 0, 1000, 1);
  r.CreateSpriteObjectData("_track");
  r.AddSpriteIDResource(track, 1001);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 1001);
  r.AddLayer(0, 1001);
  r.CreateSpriteObjectData("_cursor");
  r.AddSpriteIDResource(-1, 1001);
  r.AddOffset(-108, 0, LINEAR, 1000);
  r.AddOffset(108, 0, HOLD, 1);
  r.AddLayer(1, 1001);
  r.AddSubstAnimation("main_menu", "slider_knob");
  r.CreateTextSpriteObjectData("_text");
  r.AddTextSpriteIDResource(caption, 1001);
  r.AddOffset(-136, 0, HOLD, 1001);
  r.AddLayer(1, 1001);
}

// The panel with its title: the layout's first element, where the screen puts its title.
void OptionsFrame(CResourceReader@ r, int panel, int title) {
  r.CreateAnimationData("options_frame");
  r.AddNamedPart("all", 0, 100, 1);
  r.CreateSpriteObjectData("_panel");
  r.AddSpriteIDResource(panel, 100);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 100);
  r.AddLayer(0, 100);
  r.CreateTextSpriteObjectData("_title");
  r.AddTextSpriteIDResource(title, 100);
  r.AddOffset(0, -164, HOLD, 100);
  r.AddLayer(3, 100);
}

// The four settings, one row each, from the row at `top`, around x and at `layer`.
void OptionsSettings(CResourceReader@ r, int x, int top, int layer) {
  MenuElement(r, "_item_fullscreen", "checkbox", x - 150, top, layer);
  MenuElement(r, "_item_cursor", "checkbox", x + 40, top, layer);
  MenuElement(r, "_item_music", "slider", x + 60, top + 60, layer);
  MenuElement(r, "_item_volume", "slider", x + 60, top + 110, layer);
}

void Fill_options(CResourceReader@ r) {
  int panel = Sprite(r, "options_panel", TEX_options_panel, 0, 0, TEXW_options_panel, TEXH_options_panel);
  int centred = ALIGN_CENTER | VALIGN_MIDDLE;
  int title = TextInfo(r, "options_title", FONT_menu_title, centred, TEXT_menu_blank);
  int label = TextInfo(r, "options_label", FONT_normal, ALIGN_LEFT | VALIGN_MIDDLE, TEXT_menu_blank);
  int rightLabel = TextInfo(r, "options_label_right", FONT_normal, ALIGN_RIGHT | VALIGN_MIDDLE, TEXT_menu_blank);
  int hint = TextInfo(r, "options_hint", FONT_normal, centred, TEXT_menu_blank);
  int shade = Sprite(r, "options_shade", TEX_menu_shade, 0, 0, TEXW_menu_shade, TEXH_menu_shade);

  r.CreateModule("main_menu");
  OptionsCheckBox(r, TEX_options_checkbox, label);
  OptionsSlider(r, TEX_options_slider, rightLabel);
  OptionsFrame(r, panel, title);

  // Options over the main menu's map, the menu dimmed: the settings and "ok"; "credits" is in the layout but the
  // screen keeps it hidden.
  r.CreateAnimationData("screen_options");
  MenuPhases(r);
  MenuElement(r, "_frame", "options_frame", DIALOG_X, 0, DIALOG_LAYER + 1); // first: the title goes there
  MenuShade(r, shade, DIALOG_LAYER);
  OptionsSettings(r, DIALOG_X, -100, DIALOG_LAYER + 2);
  MenuElement(r, "_item_credits", "button", DIALOG_X - 100, 140, DIALOG_LAYER + 2);
  MenuElement(r, "_item_ok", "button", DIALOG_X, 140, DIALOG_LAYER + 2);
  MenuText(r, "_hint", hint, DIALOG_X, 186, DIALOG_LAYER + 3);

  // The in-game menu over the paused board, which it dims: the main menu and help above the same settings, and
  // "resume" where the options have "ok". Its layers stay below those of the help that it opens over itself.
  r.CreateAnimationData("ingame_menu");
  MenuPhases(r);
  MenuElement(r, "_frame", "options_frame", 0, 0, 10);
  MenuShade(r, shade, 9);
  MenuElement(r, "_item_menu", "button", -90, -100, 12);
  MenuElement(r, "_item_help", "button", 90, -100, 12);
  OptionsSettings(r, 0, -30, 12);
  MenuElement(r, "_item_resume", "button", 0, 140, 12);
  MenuText(r, "_hint", hint, 0, 186, 13);
}
