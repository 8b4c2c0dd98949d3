// The cheat mode's indicator "screen_common.cheat_mode": a badge that pulses at the top of the screen while
// the mode is on. The game places the indicator at the screen's centre, so the badge sits above it.

void Fill_cheat(CResourceReader@ r) {
  const int badge = Sprite(r, "cheat_badge", TEX_cheat_badge, 0, 0, TEXW_cheat_badge, TEXH_cheat_badge);
  r.CreateModule("screen_common");
  r.CreateAnimationData("cheat_mode");
  r.AddNamedPart("all", 0, 1200, 0); // for as long as it shows
  SpriteAt(r, "_badge", badge, 0, -270, 30000, 1200);
  r.AddHotspot(CENTRE, CENTRE, HOLD, 1200);
  r.AddOpaque(255, LINEAR, 600);
  r.AddOpaque(140, LINEAR, 600);
  r.AddOpaque(255, HOLD, 1);
}
