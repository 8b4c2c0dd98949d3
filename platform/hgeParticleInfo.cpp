// Reading and writing the ".psi" particle record field by field, independent of the host's layout.
#include "platform/hgeParticleInfo.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The float fields in file order, from offset 8 to 124; offset 28 (bRelative) is handled apart.
struct FloatField {
  std::size_t offset;
  float hgeParticleSystemInfo::* member;
};

constexpr FloatField floatFields[] = {
    {8, &hgeParticleSystemInfo::fLifetime},
    {12, &hgeParticleSystemInfo::fParticleLifeMin},
    {16, &hgeParticleSystemInfo::fParticleLifeMax},
    {20, &hgeParticleSystemInfo::fDirection},
    {24, &hgeParticleSystemInfo::fSpread},
    {32, &hgeParticleSystemInfo::fSpeedMin},
    {36, &hgeParticleSystemInfo::fSpeedMax},
    {40, &hgeParticleSystemInfo::fGravityMin},
    {44, &hgeParticleSystemInfo::fGravityMax},
    {48, &hgeParticleSystemInfo::fRadialAccelMin},
    {52, &hgeParticleSystemInfo::fRadialAccelMax},
    {56, &hgeParticleSystemInfo::fTangentialAccelMin},
    {60, &hgeParticleSystemInfo::fTangentialAccelMax},
    {64, &hgeParticleSystemInfo::fSizeStart},
    {68, &hgeParticleSystemInfo::fSizeEnd},
    {72, &hgeParticleSystemInfo::fSizeVar},
    {76, &hgeParticleSystemInfo::fSpinStart},
    {80, &hgeParticleSystemInfo::fSpinEnd},
    {84, &hgeParticleSystemInfo::fSpinVar},
    {120, &hgeParticleSystemInfo::fColorVar},
    {124, &hgeParticleSystemInfo::fAlphaVar},
};
// A colour takes 16 bytes, so the two fill 88 to 119 and fColorVar follows at 120.
constexpr std::size_t colorStartOffset = 88, colorEndOffset = 104;

// Shifting the bytes together gives the same value on a host of either byte order. The bytes 00 00
// 80 3F make 0x3F800000, which GetF32 reads as 1.0.
std::uint32_t GetU32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
void PutU32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
float GetF32(const unsigned char* p) { return std::bit_cast<float>(GetU32(p)); }
void PutF32(unsigned char* p, float v) { PutU32(p, std::bit_cast<std::uint32_t>(v)); }

// r, g, b, a: the order of the file and of hgeColor's members.
float hgeColor::* const colorChannels[] = {&hgeColor::r, &hgeColor::g, &hgeColor::b, &hgeColor::a};

// Stores channels as it goes, so a failure can leave `c` partly filled; hgeParticleInfoRead
// therefore passes a local record.
bool GetColor(const unsigned char* p, hgeColor* c) {
  for (int i = 0; i < 4; ++i) {
    const float v = GetF32(p + 4 * i);
    if (!std::isfinite(v)) return false;
    c->*colorChannels[i] = v;
  }
  return true;
}
void PutColor(unsigned char* p, const hgeColor& c) {
  for (int i = 0; i < 4; ++i) PutF32(p + 4 * i, c.*colorChannels[i]);
}

} // namespace

// Decodes into a local record and copies it to `info` after the last check, which is what keeps
// `info` whole on failure. Bytes past the first 128 are ignored, so a longer buffer is accepted.
// `info` must point to a record, since its sprite is read.
bool hgeParticleInfoRead(const void* data, std::size_t size, hgeParticleSystemInfo* info) {
  if (!data || size < HGE_PSI_SIZE) return false;
  const auto* p = static_cast<const unsigned char*>(data);
  hgeParticleSystemInfo out;
  // The copy at the end overwrites the whole record, so the caller's sprite has to be carried over
  // first.
  out.sprite = info->sprite;
  out.nEmission = static_cast<std::int32_t>(GetU32(p + 4));
  for (const FloatField& f : floatFields) {
    const float v = GetF32(p + f.offset);
    if (!std::isfinite(v)) return false;
    out.*f.member = v;
  }
  // One byte holds the flag, and a value other than 0 counts as true; bytes 29 to 31 are not
  // looked at.
  out.bRelative = p[28] != 0;
  if (!GetColor(p + colorStartOffset, &out.colColorStart) || !GetColor(p + colorEndOffset, &out.colColorEnd))
    return false;
  *info = out;
  return true;
}

void hgeParticleInfoWrite(const hgeParticleSystemInfo& info, unsigned char* out) {
  // Clears what the writes below skip: bytes 0 to 3 for the sprite and 29 to 31 after the flag.
  std::memset(out, 0, HGE_PSI_SIZE);
  PutU32(out + 4, static_cast<std::uint32_t>(info.nEmission));
  for (const FloatField& f : floatFields) PutF32(out + f.offset, info.*f.member);
  out[28] = info.bRelative ? 1 : 0;
  PutColor(out + colorStartOffset, info.colColorStart);
  PutColor(out + colorEndOffset, info.colColorEnd);
}
