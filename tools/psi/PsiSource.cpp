// Parsing the text form of a particle description.
#include "tools/psi/PsiSource.h"

#include <cmath>
#include <numbers>
#include <set>
#include <sstream>
#include <vector>

namespace psi {
namespace {

constexpr float degree = std::numbers::pi_v<float> / 180.f;

// Ties a key of the text to the fields it fills. targets returns pointers into the record passed
// to it, in the order the values are written, and their number is how many values the key takes.
struct Key {
  const char* name;
  std::vector<float*> (*targets)(hgeParticleSystemInfo&);
  float scale; // degrees to radians for angles
};

// The lambda captures nothing, so it converts to the plain function pointer in Key. The arguments
// refer to its parameter i.
#define PSI_TARGETS(...) [](hgeParticleSystemInfo& i) { return std::vector<float*>{__VA_ARGS__}; }

// "emission" and "relative" are not here because their fields are not floats; ParseSource handles
// them itself. A key added here is also required and listed when missing, with no other change.
const Key keys[] = {
    {"lifetime", PSI_TARGETS(&i.fLifetime), 1.f},
    {"particle_life", PSI_TARGETS(&i.fParticleLifeMin, &i.fParticleLifeMax), 1.f},
    {"direction", PSI_TARGETS(&i.fDirection), degree},
    {"spread", PSI_TARGETS(&i.fSpread), degree},
    {"speed", PSI_TARGETS(&i.fSpeedMin, &i.fSpeedMax), 1.f},
    {"gravity", PSI_TARGETS(&i.fGravityMin, &i.fGravityMax), 1.f},
    {"radial_accel", PSI_TARGETS(&i.fRadialAccelMin, &i.fRadialAccelMax), 1.f},
    {"tangential_accel", PSI_TARGETS(&i.fTangentialAccelMin, &i.fTangentialAccelMax), 1.f},
    {"size", PSI_TARGETS(&i.fSizeStart, &i.fSizeEnd, &i.fSizeVar), 1.f},
    {"spin", PSI_TARGETS(&i.fSpinStart, &i.fSpinEnd, &i.fSpinVar), degree},
    {"color_start", PSI_TARGETS(&i.colColorStart.r, &i.colColorStart.g, &i.colColorStart.b, &i.colColorStart.a), 1.f},
    {"color_end", PSI_TARGETS(&i.colColorEnd.r, &i.colColorEnd.g, &i.colColorEnd.b, &i.colColorEnd.a), 1.f},
    {"color_var", PSI_TARGETS(&i.fColorVar), 1.f},
    {"alpha_var", PSI_TARGETS(&i.fAlphaVar), 1.f},
};

#undef PSI_TARGETS

// error may be null; the result is false either way.
bool Fail(std::string* error, int line, const std::string& message) {
  if (error) *error = "line " + std::to_string(line) + ": " + message;
  return false;
}

// The numbers of a value list; false on anything else or on a wrong count.
bool ReadNumbers(std::istringstream& in, std::size_t count, std::vector<double>* out) {
  // The loop ends at the end of the text or at something that is not a number, and eof() tells
  // them apart: "1 2 x" stops before the end and is refused. Numbers are appended, so out must
  // start empty.
  double v;
  while (in >> v) out->push_back(v);
  return in.eof() && out->size() == count;
}

} // namespace

bool ParseSource(const std::string& text, hgeParticleSystemInfo* info, std::string* error) {
  // Filled locally and copied to info only at the end, so a failed parse leaves the caller's
  // record unchanged.
  hgeParticleSystemInfo out;
  std::set<std::string> seen;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    line = line.substr(0, line.find('#'));
    const auto eq = line.find('=');
    std::istringstream head(line.substr(0, eq));
    std::string name, rest;
    if (!(head >> name)) continue; // blank or comment
    // A second word before '=' is an error, as in "speed max = 3"; so is a line with a key but no
    // '='.
    if (eq == std::string::npos || (head >> rest)) return Fail(error, number, "expected \"key = values\"");
    if (!seen.insert(name).second) return Fail(error, number, "\"" + name + "\" given twice");

    std::istringstream values(line.substr(eq + 1));
    std::vector<double> nums;
    if (name == "emission" || name == "relative") {
      // ReadNumbers goes first, so nums[0] exists when it is read. The upper limit keeps the cast
      // to int in range.
      if (!ReadNumbers(values, 1, &nums) || nums[0] != std::floor(nums[0]) || nums[0] < 0 || nums[0] > 1e6)
        return Fail(error, number, "\"" + name + "\" takes one whole number");
      if (name == "emission") out.nEmission = static_cast<int>(nums[0]);
      else out.bRelative = nums[0] != 0;
      continue;
    }
    const Key* key = nullptr;
    for (const Key& k : keys)
      if (name == k.name) key = &k;
    if (!key) return Fail(error, number, "unknown key \"" + name + "\"");
    std::vector<float*> targets = key->targets(out);
    if (!ReadNumbers(values, targets.size(), &nums))
      return Fail(error, number, "\"" + name + "\" takes " + std::to_string(targets.size()) + " number(s)");
    for (std::size_t k = 0; k < targets.size(); ++k) {
      // Angles are converted here: "direction = 90" stores about 1.5708. A number too large for a
      // float becomes infinite and is caught by the next test.
      const float v = static_cast<float>(nums[k]) * key->scale;
      if (!std::isfinite(v)) return Fail(error, number, "\"" + name + "\" is out of range");
      *targets[k] = v;
    }
  }
  // 2 + 14 = 16 keys. Comparing sizes is enough, because seen holds no duplicates and an unknown
  // name has already ended the parse.
  std::size_t expected = 2 + std::size(keys);
  if (seen.size() != expected) {
    std::string missing;
    for (const char* n : {"emission", "relative"})
      if (!seen.count(n)) missing += std::string(" ") + n;
    for (const Key& k : keys)
      if (!seen.count(k.name)) missing += std::string(" ") + k.name;
    return Fail(error, number, "missing:" + missing);
  }
  // The text has no key for the sprite, so the caller's value is carried over before the record is
  // replaced.
  out.sprite = info->sprite;
  *info = out;
  return true;
}

} // namespace psi
