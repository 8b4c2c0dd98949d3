// The framework's menu screens in module "main_menu": "confirm_screen", "newplayer_screen", "changeplayer_screen",
// and the controls they are built of: buttons, the name field with its caret, the player list and its scroll bar.

// A screen layout's three phases: "_show" and "_hide" fade over 250 ms, "_idle" loops in between.
const int MENU_FADE = 250;
const int MENU_IDLE = 1000;
const int MENU_LENGTH = MENU_FADE + MENU_IDLE + MENU_FADE;

void MenuPhases(CResourceReader@ r) {
  r.AddNamedPart("_show", 0, MENU_FADE, 1);
  r.AddNamedPart("_idle", MENU_FADE, MENU_FADE + MENU_IDLE, 0);
  r.AddNamedPart("_hide", MENU_FADE + MENU_IDLE, MENU_LENGTH, 1);
}

// The current child fades in with "_show", stays through "_idle" and fades out with "_hide".
void MenuFade(CResourceReader@ r) {
  r.AddOpaque(0, LINEAR, MENU_FADE);
  r.AddOpaque(255, HOLD, MENU_IDLE);
  r.AddOpaque(255, LINEAR, MENU_FADE);
  r.AddOpaque(0, HOLD, 1);
}

// Hot spots are in ten-thousandths of the picture.
const int CENTRE = 5000;

// Dialogs over the main menu stand in the middle of its map, left of the column of buttons that starts 192 pixels
// right of the screen's centre, so they never lie on the menu's panel; they are drawn above every layer of the menu
// (its first-visit bubble and stage names included). A prompt can open over such a dialog (a new name or a question
// over the list of players), so prompts lie above dialogs.
const int DIALOG_X = -104;
const int DIALOG_LAYER = 50;
const int PROMPT_LAYER = 70;

// A veil over the whole screen at `layer`, fading with the layout: the screen under a dialog is dimmed.
void MenuShade(CResourceReader@ r, int shade, int layer) {
  SpriteAt(r, "_shade", shade, -400, -300, layer, MENU_LENGTH);
  r.AddZoom(10000, 7500, HOLD, MENU_LENGTH);
  MenuFade(r);
}

// A centred picture of a layout.
void MenuPicture(CResourceReader@ r, const string &in name, int sprite, int x, int y, int layer) {
  SpriteAt(r, name, sprite, x, y, layer, MENU_LENGTH);
  r.AddHotspot(CENTRE, CENTRE, HOLD, MENU_LENGTH);
  MenuFade(r);
}

// A text of a layout; its text is set by the screen or comes from the text table.
void MenuText(CResourceReader@ r, const string &in name, int textInfo, int x, int y, int layer) {
  TextAt(r, name, textInfo, x, y, layer, MENU_LENGTH);
  MenuFade(r);
}

// An element that carries a control's animation ("_item_<name>"), fading with the layout.
void MenuElement(CResourceReader@ r, const string &in name, const string &in animation, int x, int y, int layer) {
  ModuleElement(r, name, "main_menu", animation, x, y, layer);
}

// The same with an animation of another module.
void ModuleElement(CResourceReader@ r, const string &in name, const string &in module, const string &in animation,
                   int x, int y, int layer) {
  r.CreateSpriteObjectData(name);
  r.AddSpriteIDResource(-1, MENU_LENGTH);
  r.AddOffset(x, y, HOLD, MENU_LENGTH);
  r.AddLayer(layer, MENU_LENGTH);
  MenuFade(r);
  r.AddSubstAnimation(module, animation);
}

// Button looks, 100 ms each: "_up", "_over", "_leave" (back to up), "_down", "_disabled".
void MenuButton(CResourceReader@ r, int up, int over, int down, int disabled, int caption) {
  r.CreateAnimationData("button");
  r.AddNamedPart("all", 0, 100, 1);
  r.AddNamedPart("_up", 0, 100, 1);
  r.AddNamedPart("_over", 100, 200, 1);
  r.AddNamedPart("_leave", 200, 300, 1);
  r.AddNamedPart("_down", 300, 400, 1);
  r.AddNamedPart("_disabled", 400, 500, 1);
  r.CreateSpriteObjectData("_bg");
  r.AddSpriteIDResource(up, 100);
  r.AddSpriteIDResource(over, 100);
  r.AddSpriteIDResource(up, 100);
  r.AddSpriteIDResource(down, 100);
  r.AddSpriteIDResource(disabled, 100);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 500);
  r.AddLayer(0, 500);
  r.CreateTextSpriteObjectData("_text");
  r.AddTextSpriteIDResource(caption, 500);
  r.AddOffset(0, -2, HOLD, 300);
  r.AddOffset(0, 0, HOLD, 100); // the caption sinks with the pressed face
  r.AddOffset(0, -2, HOLD, 100);
  r.AddLayer(1, 500);
  r.AddColor(255, 255, 255, 255, HOLD, 400);
  r.AddColor(255, 170, 172, 178, HOLD, 100);
}

