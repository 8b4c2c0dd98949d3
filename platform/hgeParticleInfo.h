// The particle system description and its 128-byte little-endian ".psi" file record.
#pragma once

#include "platform/hgeColor.h"

#include <cstddef>

class hgeSprite;

struct hgeParticleSystemInfo {
  hgeSprite* sprite = nullptr; // not stored in the file: the user supplies it
  int nEmission = 0;           // particles per second
  float fLifetime = 0.f;       // seconds the emitter runs after Fire; -1 runs until stopped
  float fParticleLifeMin = 0.f, fParticleLifeMax = 0.f;
  float fDirection = 0.f, fSpread = 0.f; // radians
  bool bRelative = false;                // direction relative to the emitter's movement
  float fSpeedMin = 0.f, fSpeedMax = 0.f;
  float fGravityMin = 0.f, fGravityMax = 0.f;
  float fRadialAccelMin = 0.f, fRadialAccelMax = 0.f;
  float fTangentialAccelMin = 0.f, fTangentialAccelMax = 0.f;
  float fSizeStart = 1.f, fSizeEnd = 1.f, fSizeVar = 0.f;
  float fSpinStart = 0.f, fSpinEnd = 0.f, fSpinVar = 0.f; // radians per second
  hgeColor colColorStart, colColorEnd;
  float fColorVar = 0.f, fAlphaVar = 0.f;
};

inline constexpr std::size_t HGE_PSI_SIZE = 128;

// Decodes a record. False when fewer than HGE_PSI_SIZE bytes are given or a value is not a finite number;
// `info` is then left as it was.
bool hgeParticleInfoRead(const void* data, std::size_t size, hgeParticleSystemInfo* info);
// Encodes a record into exactly HGE_PSI_SIZE bytes (the sprite slot and the padding are written as 0).
void hgeParticleInfoWrite(const hgeParticleSystemInfo& info, unsigned char* out);
