// The blob reader: one Resource_Load, then bounded reads from the buffer.
#include "engine/io/CBlobReader.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace KW::HGENS {

THolder<IBlobReader> CBlobReader::Create() { return THolder<IBlobReader>(new CBlobReader()); }

CBlobReader::CBlobReader() : hge(hgeCreate(HGE_VERSION)) {}

CBlobReader::~CBlobReader() {
  Free();
  if (hge) hge->Release();
}

void CBlobReader::Free() {
  if (blob && hge) hge->Resource_Free(blob);
  blob = nullptr;
  size = 0;
  position = 0;
}

bool CBlobReader::Open(const std::string& name) {
  Free();
  if (!hge) return false;
  DWORD loaded = 0;
  blob = static_cast<unsigned char*>(hge->Resource_Load(name.c_str(), &loaded));
  if (!blob) return false;
  // A resource beyond what an int counts is read as far as an int reaches.
  size = static_cast<int>(std::min<DWORD>(loaded, INT_MAX));
  return true;
}

int CBlobReader::Available(unsigned n) const {
  return static_cast<int>(std::min<unsigned>(n, static_cast<unsigned>(size - position)));
}

int CBlobReader::Read(void* buffer, unsigned n) {
  const int k = Available(n);
  if (k > 0) std::memcpy(buffer, blob + position, static_cast<std::size_t>(k));
  position += k;
  return k;
}

int CBlobReader::Skip(unsigned n) {
  const int k = Available(n);
  position += k;
  return k;
}

} // namespace KW::HGENS
