// The weighted bag's draw and its moves between the available and the used list.
#include "game/field/goals/CWeightedBag.h"

#include <algorithm>
#include <cstdlib>

void CWeightedBag::Add(int weight, int value, bool toUsed) { (toUsed ? used : available).push_back({weight, value}); }

int CWeightedBag::Draw() {
  // Summed in 64 bits so that hostile weights cannot overflow; a total beyond rand()'s range still draws.
  long long sum = 0;
  for (const Entry& e : available) sum += e.weight;
  if (sum <= 0) return -1;
  total = static_cast<int>(std::min<long long>(sum, 0x7FFFFFFF));
  long long r = std::rand() % total + 1;
  for (const Entry& e : available) {
    r -= e.weight;
    if (r < 1) return e.value;
  }
  return -1;
}

void CWeightedBag::SetUsed(int value, bool restore) {
  std::list<Entry>& from = restore ? used : available;
  std::list<Entry>& to = restore ? available : used;
  auto it = std::find_if(from.begin(), from.end(), [value](const Entry& e) { return e.value == value; });
  if (it != from.end()) to.splice(to.end(), from, it);
}

void CWeightedBag::RestoreAll() { available.splice(available.end(), used); }

bool CWeightedBag::Contains(int value, ListKind list) const {
  const std::list<Entry>& l = list == USED ? used : available;
  return std::any_of(l.begin(), l.end(), [value](const Entry& e) { return e.value == value; });
}
