// A countdown of milliseconds whose Update returns false exactly once: in the step that runs it out.
#pragma once

namespace KW {

class CDelay {
public:
  explicit CDelay(float ms = 0.f) : remaining(ms) {}

  void Set(float ms) { remaining = ms; }
  float GetRemaining() const { return remaining; }
  bool Update(float dt) {
    if (remaining <= 0.f) return true;
    remaining -= dt;
    return remaining > 0.f;
  }

private:
  float remaining;
};

} // namespace KW
