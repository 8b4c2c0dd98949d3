// Substitutions that lead back to the animation they start from: a drawable showing an animation that shows
// (through others, or at once) the first one would be built without end.
#pragma once

namespace KW::HGENS {

class CResource;

// Walks every animation of the store through its drawables' substitutions; each substitution that closes a
// cycle is taken out, with a log line naming the cycle. The rest of the store stays as the script made it.
void CutSubstitutionCycles(CResource& store);

} // namespace KW::HGENS
