// The trophy cabinet in module "trofy": the layout "screen_trofy" with its gates, wheels, stars, slot plaques,
// hint buttons and "back"; the seven trophies, the seven artefacts, the slot hint, the veil, the finale's gold,
// sun and glare, the glow "efect_2", the congratulation page "final_screen"; and the spark "effect.effect_4".

// A centred picture held for `duration` ms.
void TrofyPicture(CResourceReader@ r, const string &in name, int sprite, int x, int y, int layer, int duration) {
  SpriteAt(r, name, sprite, x, y, layer, duration);
  r.AddHotspot(CENTRE, CENTRE, HOLD, duration);
}

// An element of a layout that carries an animation of this module.
void TrofyElement(CResourceReader@ r, const string &in name, const string &in module, const string &in animation,
                  int x, int y, int layer) {
  ElementOf(r, name, module, animation, x, y, layer, 100);
}

// A wheel or star: still in "_idle", one turn per pass of "_rotate" (which loops unless told otherwise).
void Turning(CResourceReader@ r, const string &in name, int sprite, float turn, int ms) {
  r.CreateAnimationData(name);
  r.AddNamedPart("_idle", 0, 100, 0);
  r.AddNamedPart("_rotate", 100, 100 + ms, 0);
  TrofyPicture(r, "_wheel", sprite, 0, 0, 0, 100 + ms);
  r.AddRotate(0, HOLD, 100);
  r.AddRotate(0, LINEAR, ms);
  r.AddRotate(turn, HOLD, 1);
}

// A hint button's invisible look over a slot: every state of a button shows the same nothing.
void HotSpot(CResourceReader@ r, const string &in name, int sprite) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, 100, 1);
  r.AddNamedPart("_up", 0, 100, 1);
  r.AddNamedPart("_over", 0, 100, 1);
  r.AddNamedPart("_leave", 0, 100, 1);
  r.AddNamedPart("_down", 0, 100, 1);
  r.AddNamedPart("_disabled", 0, 100, 1);
  TrofyPicture(r, "_area", sprite, 0, 0, 0, 100);
  r.AddOpaque(0, HOLD, 100);
}

// A gate half's place in "gates": closed until "_open" slides it off to its side (-1 left, 1 right).
void GateHalf(CResourceReader@ r, const string &in name, const string &in gate, int side) {
  r.CreateSpriteObjectData(name);
  r.AddSpriteIDResource(-1, 2100);
  r.AddOffset(200 * side, 12, HOLD, 100);
  r.AddOffset(200 * side, 12, LINEAR, 2000);
  r.AddOffset(600 * side, 12, HOLD, 1);
  r.AddLayer(0, 2100);
  r.AddSubstAnimation("trofy", gate);
}

// A half of the crown in "trofy_7", taking its place as the other trophies do.
void CrownHalf(CResourceReader@ r, const string &in name, const string &in half, int x, int y) {
  r.CreateSpriteObjectData(name);
  r.AddSpriteIDResource(-1, 800);
  r.AddOffset(x, y, HOLD, 800);
  r.AddLayer(30, 800);
  Entrance(r);
  r.AddSubstAnimation("trofy", half);
}

// A trophy or artefact taking its place over "all": it grows out of its slot, overshoots and settles.
void Entrance(CResourceReader@ r) {
  r.AddZoom(0, 0, LINEAR, 450);
  r.AddZoom(125, 125, LINEAR, 250);
  r.AddZoom(100, 100, HOLD, 100);
  r.AddOpaque(0, LINEAR, 300);
  r.AddOpaque(255, HOLD, 500);
}

void Prize(CResourceReader@ r, const string &in name, int sprite, int x, int y) {
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, 800, 1);
  TrofyPicture(r, "_picture", sprite, x, y, 30, 800);
  Entrance(r);
}

