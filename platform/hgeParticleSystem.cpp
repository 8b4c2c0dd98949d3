// The particle emitter: fixed-step simulation of at most MAX_PARTICLES particles.
#include "platform/hgeParticleSystem.h"

#include "platform/hgeSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// At most this many fixed steps per Update, so that one long frame does not stall the game.
constexpr int maxStepsPerUpdate = 10;
} // namespace

hgeParticleSystem::hgeParticleSystem(const char* filename, hgeSprite* sprite, float fps)
    : hge(hgeCreate(HGE_VERSION)), stepTime(fps > 0.f ? 1.f / fps : 0.f) {
  particles.reserve(MAX_PARTICLES);
  // Set before the file is read, because hgeParticleInfoRead carries the sprite over from `info`.
  info.sprite = sprite;
  if (!hge || !filename) return;
  DWORD size = 0;
  void* data = hge->Resource_Load(filename, &size);
  if (!data) {
    hge->System_Log("Can't load particle system %s", filename);
    return;
  }
  loaded = hgeParticleInfoRead(data, size, &info);
  hge->Resource_Free(data);
  if (!loaded)
    hge->System_Log("Particle system %s is not a %u-byte particle description (%u bytes)", filename,
                    static_cast<unsigned>(HGE_PSI_SIZE), static_cast<unsigned>(size));
}

hgeParticleSystem::hgeParticleSystem(const hgeParticleSystemInfo& psi, float fps)
    : info(psi), hge(hgeCreate(HGE_VERSION)), loaded(true), stepTime(fps > 0.f ? 1.f / fps : 0.f) {
  particles.reserve(MAX_PARTICLES);
}

hgeParticleSystem::~hgeParticleSystem() {
  if (hge) hge->Release();
}

float hgeParticleSystem::Random(float min, float max) {
  return hge ? hge->Random_Float(min, max) : min;
}

// Restarts the emitter's clock without touching live particles. A lifetime of -1 is kept as the
// age itself, which Step does not advance.
void hgeParticleSystem::Fire() {
  if (!loaded) return;
  age = info.fLifetime == -1.f ? -1.f : 0.f;
}

// Stopping first makes MoveTo jump, so the first emission is not smeared from the old place to the
// new one.
void hgeParticleSystem::FireAt(float x, float y) {
  Stop();
  MoveTo(x, y);
  Fire();
}

void hgeParticleSystem::Stop(bool bKillParticles) {
  age = -2.f;
  if (bKillParticles) {
    particles.clear();
    boundingBox = hgeRect();
  }
}

void hgeParticleSystem::MoveTo(float x, float y, bool bMoveParticles) {
  if (bMoveParticles) {
    const float dx = x - locationX, dy = y - locationY;
    for (Particle& p : particles) {
      p.x += dx;
      p.y += dy;
    }
    prevX += dx;
    prevY += dy;
  } else if (age == -2.f) {
    // A stopped emitter jumps; a running one spreads the next emission along the way it moved.
    prevX = x;
    prevY = y;
  } else {
    prevX = locationX;
    prevY = locationY;
  }
  locationX = x;
  locationY = y;
}

void hgeParticleSystem::Update(float fDeltaTime) {
  // Written as a negation so that a NaN delta is refused along with 0 and negative ones.
  if (!(fDeltaTime > 0.f)) return;
  if (stepTime == 0.f) {
    Step(fDeltaTime);
    return;
  }
  // At 50 steps per second a delta of 0.05 runs two steps of 0.02 and leaves about 0.01 for the
  // next call.
  residue += fDeltaTime;
  int steps = 0;
  while (residue >= stepTime && steps < maxStepsPerUpdate) {
    Step(stepTime);
    residue -= stepTime;
    ++steps;
  }
  // Time beyond the step limit is dropped, or the backlog would grow call after call.
  if (steps == maxStepsPerUpdate) residue = 0.f;
}

void hgeParticleSystem::Step(float dt) {
  if (age >= 0.f) {
    age += dt;
    if (age >= info.fLifetime) age = -2.f;
  }
  // Old particles move before new ones are added, so a new one stays where it was emitted until
  // the next step.
  MoveParticles(dt);
  if (age != -2.f) Emit(dt);
  prevX = locationX;
  prevY = locationY;

  boundingBox = hgeRect();
  for (const Particle& p : particles) boundingBox.Encapsulate(p.x, p.y);
}

