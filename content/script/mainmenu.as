// The main menu "main_menu.main_menu", its player plate, the first-visit hint "hint.hint_1" and the stage map
// module "map": each stage's picture, highlight frame and banner, and the stage name plate.

// The right-hand column of buttons, relative to the screen centre.
const int COLUMN_X = 295;

// The stage map's own timings: a new stage rises over 800 ms, a frame pulses once a second.
const int STAGE_SHOW = 800;
const int FRAME_PULSE = 1000;

int MapCentreX(int stage) { return MapBox(stage, 0) + MapBox(stage, 2) / 2 - 400; }
int MapCentreY(int stage) { return MapBox(stage, 1) + MapBox(stage, 3) / 2 - 300; }

// "_idle" shows the stage, "_show" lets it rise from a larger, transparent picture.
void MapStage(CResourceReader@ r, const string &in name, int stage, int sprite) {
  const int length = 1000 + STAGE_SHOW;
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, 1000, 1);
  r.AddNamedPart("_idle", 0, 1000, 0);
  r.AddNamedPart("_show", 1000, length, 1);
  SpriteAt(r, "_stage", sprite, MapCentreX(stage), MapCentreY(stage), 5, length + 1);
  r.AddHotspot(CENTRE, CENTRE, HOLD, length + 1);
  r.AddOpaque(255, HOLD, 1000);
  r.AddOpaque(0, LINEAR, STAGE_SHOW);
  r.AddOpaque(255, HOLD, 1);
  r.AddZoom(100, 100, HOLD, 1000);
  r.AddZoom(150, 150, LINEAR, STAGE_SHOW);
  r.AddZoom(100, 100, HOLD, 1);
}

// "_idle" holds the frame (the menu fades it by opacity), "_blick" pulses it.
void MapFrame(CResourceReader@ r, const string &in name, int stage, int sprite) {
  const int length = 1000 + FRAME_PULSE;
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, 1000, 1);
  r.AddNamedPart("_idle", 0, 1000, 1);
  r.AddNamedPart("_blick", 1000, length, 0);
  SpriteAt(r, "_frame", sprite, MapBox(stage, 0) - 400, MapBox(stage, 1) - 300, 6, length + 1);
  r.AddOpaque(255, HOLD, 1000);
  r.AddOpaque(255, LINEAR, FRAME_PULSE / 2);
  r.AddOpaque(70, LINEAR, FRAME_PULSE / 2);
  r.AddOpaque(255, HOLD, 1);
}

// A banner bobbing over the stage's middle.
void MapBanner(CResourceReader@ r, const string &in name, int stage, int sprite) {
  const int x = MapCentreX(stage) - 4;
  const int y = MapCentreY(stage) - 44;
  r.CreateAnimationData(name);
  r.AddNamedPart("all", 0, 2000, 0);
  r.CreateSpriteObjectData("_banner");
  r.AddSpriteIDResource(sprite, 2001);
  r.AddLayer(7, 2001);
  r.AddOffset(x, y, LINEAR, 1000);
  r.AddOffset(x, y - 6, LINEAR, 1000);
  r.AddOffset(x, y, HOLD, 1);
}

// A stage in the main menu's backdrop: the same picture, faint over the dark sea.
void LandPiece(CResourceReader@ r, const string &in name, int stage, int sprite) {
  SpriteAt(r, name, sprite, MapBox(stage, 0) - 400, MapBox(stage, 1) - 300, 1, MENU_LENGTH);
  r.AddOpaque(96, HOLD, MENU_LENGTH);
}

int MapSprite(CResourceReader@ r, const string &in name, int stage, int atlasY) {
  return Sprite(r, name, TEX_map_atlas, MapBox(stage, 4), MapBox(stage, 5) + atlasY, MapBox(stage, 2), MapBox(stage, 3));
}

