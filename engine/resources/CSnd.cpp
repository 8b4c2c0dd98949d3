// An engine stream held by a reference-counted sound.
#include "engine/resources/CSnd.h"

#include "platform/hgeHandle.h"

namespace KW::HGENS {

CSnd::~CSnd() {
  if (!stream) return;
  hgeHandle hge;
  if (hge) hge->Stream_Free(stream);
}

THolder<ISnd> CSnd::Open(const char* filename) {
  hgeHandle hge;
  const HSTREAM stream = hge ? hge->Stream_Load(filename, 0) : 0;
  return THolder<ISnd>(new CSnd(stream));
}

} // namespace KW::HGENS