// The name field: "_enabled" and "_up" show it, "_disabled" dims it; its caret blinks twice a second. The field is
// FIELD_WIDTH pixels wide, the width of the narrowest place a name is shown in (the menu's name plate), so the
// longest name it takes fits everywhere: its picture's left part and its right end, drawn side by side.
const int FIELD_WIDTH = 184;
const int FIELD_END = 12;

void FieldPiece(CResourceReader@ r, const string &in name, int sprite, int x) {
  r.CreateSpriteObjectData(name);
  r.AddSpriteIDResource(sprite, 200);
  r.AddHotspot(0, CENTRE, HOLD, 200);
  r.AddOffset(x, 0, HOLD, 200);
  r.AddLayer(0, 200);
  r.AddOpaque(255, HOLD, 100);
  r.AddOpaque(120, HOLD, 100);
}

void MenuEdit(CResourceReader@ r, int field, int fieldEnd, int caret, int text) {
  r.CreateAnimationData("caret");
  r.AddNamedPart("all", 0, 1000, 0);
  r.CreateSpriteObjectData("_caret");
  r.AddSpriteIDResource(caret, 1000);
  r.AddHotspot(0, CENTRE, HOLD, 1000);
  r.AddLayer(2, 1000);
  r.AddOpaque(255, HOLD, 500);
  r.AddOpaque(0, HOLD, 500);

  r.CreateAnimationData("edit");
  r.AddNamedPart("all", 0, 100, 1);
  r.AddNamedPart("_enabled", 0, 100, 1);
  r.AddNamedPart("_up", 0, 100, 1);
  r.AddNamedPart("_disabled", 100, 200, 1);
  FieldPiece(r, "_bg", field, -FIELD_WIDTH / 2);
  FieldPiece(r, "_bg_end", fieldEnd, FIELD_WIDTH / 2 - FIELD_END);
  r.CreateTextSpriteObjectData("_text");
  r.AddTextSpriteIDResource(text, 200);
  r.AddOffset(-FIELD_WIDTH / 2 + 10, 0, HOLD, 200);
  r.AddLayer(1, 200);
  r.CreateSpriteObjectData("_item_cursor");
  r.AddSpriteIDResource(-1, 200);
  r.AddOffset(-FIELD_WIDTH / 2 + 10, 0, HOLD, 200);
  r.AddLayer(2, 200);
  r.AddSubstAnimation("main_menu", "caret");
}

// One line element of the list, 40 pixels high, centred at y.
void MenuListLine(CResourceReader@ r, const string &in name, int y) {
  r.CreateSpriteObjectData(name);
  r.AddSpriteIDResource(-1, 200);
  r.AddOffset(0, y, HOLD, 200);
  r.AddLayer(1, 200);
  r.AddSubstAnimation("main_menu", "listbox_line");
}