// A text of the congratulation page: at time 0 it stands where the text crawl reads it (the crawl renders the
// page at that instant); from 1 ms on it stands on the page. Opaque but for the page's own fades.
void PageText(CResourceReader@ r, const string &in name, int textInfo, int crawlY, int pageY) {
  r.CreateTextSpriteObjectData(name);
  r.AddTextSpriteIDResource(textInfo, PAGE_END);
  r.AddOffset(-56, crawlY, HOLD, 1);
  r.AddOffset(0, pageY, HOLD, PAGE_END - 1);
  r.AddLayer(203, PAGE_END);
  r.AddOpaque(255, HOLD, PAGE_SHOW);
  PageFades(r);
}

// What only the page shows: hidden at time 0, so the crawl leaves it out.
void PageOnly(CResourceReader@ r) {
  r.AddOpaque(0, HOLD, 1);
  r.AddOpaque(255, HOLD, PAGE_SHOW - 1);
  PageFades(r);
}

// The page's "_show" and "_hide" come after its "_idle", so time 0 is a still, opaque frame.
const int PAGE_SHOW = 1001;
const int PAGE_FADE = 250;
const int PAGE_END = PAGE_SHOW + 2 * PAGE_FADE;
void PageFades(CResourceReader@ r) {
  r.AddOpaque(0, LINEAR, PAGE_FADE);
  r.AddOpaque(255, LINEAR, PAGE_FADE);
  r.AddOpaque(0, HOLD, 1);
}

