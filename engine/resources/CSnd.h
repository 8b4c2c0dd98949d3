// An engine stream held by a reference-counted sound; the stream is freed with the last reference.
#pragma once

#include "core/drawables/ISnd.h"
#include "core/object/THolder.h"

namespace KW::HGENS {

class CSnd : public ISnd {
public:
  explicit CSnd(HSTREAM stream) : stream(stream) {}
  ~CSnd() override;
  CSnd(const CSnd&) = delete;
  CSnd& operator=(const CSnd&) = delete;

  HSTREAM GetHandle() override { return stream; }

  // Opens a file as a new stream through the resource loader; the sound has no stream when it is missing.
  static THolder<ISnd> Open(const char* filename);

private:
  HSTREAM stream;
};

} // namespace KW::HGENS