// The player list: five numbered lines of 40 pixels; the selected one lies on a highlight bar.
void MenuList(CResourceReader@ r, int well, int bar, int text) {
  r.CreateAnimationData("listbox_line");
  r.AddNamedPart("all", 0, 100, 1);
  r.AddNamedPart("_unselected", 0, 100, 1);
  r.AddNamedPart("_selected", 100, 200, 1);
  r.CreateSpriteObjectData("_bar");
  r.AddSpriteIDResource(bar, 200);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 200);
  r.AddLayer(1, 200);
  r.AddOpaque(0, HOLD, 100);
  r.AddOpaque(255, HOLD, 100);
  r.CreateTextSpriteObjectData("_text");
  r.AddTextSpriteIDResource(text, 200);
  r.AddOffset(-140, 0, HOLD, 200);
  r.AddLayer(2, 200);

  r.CreateAnimationData("listbox");
  r.AddNamedPart("all", 0, 100, 1);
  r.AddNamedPart("_enabled", 0, 100, 1);
  r.AddNamedPart("_up", 0, 100, 1);
  r.AddNamedPart("_disabled", 100, 200, 1);
  r.CreateSpriteObjectData("_bg");
  r.AddSpriteIDResource(well, 200);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 200);
  r.AddLayer(0, 200);
  MenuListLine(r, "_text_1", -80);
  MenuListLine(r, "_text_2", -40);
  MenuListLine(r, "_text_3", 0);
  MenuListLine(r, "_text_4", 40);
  MenuListLine(r, "_text_5", 80);
}

// The list's scroll bar: over "all" the "_cursor" knob runs down the 200-pixel track.
void MenuScrollBar(CResourceReader@ r, int track, int knob) {
  r.CreateAnimationData("scroll_knob");
  r.AddNamedPart("all", 0, 100, 1);
  r.CreateSpriteObjectData("_knob");
  r.AddSpriteIDResource(knob, 100);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 100);
  r.AddLayer(1, 100);

  r.CreateAnimationData("scroll_bar");
  r.AddNamedPart("all", 0, 1000, 1);
  r.CreateSpriteObjectData("_track");
  r.AddSpriteIDResource(track, 1000);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 1000);
  r.AddLayer(0, 1000);
  r.CreateSpriteObjectData("_cursor");
  r.AddSpriteIDResource(-1, 1000);
  r.AddOffset(0, -84, LINEAR, 1000);
  r.AddOffset(0, 84, HOLD, 1);
  r.AddLayer(1, 1000);
  r.AddSubstAnimation("main_menu", "scroll_knob");
}