void hgeParticleSystem::MoveParticles(float dt) {
  for (std::size_t i = 0; i < particles.size();) {
    Particle& p = particles[i];
    p.age += dt;
    if (p.age >= p.terminalAge) {
      // Order does not matter for drawing additive or faint particles; swap-remove keeps this linear.
      p = particles.back();
      particles.pop_back();
      // `i` stays put, because the particle swapped into this slot has not been updated yet.
      continue;
    }
    // Radial acceleration pushes away from the emitter, tangential acceleration turns around it.
    float ax = p.x - locationX, ay = p.y - locationY;
    const float len = std::sqrt(ax * ax + ay * ay);
    // A particle exactly on the emitter has no outward direction; skipping the division leaves
    // both accelerations without effect instead of producing NaN.
    if (len > 0.f) {
      ax /= len;
      ay /= len;
    }
    const float tx = -ay, ty = ax;
    p.vx += (ax * p.radialAccel + tx * p.tangentialAccel) * dt;
    p.vy += (ay * p.radialAccel + ty * p.tangentialAccel + p.gravity) * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.spin += p.spinDelta * dt;
    p.angle += p.spin * dt;
    p.size += p.sizeDelta * dt;
    p.color += p.colorDelta * dt;
    ++i;
  }
}

void hgeParticleSystem::Emit(float dt) {
  // Fractions carry over: 30 particles per second at dt = 0.02 want 0.6, so the first step emits
  // none; the second reaches 1.2, emits one and keeps 0.2.
  const float wanted = static_cast<float>(std::max(info.nEmission, 0)) * dt + emissionResidue;
  const float room = static_cast<float>(MAX_PARTICLES - static_cast<int>(particles.size()));
  const int count = static_cast<int>(std::min(wanted, room));
  // When the pool is full the shortfall is forgotten, so freed slots do not cause a burst.
  emissionResidue = wanted < room ? wanted - static_cast<float>(count) : 0.f;

  const float pi = std::numbers::pi_v<float>;
  // Direction 0 points to negative y. For a relative emitter that moved, the quarter turns cancel
  // and direction 0 points back along the path.
  float baseAngle = info.fDirection - pi / 2.f;
  if (info.bRelative && (prevX != locationX || prevY != locationY))
    baseAngle += std::atan2(prevY - locationY, prevX - locationX) + pi / 2.f;

  for (int n = 0; n < count; ++n) {
    Particle p{};
    p.terminalAge = Random(info.fParticleLifeMin, info.fParticleLifeMax);
    if (!(p.terminalAge > 0.f)) continue; // a particle without a life would only divide by zero
    // One `t` serves both axes, which keeps the point on the line travelled before the jitter of
    // up to 2 units per axis.
    const float t = Random(0.f, 1.f);
    p.x = prevX + (locationX - prevX) * t + Random(-2.f, 2.f);
    p.y = prevY + (locationY - prevY) * t + Random(-2.f, 2.f);

    const float angle = baseAngle + Random(0.f, info.fSpread) - info.fSpread / 2.f;
    const float speed = Random(info.fSpeedMin, info.fSpeedMax);
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.gravity = Random(info.fGravityMin, info.fGravityMax);
    p.radialAccel = Random(info.fRadialAccelMin, info.fRadialAccelMax);
    p.tangentialAccel = Random(info.fTangentialAccelMin, info.fTangentialAccelMax);

    // Each start value lies between the start and the end by a random share of up to its variation.
    p.size = Random(info.fSizeStart, info.fSizeStart + (info.fSizeEnd - info.fSizeStart) * info.fSizeVar);
    // The rate brings the size to its end value as the life ends: from 1 to 3 over 4 seconds is
    // 0.5 per second.
    p.sizeDelta = (info.fSizeEnd - p.size) / p.terminalAge;
    p.spin = Random(info.fSpinStart, info.fSpinStart + (info.fSpinEnd - info.fSpinStart) * info.fSpinVar);
    p.spinDelta = (info.fSpinEnd - p.spin) / p.terminalAge;

    const hgeColor& s = info.colColorStart;
    const hgeColor& e = info.colColorEnd;
    // A variation of 0 narrows the range to the start colour, 1 widens it to the end colour; each
    // channel is drawn separately.
    p.color.r = Random(s.r, s.r + (e.r - s.r) * info.fColorVar);
    p.color.g = Random(s.g, s.g + (e.g - s.g) * info.fColorVar);
    p.color.b = Random(s.b, s.b + (e.b - s.b) * info.fColorVar);
    p.color.a = Random(s.a, s.a + (e.a - s.a) * info.fAlphaVar);
    p.colorDelta = (e - p.color) / p.terminalAge;
    particles.push_back(p);
  }
}

void hgeParticleSystem::Render() {
  hgeSprite* sprite = info.sprite;
  if (!sprite || particles.empty()) return;
  // The sprite comes from the user, so its colour is put back after the loop.
  const DWORD saved = sprite->GetColor();
  for (const Particle& p : particles) {
    hgeColor c = p.color;
    c.Clamp();
    sprite->SetColor(c.GetHWColor());
    sprite->RenderEx(p.x, p.y, p.angle, p.size);
  }
  sprite->SetColor(saved);
}
