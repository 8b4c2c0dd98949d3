// A particle emitter described by a ".psi" record: emission, motion, size, spin and colour over each life.
#pragma once

#include "platform/HGE.h"
#include "platform/hgeParticleInfo.h"
#include "platform/hgeRect.h"

#include <vector>

inline constexpr int MAX_PARTICLES = 500;

class hgeParticleSystem {
public:
  // Reads the record from a file through the resource loader. A missing or short file logs a line and
  // leaves a system that never emits (IsLoaded is false). `fps` fixes the simulation steps per second;
  // 0 steps once per Update with the whole delta.
  hgeParticleSystem(const char* filename, hgeSprite* sprite, float fps = 0.0f);
  hgeParticleSystem(const hgeParticleSystemInfo& psi, float fps = 0.0f);
  hgeParticleSystem(const hgeParticleSystem&) = delete;
  hgeParticleSystem& operator=(const hgeParticleSystem&) = delete;
  ~hgeParticleSystem();

  // The description; users may change it between updates (the colour alphas, for instance).
  hgeParticleSystemInfo info;

  void Render();
  void Fire();
  void FireAt(float x, float y);
  void Stop(bool bKillParticles = false);
  void Update(float fDeltaTime);
  // Moves the emitter; with bMoveParticles the live particles move along.
  void MoveTo(float x, float y, bool bMoveParticles = false);

  bool IsLoaded() const { return loaded; }
  int GetParticlesAlive() const { return static_cast<int>(particles.size()); }
  // -1 fires until stopped, -2 is stopped, otherwise the seconds since Fire.
  float GetAge() const { return age; }
  void GetPosition(float* x, float* y) const {
    *x = locationX;
    *y = locationY;
  }
  // The box around the live particles' centres after the last step; clean (and all 0) when none is alive.
  hgeRect* GetBoundingBox(hgeRect* rect) const {
    *rect = boundingBox;
    return rect;
  }

private:
  struct Particle {
    float x, y;
    float vx, vy;
    float gravity, radialAccel, tangentialAccel;
    float angle, spin, spinDelta;
    float size, sizeDelta;
    hgeColor color, colorDelta;
    float age, terminalAge;
  };

  void Step(float dt);
  void MoveParticles(float dt);
  void Emit(float dt);
  float Random(float min, float max);

  HGE* hge;
  bool loaded = false;
  float stepTime;         // seconds per step, 0 for one step per Update
  float residue = 0.f;    // time not yet simulated
  float emissionResidue = 0.f;
  float age = -2.f;
  float locationX = 0.f, locationY = 0.f;
  float prevX = 0.f, prevY = 0.f;
  hgeRect boundingBox;
  std::vector<Particle> particles;
};