void Fill_menus(CResourceReader@ r) {
  const int buttonUp = Sprite(r, "menu_button_up", TEX_menu_button, 0, 0, 160, 48);
  const int buttonOver = Sprite(r, "menu_button_over", TEX_menu_button, 0, 48, 160, 48);
  const int buttonDown = Sprite(r, "menu_button_down", TEX_menu_button, 0, 96, 160, 48);
  const int buttonOff = Sprite(r, "menu_button_disabled", TEX_menu_button, 0, 144, 160, 48);
  const int shade = Sprite(r, "menu_shade", TEX_menu_shade, 0, 0, TEXW_menu_shade, TEXH_menu_shade);
  const int confirmPanel = Sprite(r, "menu_panel_confirm", TEX_menu_panel_confirm, 0, 0, TEXW_menu_panel_confirm,
                                  TEXH_menu_panel_confirm);
  const int newPanel = Sprite(r, "menu_panel_newplayer", TEX_menu_panel_newplayer, 0, 0, TEXW_menu_panel_newplayer,
                              TEXH_menu_panel_newplayer);
  const int changePanel = Sprite(r, "menu_panel_changeplayer", TEX_menu_panel_changeplayer, 0, 0,
                                 TEXW_menu_panel_changeplayer, TEXH_menu_panel_changeplayer);
  const int field = Sprite(r, "menu_edit", TEX_menu_edit, 0, 0, FIELD_WIDTH - FIELD_END, TEXH_menu_edit);
  const int fieldEnd = Sprite(r, "menu_edit_end", TEX_menu_edit, TEXW_menu_edit - FIELD_END, 0, FIELD_END,
                              TEXH_menu_edit);
  const int caret = Sprite(r, "menu_caret", TEX_menu_caret, 0, 0, TEXW_menu_caret, TEXH_menu_caret);
  const int well = Sprite(r, "menu_list", TEX_menu_list, 0, 0, TEXW_menu_list, TEXH_menu_list);
  const int bar = Sprite(r, "menu_list_line", TEX_menu_list_line, 0, 0, TEXW_menu_list_line, TEXH_menu_list_line);
  const int track = Sprite(r, "menu_scroll_track", TEX_menu_scroll, 0, 0, 16, 200);
  const int knob = Sprite(r, "menu_scroll_knob", TEX_menu_scroll, 0, 200, 16, 32);

  const int centred = ALIGN_CENTER | VALIGN_MIDDLE;
  const int caption = TextInfo(r, "menu_caption", FONT_normal, centred, TEXT_menu_blank);
  const int phrase = TextInfo(r, "menu_phrase", FONT_normal, centred, TEXT_menu_blank);
  const int hint = TextInfo(r, "menu_hint", FONT_normal, centred, TEXT_menu_blank);
  const int line = TextInfo(r, "menu_line", FONT_normal, ALIGN_LEFT | VALIGN_MIDDLE, TEXT_menu_blank);
  const int newTitle = TextInfo(r, "menu_title_new_player", FONT_menu_title, centred, TEXT_title_new_player_menu);
  const int changeTitle = TextInfo(r, "menu_title", FONT_menu_title, centred, TEXT_menu_blank);

  r.CreateModule("main_menu");
  MenuButton(r, buttonUp, buttonOver, buttonDown, buttonOff, caption);
  MenuEdit(r, field, fieldEnd, caret, line);
  MenuList(r, well, bar, line);
  MenuScrollBar(r, track, knob);

  // The question: a veil over the screen, a panel, up to three phrases, "yes" and "no".
  r.CreateAnimationData("confirm_screen");
  MenuPhases(r);
  MenuShade(r, shade, PROMPT_LAYER);
  MenuPicture(r, "_panel", confirmPanel, DIALOG_X, 0, PROMPT_LAYER + 1);
  MenuText(r, "_phrase_1", phrase, DIALOG_X, -72, PROMPT_LAYER + 3);
  MenuText(r, "_phrase_2", phrase, DIALOG_X, -42, PROMPT_LAYER + 3);
  MenuText(r, "_phrase_3", phrase, DIALOG_X, -12, PROMPT_LAYER + 3);
  MenuElement(r, "_item_yes", "button", DIALOG_X - 100, 60, PROMPT_LAYER + 2);
  MenuElement(r, "_item_no", "button", DIALOG_X + 100, 60, PROMPT_LAYER + 2);

  // The new player: a title, the name field and "ok", with the hint below.
  r.CreateAnimationData("newplayer_screen");
  MenuPhases(r);
  MenuShade(r, shade, PROMPT_LAYER);
  MenuPicture(r, "_panel", newPanel, DIALOG_X, 0, PROMPT_LAYER + 1);
  MenuText(r, "_title", newTitle, DIALOG_X, -80, PROMPT_LAYER + 3);
  MenuElement(r, "_item_edit", "edit", DIALOG_X, -12, PROMPT_LAYER + 2);
  MenuElement(r, "_item_ok", "button", DIALOG_X, 62, PROMPT_LAYER + 2);
  MenuText(r, "_hint", hint, DIALOG_X, 106, PROMPT_LAYER + 3);

  // The change of player: a frame with the title, the list and its scroll bar, "new", "ok" and "remove".
  r.CreateAnimationData("changeplayer_frame");
  r.AddNamedPart("all", 0, 100, 1);
  r.CreateSpriteObjectData("_panel");
  r.AddSpriteIDResource(changePanel, 100);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 100);
  r.AddLayer(0, 100);
  r.CreateTextSpriteObjectData("_title");
  r.AddTextSpriteIDResource(changeTitle, 100);
  r.AddOffset(0, -196, HOLD, 100);
  r.AddLayer(3, 100);

  r.CreateAnimationData("changeplayer_screen");
  MenuPhases(r);
  MenuElement(r, "_frame", "changeplayer_frame", DIALOG_X, 0, DIALOG_LAYER + 1); // first: the title goes there
  MenuShade(r, shade, DIALOG_LAYER);
  MenuElement(r, "_item_listbox", "listbox", DIALOG_X - 16, -36, DIALOG_LAYER + 2);
  MenuElement(r, "_item_listbox_slider", "scroll_bar", DIALOG_X + 168, -36, DIALOG_LAYER + 2);
  MenuElement(r, "_item_new", "button", DIALOG_X - 180, 150, DIALOG_LAYER + 2);
  MenuElement(r, "_item_ok", "button", DIALOG_X, 150, DIALOG_LAYER + 2);
  MenuElement(r, "_item_remove", "button", DIALOG_X + 180, 150, DIALOG_LAYER + 2);
  MenuText(r, "_hint", hint, DIALOG_X, 204, DIALOG_LAYER + 3);
}
