// The word scroll's own interface: where each letter stands, the word, taking letters, visibility and placing.
#pragma once

#include "core/object/IBase.h"
#include "core/object/TPoint.h"

#include <string>

class ISvitok : public virtual KW::IBase {
public:
  virtual KW::TPoint<float> GetLetterCenter(int index) = 0;
  virtual void SetWord(const std::wstring& word) = 0;
  virtual void TakeLetter(int index, bool playSound) = 0;
  virtual void SetVisible(bool visible) = 0;
  // Centres the whole word on the point.
  virtual void SetCenter(const KW::TPoint<float>& point) = 0;
};
