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

  r.CreateModule("hint");
  HelpPage(r, "help_2", HelpTitle(r, TEXT_help_2_title), HelpBody(r, TEXT_help_2_body));
  HelpPage(r, "help_3", HelpTitle(r, TEXT_help_3_title), HelpBody(r, TEXT_help_3_body));
  HelpPage(r, "help_4", HelpTitle(r, TEXT_help_4_title), HelpBody(r, TEXT_help_4_body));
  HelpPage(r, "help_5", HelpTitle(r, TEXT_help_5_title), HelpBody(r, TEXT_help_5_body));
  HelpPage(r, "help_6", HelpTitle(r, TEXT_help_6_title), HelpBody(r, TEXT_help_6_body));
  HelpPage(r, "help_7", HelpTitle(r, TEXT_help_7_title), HelpBody(r, TEXT_help_7_body));
  r.CreateModule("hint_object");
  HelpPage(r, "help_8", HelpTitle(r, TEXT_help_8_title), HelpBody(r, TEXT_help_8_body));
  HelpPage(r, "help_9", HelpTitle(r, TEXT_help_9_title), HelpBody(r, TEXT_help_9_body));
  HelpPage(r, "help_10", HelpTitle(r, TEXT_help_10_title), HelpBody(r, TEXT_help_10_body));
  HelpPage(r, "help_11", HelpTitle(r, TEXT_help_11_title), HelpBody(r, TEXT_help_11_body));
  r.CreateModule("hint_bonus");
  HelpPage(r, "help_13", HelpTitle(r, TEXT_help_13_title), HelpBody(r, TEXT_help_13_body));
  HelpPage(r, "help_14", HelpTitle(r, TEXT_help_14_title), HelpBody(r, TEXT_help_14_body));
  HelpPage(r, "help_15", HelpTitle(r, TEXT_help_15_title), HelpBody(r, TEXT_help_15_body));
  HelpPage(r, "help_16", HelpTitle(r, TEXT_help_16_title), HelpBody(r, TEXT_help_16_body));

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
