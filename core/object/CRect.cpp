// Union and copy of integer rectangles that skip empty ones.
#include "core/object/CRect.h"

#include <algorithm>

namespace KW {

bool UnionRect(CRect& result, const CRect& a, const CRect& b) {
  const bool aEmpty = a.IsEmpty();
  const bool bEmpty = b.IsEmpty();
  if (aEmpty && bEmpty) {
    result = CRect{};
    return false;
  }
  // An empty side is left out rather than merged: all zeros joined with {50, 50, 60, 60} would
  // otherwise stretch the result to {0, 0, 60, 60}.
  if (aEmpty) {
    result = b;
  } else if (bEmpty) {
    result = a;
  } else {
    // {0, 0, 10, 10} and {5, 5, 20, 8} give {0, 0, 20, 10}.
    result = CRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom)};
  }
  return true;
}

bool AssignNonEmptyRect(CRect& destination, const CRect& source) {
  if (source.IsEmpty()) {
    destination = CRect{};
    return false;
  }
  destination = source;
  return true;
}

} // namespace KW
