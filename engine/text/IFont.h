// A bitmap font: renders UTF-16 text (a backslash and n break the line) with tracking, colour, opacity, scale.
#pragma once

#include "core/object/CRefCount.h"
#include "platform/hgeColor.h"

#include <string_view>

namespace KW {

class IFont : public CRefCount {
public:
  // Alignment 0 left, 1 centre, 2 right of x; y is the baseline of the first line.
  virtual void Render(float x, float y, std::wstring_view text, int alignment) = 0;
  // Formats into 255 characters at most and renders left aligned.
  virtual void Printf(float x, float y, const wchar_t* format, ...) = 0;
  // The width of the text up to its first line break.
  virtual float GetWidth(std::wstring_view text) = 0;
  virtual float GetHeight() = 0;
  virtual int GetLineHeight() = 0;
  virtual void SetTracking(int tracking) = 0;
  virtual void SetLineSpacing(int spacing) = 0;
  virtual void SetOpacity(float opacity) = 0;
  virtual float GetOpacity() = 0;
  virtual bool Load(int id) = 0;
  virtual void SetColor(const hgeColor& color) = 0;
  virtual const hgeColor& GetColor() = 0;
  virtual void SetScale(float x, float y) = 0;
  // 0 alpha blend with white, 1 colour added, 2 alpha blend; other values change nothing.
  virtual void SetMode(int mode) = 0;
  virtual int GetTracking() = 0;
  virtual int GetLineSpacing() = 0;
};

} // namespace KW