void Fill_trofy(CResourceReader@ r) {
  const int cabinet = Sprite(r, "trofy_cabinet", TEX_trofy_cabinet, 0, 0, 800, 600);
  const int gateLeft = Sprite(r, "trofy_gate_l", TEX_trofy_gates, 0, 0, 400, 440);
  const int gateRight = Sprite(r, "trofy_gate_r", TEX_trofy_gates, 400, 0, 400, 440);
  const int bigWheel = Sprite(r, "trofy_big_wheel", TEX_trofy_mechanism, 0, 0, 128, 128);
  const int star = Sprite(r, "trofy_star", TEX_trofy_mechanism, 128, 0, 80, 80);
  const int littleWheel = Sprite(r, "trofy_little_wheel", TEX_trofy_mechanism, 256, 8, 64, 64);
  const int glow = Sprite(r, "trofy_glow", TEX_trofy_effects, 0, 0, 128, 128);
  const int spark = Sprite(r, "trofy_spark", TEX_trofy_effects, 128, 0, 32, 32);
  const int glareStar = Sprite(r, "trofy_glare", TEX_trofy_effects, 160, 0, 96, 96);
  const int hotTrophy = Sprite(r, "trofy_hot", TEX_trofy_effects, 0, 128, 80, 60);
  const int hotWide = Sprite(r, "trofy_hot_wide", TEX_trofy_effects, 100, 128, 188, 88);
  const int hotArtefact = Sprite(r, "trofy_hot_artefact", TEX_trofy_effects, 300, 128, 60, 64);
  const int plaque = Sprite(r, "trofy_plaque", TEX_trofy_plaque, 0, 0, 96, 16);
  const int sun = Sprite(r, "trofy_sun", TEX_trofy_sun, 0, 0, 320, 320);
  const int gold = Sprite(r, "trofy_gold", TEX_trofy_gold, 0, 0, 360, 160);
  const int hintPanel = Sprite(r, "trofy_hint_panel", TEX_trofy_hint_panel, 0, 0, 440, 56);
  const int pagePanel = Sprite(r, "trofy_final_panel", TEX_trofy_final_panel, 0, 0, 480, 360);
  const int veil = Sprite(r, "trofy_veil", TEX_menu_shade, 0, 0, 8, 8);
  const int cup1 = Sprite(r, "trofy_cup_1", TEX_trofy_trophies, 0, 0, 80, 64);
  const int cup2 = Sprite(r, "trofy_cup_2", TEX_trofy_trophies, 80, 0, 80, 64);
  const int cup3 = Sprite(r, "trofy_cup_3", TEX_trofy_trophies, 160, 0, 80, 64);
  const int cup4 = Sprite(r, "trofy_cup_4", TEX_trofy_trophies, 240, 0, 80, 64);
  const int cup5 = Sprite(r, "trofy_cup_5", TEX_trofy_trophies, 320, 0, 80, 64);
  const int cup6 = Sprite(r, "trofy_cup_6", TEX_trofy_trophies, 400, 0, 80, 64);
  const int crownLeft = Sprite(r, "trofy_crown_l", TEX_trofy_trophies, 0, 124, 96, 100);
  const int crownRight = Sprite(r, "trofy_crown_r", TEX_trofy_trophies, 96, 124, 96, 100);
  const int relic1 = Sprite(r, "trofy_artefact_1", TEX_trofy_artefacts, 0, 0, 64, 64);
  const int relic2 = Sprite(r, "trofy_artefact_2", TEX_trofy_artefacts, 64, 0, 64, 64);
  const int relic3 = Sprite(r, "trofy_artefact_3", TEX_trofy_artefacts, 128, 0, 64, 64);
  const int relic4 = Sprite(r, "trofy_artefact_4", TEX_trofy_artefacts, 192, 0, 64, 64);
  const int relic5 = Sprite(r, "trofy_artefact_5", TEX_trofy_artefacts, 256, 0, 64, 64);
  const int relic6 = Sprite(r, "trofy_artefact_6", TEX_trofy_artefacts, 320, 0, 64, 64);
  const int relic7 = Sprite(r, "trofy_artefact_7", TEX_trofy_artefacts, 384, 0, 64, 64);

  const int centred = ALIGN_CENTER | VALIGN_MIDDLE;
  const int hintName = TextInfo(r, "trofy_hint_name", FONT_trofy_gold, centred, TEXT_menu_blank);
  const int hintText = TextInfo(r, "trofy_hint_text", FONT_normal, centred, TEXT_menu_blank);
  const int pageTitle = TextInfo(r, "trofy_final_title", FONT_menu_title, centred, TEXT_final_title);
  const int pageName = TextInfo(r, "trofy_final_name", FONT_trofy_gold, centred, TEXT_menu_blank);
  const int line1 = TextInfo(r, "trofy_final_line_1", FONT_normal, centred, TEXT_final_line_1);
  const int line2 = TextInfo(r, "trofy_final_line_2", FONT_normal, centred, TEXT_final_line_2);
  const int line3 = TextInfo(r, "trofy_final_line_3", FONT_normal, centred, TEXT_final_line_3);
  const int line4 = TextInfo(r, "trofy_final_line_4", FONT_trofy_gold, centred, TEXT_final_line_4);

  r.CreateModule("effect");
  // A spark of the artefact spiral: it flares and fades as it flies.
  r.CreateAnimationData("effect_4");
  r.AddNamedPart("all", 0, 700, 1);
  TrofyPicture(r, "_spark", spark, 0, 0, 70, 700);
  r.AddZoom(160, 160, LINEAR, 700);
  r.AddZoom(40, 40, HOLD, 1);
  r.AddOpaque(255, LINEAR, 700);
  r.AddOpaque(0, HOLD, 1);

  r.CreateModule("trofy");
  r.CreateAnimationData("background");
  r.AddNamedPart("_idle", 0, 100, 0);
  r.AddNamedPart("_show", 100, 1600, 1);
  TrofyPicture(r, "_cabinet", cabinet, 0, 0, 0, 1600);
  TrofyPicture(r, "_light", glow, 0, 12, 1, 1600);
  r.AddZoom(600, 400, HOLD, 1600);
  r.AddOpaque(0, HOLD, 100);
  r.AddOpaque(0, LINEAR, 1500);
  r.AddOpaque(200, HOLD, 1);

  // A gate half: its first drawable carries what stands on the gate, then the door itself.
  r.CreateAnimationData("gate_mount");
  r.AddNamedPart("all", 0, 100, 1);
  r.CreateAnimationData("gate_l");
  r.AddNamedPart("all", 0, 100, 1);
  TrofyElement(r, "_mount", "trofy", "gate_mount", 0, 0, 1);
  TrofyPicture(r, "_door", gateLeft, 0, 0, 0, 100);
  r.CreateAnimationData("gate_r");
  r.AddNamedPart("all", 0, 100, 1);
  TrofyElement(r, "_mount", "trofy", "gate_mount", 0, 0, 1);
  TrofyPicture(r, "_door", gateRight, 0, 0, 0, 100);
  // The gates: closed in "_idle"; "_open" slides the halves off to the sides in two seconds.
  r.CreateAnimationData("gates");
  r.AddNamedPart("_idle", 0, 100, 0);
  r.AddNamedPart("_open", 100, 2100, 1);
  GateHalf(r, "_gate_l", "gate_l", -1);
  GateHalf(r, "_gate_r", "gate_r", 1);

  Turning(r, "big_wheel", bigWheel, 360, 2000);
  Turning(r, "star", star, -360, 2000);
  Turning(r, "little_wheel", littleWheel, 360, 1500);

  // The glow of a slot's plaque while the mouse is over the slot.
  r.CreateAnimationData("plaque");
  r.AddNamedPart("all", 0, 100, 1);
  r.AddNamedPart("_over", 0, 200, 1);
  r.AddNamedPart("_leave", 200, 400, 1);
  TrofyPicture(r, "_glow", plaque, 0, 0, 0, 400);
  r.AddOpaque(0, LINEAR, 200);
  r.AddOpaque(255, LINEAR, 200);
  r.AddOpaque(0, HOLD, 1);

  HotSpot(r, "hot_trophy", hotTrophy);
  HotSpot(r, "hot_trophy_wide", hotWide);
  HotSpot(r, "hot_artefact", hotArtefact);

  r.CreateAnimationData("screen_trofy");
  r.AddNamedPart("_show", 0, 250, 1);
  r.AddNamedPart("_idle", 250, 1250, 0);
  r.AddNamedPart("_hide", 1250, 1500, 1);
  TrofyElement(r, "_background", "trofy", "background", 0, 0, 0);
  TrofyElement(r, "_show_gates", "trofy", "gates", 0, 0, 10);
  TrofyElement(r, "_litle_wheel", "trofy", "little_wheel", 340, -258, 12);
  TrofyElement(r, "_big_wheel_l", "trofy", "big_wheel", -295, 0, 20);
  TrofyElement(r, "_big_wheel_r", "trofy", "big_wheel", 295, 0, 20);
  TrofyElement(r, "_star_l", "trofy", "star", -296, 164, 20);
  TrofyElement(r, "_star_r", "trofy", "star", 296, 164, 20);
  // Each trophy slot has a plaque that glows under the mouse and an invisible hint button; so has each artefact.
  TrofyElement(r, "_item1", "trofy", "plaque", -199, 3, 22);
  TrofyElement(r, "_item2", "trofy", "plaque", 180, 3, 22);
  TrofyElement(r, "_item3", "trofy", "plaque", -197, 107, 22);
  TrofyElement(r, "_item4", "trofy", "plaque", 177, 107, 22);
  TrofyElement(r, "_item5", "trofy", "plaque", -154, 208, 22);
  TrofyElement(r, "_item6", "trofy", "plaque", 134, 203, 22);
  TrofyElement(r, "_item7", "trofy", "plaque", -10, 133, 22);
  TrofyElement(r, "_item_trofy1", "trofy", "hot_trophy", -199, -37, 25);
  TrofyElement(r, "_item_trofy2", "trofy", "hot_trophy", 180, -39, 25);
  TrofyElement(r, "_item_trofy3", "trofy", "hot_trophy", -197, 68, 25);
  TrofyElement(r, "_item_trofy4", "trofy", "hot_trophy", 177, 65, 25);
  TrofyElement(r, "_item_trofy5", "trofy", "hot_trophy", -154, 168, 25);
  TrofyElement(r, "_item_trofy6", "trofy", "hot_trophy", 134, 163, 25);
  TrofyElement(r, "_item_trofy7", "trofy", "hot_trophy_wide", -10, 78, 25);
  TrofyElement(r, "_item_artefact1", "trofy", "hot_artefact", -232, -258, 25);
  TrofyElement(r, "_item_artefact2", "trofy", "hot_artefact", -156, -258, 25);
  TrofyElement(r, "_item_artefact3", "trofy", "hot_artefact", -76, -258, 25);
  TrofyElement(r, "_item_artefact4", "trofy", "hot_artefact", 2, -258, 25);
  TrofyElement(r, "_item_artefact5", "trofy", "hot_artefact", 80, -258, 25);
  TrofyElement(r, "_item_artefact6", "trofy", "hot_artefact", 160, -258, 25);
  TrofyElement(r, "_item_artefact7", "trofy", "hot_artefact", 238, -258, 25);
  TrofyElement(r, "_item_back", "main_menu", "button", 315, 267, 40);

  Prize(r, "trofy_1", cup1, -199, -37);
  Prize(r, "trofy_2", cup2, 180, -39);
  Prize(r, "trofy_3", cup3, -197, 68);
  Prize(r, "trofy_4", cup4, 177, 65);
  Prize(r, "trofy_5", cup5, -154, 168);
  Prize(r, "trofy_6", cup6, 134, 163);
  // The crown spans both gates: each half stands on its own gate when they open.
  r.CreateAnimationData("crown_l");
  r.AddNamedPart("all", 0, 100, 1);
  TrofyPicture(r, "_half", crownLeft, 0, 0, 0, 100);
  r.CreateAnimationData("crown_r");
  r.AddNamedPart("all", 0, 100, 1);
  TrofyPicture(r, "_half", crownRight, 0, 0, 0, 100);
  r.CreateAnimationData("trofy_7");
  r.AddNamedPart("all", 0, 800, 1);
  CrownHalf(r, "trofy_7_l", "crown_l", -58, 74);
  CrownHalf(r, "trofy_7_r", "crown_r", 38, 74);
  Prize(r, "artefakt_1", relic1, -232, -258);
  Prize(r, "artefakt_2", relic2, -156, -258);
  Prize(r, "artefakt_3", relic3, -76, -258);
  Prize(r, "artefakt_4", relic4, 2, -258);
  Prize(r, "artefakt_5", relic5, 80, -258);
  Prize(r, "artefakt_6", relic6, 160, -258);
  Prize(r, "artefakt_7", relic7, 238, -258);

  // The hint of a slot, on the plate at the bottom: "_show" and "_hide" fade it in and out.
  r.CreateAnimationData("hint_trofy");
  r.AddNamedPart("_show", 0, 200, 1);
  r.AddNamedPart("_hide", 200, 450, 1);
  TrofyPicture(r, "_panel", hintPanel, -30, 267, 50, 450);
  FadeInOut(r);
  TextAt(r, "_trofy_name", hintName, -30, 255, 51, 450);
  FadeInOut(r);
  TextAt(r, "_text", hintText, -30, 279, 51, 450);
  FadeInOut(r);

  // A veil over the vault behind the gates, lifted at the finale.
  r.CreateAnimationData("filter_back");
  r.AddNamedPart("_idle", 0, 100, 1);
  r.AddNamedPart("_hide", 100, 1600, 1);
  SpriteAt(r, "_veil", veil, -370, -210, 6, 1600);
  r.AddZoom(9250, 5550, HOLD, 1600);
  r.AddOpaque(190, HOLD, 100);
  r.AddOpaque(190, LINEAR, 1500);
  r.AddOpaque(0, HOLD, 1);

  // The finale behind the gates: a pile of gold rising, a slowly turning sun and a glare crossing the gold.
  r.CreateAnimationData("gold");
  r.AddNamedPart("all", 0, 1500, 1);
  TrofyPicture(r, "_gold", gold, 0, 120, 4, 1500);
  r.AddOffset(0, 260, LINEAR, 1500);
  r.AddOffset(0, 120, HOLD, 1);
  r.CreateAnimationData("sun");
  r.AddNamedPart("all", 0, 8000, 0);
  TrofyPicture(r, "_rays", sun, 0, -10, 2, 8000);
  r.AddZoom(150, 150, HOLD, 8000);
  r.AddRotate(0, LINEAR, 8000);
  r.AddRotate(22.5, HOLD, 1); // the rays repeat every 22.5 degrees: the loop has no seam
  r.CreateAnimationData("glare");
  r.AddNamedPart("all", 0, 1200, 1);
  TrofyPicture(r, "_glare", glareStar, -110, 90, 8, 1200);
  r.AddOffset(-110, 90, LINEAR, 1200);
  r.AddOffset(120, 60, HOLD, 1);
  r.AddOpaque(0, LINEAR, 400);
  r.AddOpaque(255, LINEAR, 800);
  r.AddOpaque(0, HOLD, 1);
  r.AddRotate(0, LINEAR, 1200);
  r.AddRotate(90, HOLD, 1);

  // The glow of a new trophy.
  r.CreateAnimationData("efect_2");
  r.AddNamedPart("all", 0, 800, 1);
  TrofyPicture(r, "_glow", glow, 0, 0, 60, 800);
  r.AddZoom(40, 40, LINEAR, 800);
  r.AddZoom(220, 220, HOLD, 1);
  r.AddOpaque(255, LINEAR, 800);
  r.AddOpaque(0, HOLD, 1);

  // The congratulation page: a child screen over the cabinet with "ok", and the source of the closing crawl
  // (rendered at time 0, when only its texts show, in the 400 x 400 corner the crawl reads).
  r.CreateAnimationData("final_screen");
  r.AddNamedPart("_idle", 1, PAGE_SHOW, 0);
  r.AddNamedPart("_show", PAGE_SHOW, PAGE_SHOW + PAGE_FADE, 1);
  r.AddNamedPart("_hide", PAGE_SHOW + PAGE_FADE, PAGE_END, 1);
  SpriteAt(r, "_shade", veil, -400, -300, 200, PAGE_END);
  r.AddZoom(10000, 7500, HOLD, PAGE_END);
  PageOnly(r);
  TrofyPicture(r, "_panel", pagePanel, 0, 0, 201, PAGE_END);
  PageOnly(r);
  PageText(r, "final_name_1", pageTitle, -210, -140);
  PageText(r, "final_name_2", pageName, -160, -92);
  PageText(r, "_text_1", line1, -90, -40);
  PageText(r, "_text_2", line2, -46, -4);
  PageText(r, "_text_3", line3, -2, 32);
  PageText(r, "_text_4", line4, 42, 68);
  r.CreateSpriteObjectData("_item_ok");
  r.AddSpriteIDResource(-1, PAGE_END);
  r.AddOffset(0, 130, HOLD, PAGE_END);
  r.AddLayer(204, PAGE_END);
  PageOnly(r);
  r.AddSubstAnimation("main_menu", "button");
}

// "_show" fades in over its 200 ms, "_hide" out over 200 ms and stays out to its end.
void FadeInOut(CResourceReader@ r) {
  r.AddOpaque(0, LINEAR, 200);
  r.AddOpaque(255, LINEAR, 200);
  r.AddOpaque(0, HOLD, 50);
}
