// Board places as {row, col} and the hash sets of them that the board, its states and the goal keep.
#pragma once

#include "core/object/TPoint.h"

#include <cstdint>
#include <unordered_set>

using CellPoint = KW::TPoint<int>;

// The row in the high half, the column in the low half.
struct CellPointHash {
  std::size_t operator()(const CellPoint& p) const {
    return static_cast<std::size_t>((static_cast<std::uint32_t>(p.x) << 16) | (static_cast<std::uint32_t>(p.y) & 0xFFFF));
  }
};

using CellPointSet = std::unordered_set<CellPoint, CellPointHash>;
