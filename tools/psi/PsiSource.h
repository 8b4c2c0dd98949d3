// The readable text form of a particle description, as the content sources write it.
//
// One "key = values" line per field; '#' starts a comment. Angles are in degrees (spin in degrees per
// second) and become radians in the record. Keys and their values:
//   emission N                 particles per second
//   lifetime S                 seconds the emitter runs after firing, -1 until stopped
//   particle_life MIN MAX      seconds
//   direction DEG, spread DEG, relative 0|1
//   speed MIN MAX, gravity MIN MAX, radial_accel MIN MAX, tangential_accel MIN MAX
//   size START END VAR, spin START END VAR
//   color_start R G B A, color_end R G B A (0-1), color_var V, alpha_var V
// Every key must be given exactly once.
#pragma once

#include "platform/hgeParticleInfo.h"

#include <string>

namespace psi {

// False with a message naming the line when the text is not a complete, valid description.
bool ParseSource(const std::string& text, hgeParticleSystemInfo* info, std::string* error);

} // namespace psi