void Fill_mainmenu(CResourceReader@ r) {
  const int sea = Sprite(r, "map_sea", TEX_map_sea, 0, 0, TEXW_map_sea, TEXH_map_sea);
  const int stage1 = MapSprite(r, "map_stage_1", 1, 0);
  const int stage2 = MapSprite(r, "map_stage_2", 2, 0);
  const int stage3 = MapSprite(r, "map_stage_3", 3, 0);
  const int stage4 = MapSprite(r, "map_stage_4", 4, 0);
  const int stage5 = MapSprite(r, "map_stage_5", 5, 0);
  const int stage6 = MapSprite(r, "map_stage_6", 6, 0);
  const int stage7 = MapSprite(r, "map_stage_7", 7, 0);
  const int frame1 = MapSprite(r, "map_frame_1", 1, 512);
  const int frame2 = MapSprite(r, "map_frame_2", 2, 512);
  const int frame3 = MapSprite(r, "map_frame_3", 3, 512);
  const int frame4 = MapSprite(r, "map_frame_4", 4, 512);
  const int frame5 = MapSprite(r, "map_frame_5", 5, 512);
  const int frame6 = MapSprite(r, "map_frame_6", 6, 512);
  const int frame7 = MapSprite(r, "map_frame_7", 7, 512);
  const int banner = Sprite(r, "map_banner", TEX_map_atlas, 800, 8, 32, 40);
  const int plate = Sprite(r, "mainmenu_plate", TEX_mainmenu_plate, 0, 0, TEXW_mainmenu_plate, TEXH_mainmenu_plate);
  const int svitok = Sprite(r, "mainmenu_svitok", TEX_mainmenu_svitok, 0, 0, TEXW_mainmenu_svitok, TEXH_mainmenu_svitok);
  const int bubble = Sprite(r, "mainmenu_bubble", TEX_mainmenu_bubble, 0, 0, TEXW_mainmenu_bubble, TEXH_mainmenu_bubble);
  const int namePlate = Sprite(r, "mainmenu_stage_plate", TEX_mainmenu_stage_plate, 0, 0, TEXW_mainmenu_stage_plate,
                               TEXH_mainmenu_stage_plate);

  const int centred = ALIGN_CENTER | VALIGN_MIDDLE;
  const int title = TextInfo(r, "mainmenu_title", FONT_menu_title, centred, TEXT_game_title);
  const int playerName = TextInfo(r, "mainmenu_player", FONT_normal, centred, TEXT_menu_blank);
  const int score = TextInfo(r, "mainmenu_score", FONT_dark, centred, TEXT_menu_blank);
  const int hoverHint = TextInfo(r, "mainmenu_hint", FONT_normal, centred, TEXT_menu_blank);
  const int firstLine = TextInfo(r, "mainmenu_first_1", FONT_dark, centred, TEXT_hint_first_1);
  const int secondLine = TextInfo(r, "mainmenu_first_2", FONT_dark, centred, TEXT_hint_first_2);
  const int stageName = TextInfo(r, "map_stage_name", FONT_menu_title, centred, TEXT_menu_blank);
  const int mapHint = TextInfo(r, "map_hint", FONT_normal, centred, TEXT_map_hint);

  r.CreateModule("main_menu");
  // The "player" button is the plate with the current player's name; hovering brightens it.
  r.CreateAnimationData("player_plate");
  r.AddNamedPart("all", 0, 100, 1);
  r.AddNamedPart("_up", 0, 100, 1);
  r.AddNamedPart("_over", 100, 200, 1);
  r.AddNamedPart("_leave", 200, 300, 1);
  r.AddNamedPart("_down", 300, 400, 1);
  r.AddNamedPart("_disabled", 400, 500, 1);
  r.CreateSpriteObjectData("_plate");
  r.AddSpriteIDResource(plate, 500);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 500);
  r.AddLayer(0, 500);
  r.AddColor(255, 220, 220, 220, HOLD, 100);
  r.AddColor(255, 255, 255, 255, HOLD, 100);
  r.AddColor(255, 220, 220, 220, HOLD, 100);
  r.AddColor(255, 190, 190, 190, HOLD, 200);
  TextAt(r, "_name", playerName, 0, 0, 1, 500);

  // The map behind everything, the column of buttons on the right, the hover hint under the map.
  r.CreateAnimationData("main_menu");
  MenuPhases(r);
  SpriteAt(r, "_sea", sea, -400, -300, 0, MENU_LENGTH);
  LandPiece(r, "_land_1", 1, stage1);
  LandPiece(r, "_land_2", 2, stage2);
  LandPiece(r, "_land_3", 3, stage3);
  LandPiece(r, "_land_4", 4, stage4);
  LandPiece(r, "_land_5", 5, stage5);
  LandPiece(r, "_land_6", 6, stage6);
  LandPiece(r, "_land_7", 7, stage7);
  MenuText(r, "_title", title, COLUMN_X, -262, 12);
  MenuElement(r, "_item_player", "player_plate", COLUMN_X, -212, 12);
  MenuPicture(r, "_svitok", svitok, COLUMN_X, -158, 11);
  MenuText(r, "_score_num", score, COLUMN_X, -158, 12);
  MenuElement(r, "_item_play", "button", COLUMN_X, -92, 12);
  MenuElement(r, "_item_options", "button", COLUMN_X, -36, 12);
  MenuElement(r, "_item_score", "button", COLUMN_X, 20, 12);
  MenuElement(r, "_item_help", "button", COLUMN_X, 76, 12);
  MenuElement(r, "_item_trophy", "button", COLUMN_X, 132, 12);
  MenuElement(r, "_item_exit", "button", COLUMN_X, 188, 12);
  MenuElement(r, "_item_menu", "button", COLUMN_X, 188, 12);
  MenuElement(r, "_item_select", "button", -300, -262, 12);
  MenuText(r, "_hint", hoverHint, -105, 276, 12);

  // The first visit: a bubble beside the play button.
  r.CreateModule("hint");
  r.CreateAnimationData("hint_1");
  r.AddNamedPart("all", 0, 400, 1);
  r.AddNamedPart("_show", 0, 400, 1);
  SpriteAt(r, "_bubble", bubble, 40, -92, 30, 401);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 401);
  FadeIn(r, 400, 1);
  TextAt(r, "_line_1", firstLine, 28, -106, 31, 401);
  FadeIn(r, 400, 1);
  TextAt(r, "_line_2", secondLine, 28, -80, 31, 401);
  FadeIn(r, 400, 1);

  r.CreateModule("map");
  MapStage(r, "stage_1", 1, stage1);
  MapStage(r, "stage_2", 2, stage2);
  MapStage(r, "stage_3", 3, stage3);
  MapStage(r, "stage_4", 4, stage4);
  MapStage(r, "stage_5", 5, stage5);
  MapStage(r, "stage_6", 6, stage6);
  MapStage(r, "stage_7", 7, stage7);
  MapFrame(r, "frame_1", 1, frame1);
  MapFrame(r, "frame_2", 2, frame2);
  MapFrame(r, "frame_3", 3, frame3);
  MapFrame(r, "frame_4", 4, frame4);
  MapFrame(r, "frame_5", 5, frame5);
  MapFrame(r, "frame_6", 6, frame6);
  MapFrame(r, "frame_7", 7, frame7);
  MapBanner(r, "stage_1_anim", 1, banner);
  MapBanner(r, "stage_2_anim", 2, banner);
  MapBanner(r, "stage_3_anim", 3, banner);
  MapBanner(r, "stage_4_anim", 4, banner);
  MapBanner(r, "stage_5_anim", 5, banner);
  MapBanner(r, "stage_6_anim", 6, banner);
  MapBanner(r, "stage_7_anim", 7, banner);

  // The stage name over the map: "_show" fades it in, "_hide" out; "_hint" tells how to pick a stage.
  r.CreateAnimationData("stage_name");
  r.AddNamedPart("all", 0, 310, 1);
  r.AddNamedPart("_show", 0, 310, 1);
  r.AddNamedPart("_hide", 310, 620, 1);
  SpriteAt(r, "_plate", namePlate, -100, -262, 40, 621);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 621);
  NamePlateFade(r);
  TextAt(r, "_stage_name", stageName, -100, -262, 41, 621);
  NamePlateFade(r);
  TextAt(r, "_hint", mapHint, -100, -228, 41, 621);
  NamePlateFade(r);
}

void NamePlateFade(CResourceReader@ r) {
  r.AddOpaque(0, LINEAR, 300);
  r.AddOpaque(255, HOLD, 10);
  r.AddOpaque(255, LINEAR, 300);
  r.AddOpaque(0, HOLD, 11);
}
