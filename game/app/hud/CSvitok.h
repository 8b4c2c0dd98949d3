// The word scroll of word levels: the word letter by letter, taken letters bright and the others dim.
#pragma once

#include "core/drawables/IDrawable.h"
#include "core/drawables/IScene.h"
#include "core/object/CRect.h"
#include "engine/text/IFont.h"
#include "game/app/hud/ISvitok.h"
#include "game/field/common/IWordScroll.h"

#include <string>
#include <vector>

class CSvitok : public IWordScroll, public KW::IDrawable, public ISvitok {
public:
  enum : int { kLayer = 20000 };

  // The new scroll's drawable part, with its one reference.
  static KW::THolder<KW::IDrawable> Create();

  CSvitok();

  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override;

  // The board's word display and the scroll's own interface share these.
  KW::TPoint<float> GetLetterCenter(int index) override;
  void TakeLetter(int index, bool playSound) override;
  void SetVisible(bool value) override { visible = value; }
  void SetWord(const std::wstring& value) override;
  void SetCenter(const KW::TPoint<float>& point) override;

  void Detach() override {}
  void Render() override;
  int GetLayer() override { return kLayer; }
  KW::CRect GetBoundingRect() override { return bounds; }
  KW::THolder<KW::IScene> GetScene() override { return {}; }
  bool IsVisible() override { return visible; }
  void SetScene(const KW::THolder<KW::IScene>&) override {}

  const std::wstring& GetWord() const { return word; }
  bool IsTaken(int index) const { return index >= 0 && index < static_cast<int>(taken.size()) && taken[index]; }
  KW::TPoint<float> GetTopLeft() const { return {x, y}; }

private:
  float LetterWidth(std::size_t index);

  bool visible = true;
  KW::CRect bounds;
  std::wstring word = L"HELLO";
  std::vector<bool> taken;
  KW::THolder<KW::IFont> brightFont;
  KW::THolder<KW::IFont> dimFont;
  float x = 56.f;
  float y = 308.f;
};
