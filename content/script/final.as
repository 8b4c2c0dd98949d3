// The farewell page "main_menu.final_screen" after the main menu's "exit": the logo and a word of thanks fade in
// over "_show"; the program ends right after it.
void Fill_final(CResourceReader@ r) {
  const int logo = Sprite(r, "final_logo", TEX_logo, 0, 0, TEXW_logo, TEXH_logo);
  const int backdrop = Sprite(r, "final_backdrop", TEX_trofy_final_panel, 0, 0, 480, 360);
  const int centred = ALIGN_CENTER | VALIGN_MIDDLE;
  const int title = TextInfo(r, "final_farewell_title", FONT_menu_title, centred, TEXT_farewell_title);
  const int line = TextInfo(r, "final_farewell_line", FONT_normal, centred, TEXT_farewell_line);

  r.CreateModule("main_menu");
  r.CreateAnimationData("final_screen");
  r.AddNamedPart("_show", 0, 1600, 1);
  r.AddNamedPart("_idle", 1600, 1700, 0);
  r.AddNamedPart("_hide", 1700, 1800, 1);
  SpriteAt(r, "_backdrop", backdrop, 0, 0, 0, 1800);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 1800);
  FadeIn(r, 500, 1300);
  SpriteAt(r, "_logo", logo, 0, -70, 1, 1800);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 1800);
  FadeIn(r, 600, 1200);
  TextAt(r, "_title", title, 0, 40, 2, 1800);
  FadeIn(r, 800, 1000);
  TextAt(r, "_text", line, 0, 80, 2, 1800);
  FadeIn(r, 1000, 800);
}
