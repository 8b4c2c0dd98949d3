// The logo sequence of the first splash screen: pictures named in "setting.cfg", each fading in from black,
// holding and fading out, over a black screen.
#pragma once

#include "core/drawables/IDrawable.h"
#include "core/drawables/IScene.h"
#include "core/object/CRefCount.h"
#include "platform/hgeColor.h"
#include "platform/hgeSprite.h"

#include <memory>
#include <string>
#include <vector>

class CSpalshDrawable : public KW::IDrawable, public KW::CRefCount {
public:
  enum Phase : int { FADE_IN = 0, HOLD = 1, FADE_OUT = 2 };

  CSpalshDrawable() = default;
  ~CSpalshDrawable() override;

  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override;

  void Detach() override {}
  void Render() override;
  int GetLayer() override { return 0; }
  KW::CRect GetBoundingRect() override { return bounds; }
  KW::THolder<KW::IScene> GetScene() override { return {}; }
  bool IsVisible() override { return true; }
  void SetScene(const KW::THolder<KW::IScene>&) override {}
  void SetVisible(bool) override {}

  // Reads the keys "File1" to "File9" of section "Splash" and the times of a logo's fades ("FadeTime") and hold
  // ("HoldTime", both in ms), and loads the first picture that loads.
  void ReadList();
  // The next picture of the list that loads; at the end of the list the last one stays.
  void LoadPicture();
  // Advances the fades by ms milliseconds; the select key skips.
  void Update(float ms);

  bool IsListUsedUp() const { return next >= pictures.size(); }
  int GetPhase() const { return phase; }
  float GetLevel() const { return level; }
  const std::vector<std::string>& GetPictures() const { return pictures; }

private:
  void FreePicture();
  bool LoadTexture(const std::string& name);

  KW::CRect bounds{};
  HTEXTURE texture = 0;
  std::unique_ptr<hgeSprite> sprite;
  std::vector<std::string> pictures;
  std::size_t next = 0;
  float holdTimer = 0.f;
  float fadeMs = 1000.f;
  float holdMs = 1000.f;
  float level = 0.f;
  int phase = FADE_OUT;
};
