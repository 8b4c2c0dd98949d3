// Helpers shared by every part of the description script, and the first module: "common" with the logo.

// Ids are positions in the store's lists, so the helpers count what they add.
int spriteCount = 0;
int textInfoCount = 0;

// Key modes of the Add... methods.
const int HOLD = 0;
const int LINEAR = 1;

// Text alignment flags: horizontal in the low four bits, vertical in the high four.
const int ALIGN_LEFT = 0;
const int ALIGN_CENTER = 1;
const int ALIGN_RIGHT = 2;
const int VALIGN_TOP = 16;
const int VALIGN_BOTTOM = 32;
const int VALIGN_MIDDLE = 64;

int Sprite(CResourceReader@ r, const string &in name, int texture, float x, float y, float w, float h) {
  r.AddHGESpriteInfo(name, texture, x, y, w, h);
  return spriteCount++;
}

int TextInfo(CResourceReader@ r, const string &in name, int font, int align, int text) {
  r.AddTextInfo(name, font, 0, 0, align, text);
  return textInfoCount++;
}

// A sprite child shown from time 0 at (x, y), held for `duration` ms.
void SpriteAt(CResourceReader@ r, const string &in name, int sprite, int x, int y, int layer, int duration) {
  r.CreateSpriteObjectData(name);
  r.AddSpriteIDResource(sprite, duration);
  r.AddOffset(x, y, HOLD, duration);
  r.AddLayer(layer, duration);
}

// A text child at (x, y) showing a text description.
void TextAt(CResourceReader@ r, const string &in name, int textInfo, int x, int y, int layer, int duration) {
  r.CreateTextSpriteObjectData(name);
  r.AddTextSpriteIDResource(textInfo, duration);
  r.AddOffset(x, y, HOLD, duration);
  r.AddLayer(layer, duration);
}

// A child without a picture of its own at (x, y) that carries an animation of a module (its substitution).
void ElementOf(CResourceReader@ r, const string &in name, const string &in module, const string &in animation,
               int x, int y, int layer, int length) {
  r.CreateSpriteObjectData(name);
  r.AddSpriteIDResource(-1, length);
  r.AddOffset(x, y, HOLD, length);
  r.AddLayer(layer, length);
  r.AddSubstAnimation(module, animation);
}

// The current child fades from transparent to opaque over `fade` ms, then stays for `hold` ms.
void FadeIn(CResourceReader@ r, int fade, int hold) {
  r.AddOpaque(0, LINEAR, fade);
  r.AddOpaque(255, HOLD, hold);
}

void Fill_common(CResourceReader@ r) {
  int logo = Sprite(r, "logo", TEX_logo, 0, 0, TEXW_logo, TEXH_logo);
  int title = TextInfo(r, "game_title", FONT_normal, ALIGN_CENTER | VALIGN_MIDDLE, TEXT_game_title);

  r.CreateModule("common");
  r.CreateAnimationData("logo");
  r.AddNamedPart("all", 0, 1000, 1);
  SpriteAt(r, "_logo", logo, 272, 200, 1, 1000);
  FadeIn(r, 500, 500);
  TextAt(r, "_title", title, 400, 360, 2, 1000);
  FadeIn(r, 500, 500);
}
