// A weighted random draw among the available values; the owner takes drawn values out of play and back.
#pragma once

#include <list>

class CWeightedBag {
public:
  enum ListKind { AVAILABLE, USED };

  struct Entry {
    int weight;
    int value;
  };

  void Add(int weight, int value, bool toUsed = false);
  // A value with the chance of its weight among the available ones (rand() mod total), or -1 when none.
  int Draw();
  // restore false moves the first entry of the value from available to the end of used; true the reverse.
  void SetUsed(int value, bool restore);
  void RestoreAll();
  bool Contains(int value, ListKind list) const;

  const std::list<Entry>& Available() const { return available; }
  const std::list<Entry>& Used() const { return used; }

private:
  int total = 0;
  std::list<Entry> available;
  std::list<Entry> used;
};
