// The screen framework's animations: the custom cursor "cursor.custom".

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
}
