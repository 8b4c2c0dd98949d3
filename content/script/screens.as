// The screen framework's animations: the custom cursor "cursor.custom" and the test pages of module "test".

// A page filling the 800x600 screen around the screen root, which sits at the screen's centre.
void TestPage(CResourceReader@ r, const string &in name, int texture) {
  int sprite = Sprite(r, name, texture, 0, 0, 64, 64);
  r.CreateAnimationData(name);
  r.AddNamedPart("_show", 0, 300, 1);
  r.AddNamedPart("_idle", 300, 1300, 0);
  r.AddNamedPart("_hide", 1300, 1600, 1);
  r.CreateSpriteObjectData("_page");
  r.AddSpriteIDResource(sprite, 1600);
  r.AddHotspot(5000, 5000, HOLD, 1600); // the centre, in ten-thousandths of the picture
  r.AddZoom(1250, 938, HOLD, 1600);
  r.AddLayer(0, 1600);
}

void Fill_screens(CResourceReader@ r) {
  int arrow = Sprite(r, "cursor_arrow", TEX_cursor, 0, 0, TEXW_cursor, TEXH_cursor);
  r.CreateModule("cursor");
  r.CreateAnimationData("custom");
  // "all" loops while the cursor shows; "_down" and "_up" play on the left button.
  r.AddNamedPart("all", 0, 100, 0);
  r.AddNamedPart("_down", 100, 200, 1);
  r.AddNamedPart("_up", 200, 300, 1);
  r.CreateSpriteObjectData("_arrow");
  r.AddSpriteIDResource(arrow, 300);
  r.AddHotspot(0, 0, HOLD, 300);
  r.AddLayer(1000, 300);
  r.AddZoom(100, 100, HOLD, 100);
  r.AddZoom(85, 85, HOLD, 100);
  r.AddZoom(100, 100, HOLD, 100);
  r.AddColor(255, 255, 255, 255, HOLD, 100);
  r.AddColor(255, 255, 224, 150, HOLD, 100);
  r.AddColor(255, 255, 255, 255, HOLD, 100);

  r.CreateModule("test");
  TestPage(r, "page_a", TEX_test_page_a);
  TestPage(r, "page_b", TEX_test_page_b);
}
