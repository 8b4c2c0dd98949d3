// The loading screen in module "splash": "screen_splash" with its background, the progress bar "progress" that
// grows from its left end as the textures load, and the loading text.

// "_show" and "_hide" fade over 200 ms, "_idle" loops in between while the textures load.
const int SPLASH_FADE = 200;
const int SPLASH_IDLE = 1000;
const int SPLASH_LENGTH = SPLASH_FADE + SPLASH_IDLE + SPLASH_FADE;
// The bar's full length in time: the screen plays it up to the share of textures loaded, and to its end once all
// are, so loading takes at least this long. With the logos' second each, the game is ready in about 3 seconds.
const int SPLASH_PROGRESS = 600;

// The current child fades in with "_show", stays through "_idle" and fades out with "_hide".
void SplashFade(CResourceReader@ r) {
  r.AddOpaque(0, LINEAR, SPLASH_FADE);
  r.AddOpaque(255, HOLD, SPLASH_IDLE);
  r.AddOpaque(255, LINEAR, SPLASH_FADE);
  r.AddOpaque(0, HOLD, 1);
}

void Fill_splash(CResourceReader@ r) {
  int back = Sprite(r, "splash_back", TEX_splash_back, 0, 0, TEXW_splash_back, TEXH_splash_back);
  int bar = Sprite(r, "splash_bar", TEX_splash_bar, 0, 0, TEXW_splash_bar, TEXH_splash_bar);
  int loading = TextInfo(r, "splash_loading", FONT_normal, ALIGN_CENTER | VALIGN_MIDDLE, TEXT_loading);

  r.CreateModule("splash");
  r.CreateAnimationData("progress");
  r.AddNamedPart("all", 0, SPLASH_PROGRESS, 1);
  r.CreateSpriteObjectData("_bar");
  r.AddSpriteIDResource(bar, SPLASH_PROGRESS + 1);
  r.AddHotspot(0, CENTRE, HOLD, SPLASH_PROGRESS + 1); // the middle of its left end
  r.AddLayer(2, SPLASH_PROGRESS + 1);
  r.AddZoom(0, 100, LINEAR, SPLASH_PROGRESS);
  r.AddZoom(100, 100, HOLD, 1);

  // The root sits at the screen's centre. The progress element must stay the second child: the screen finds it
  // there.
  r.CreateAnimationData("screen_splash");
  r.AddNamedPart("_show", 0, SPLASH_FADE, 1);
  r.AddNamedPart("_idle", SPLASH_FADE, SPLASH_FADE + SPLASH_IDLE, 0);
  r.AddNamedPart("_hide", SPLASH_FADE + SPLASH_IDLE, SPLASH_LENGTH, 1);
  SpriteAt(r, "_back", back, 0, 0, 0, SPLASH_LENGTH);
  r.AddHotspot(CENTRE, CENTRE, HOLD, SPLASH_LENGTH);
  SplashFade(r);
  r.CreateSpriteObjectData("_progress");
  r.AddSpriteIDResource(-1, SPLASH_LENGTH);
  r.AddOffset(-int(TEXW_splash_bar / 2), 160, HOLD, SPLASH_LENGTH);
  r.AddLayer(1, SPLASH_LENGTH);
  SplashFade(r);
  r.AddSubstAnimation("splash", "progress");
  TextAt(r, "_loading", loading, 0, 110, 2, SPLASH_LENGTH);
  SplashFade(r);
}
