// The word display of word levels as the board sees it: where each letter sits, and taking a letter in.
#pragma once

#include "core/object/CRefCount.h"
#include "core/object/TPoint.h"

class IWordScroll : public KW::CRefCount {
public:
  virtual KW::TPoint<float> GetLetterCenter(int index) = 0;
  virtual void TakeLetter(int index, bool withSound) = 0;
  virtual void SetVisible(bool visible) = 0;
};
