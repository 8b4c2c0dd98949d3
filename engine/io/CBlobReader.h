// A whole resource loaded through the engine's resource loader (pack first, then disk) and read as a stream.
#pragma once

#include "core/io/IBlobReader.h"
#include "platform/HGE.h"

namespace KW::HGENS {

class CBlobReader : public IBlobReader, public CInputStream {
public:
  // A new, empty reader, already held once.
  static THolder<IBlobReader> Create();

  CBlobReader();
  ~CBlobReader() override;
  CBlobReader(const CBlobReader&) = delete;
  CBlobReader& operator=(const CBlobReader&) = delete;

  bool Open(const std::string& name) override;
  CInputStream& Stream() override { return *this; }

  int Read(void* buffer, unsigned n) override;
  int Skip(unsigned n) override;

  int GetSize() const { return size; }
  int GetPosition() const { return position; }
  const unsigned char* GetData() const { return blob; }

private:
  int Available(unsigned n) const;
  void Free();

  int size = 0;
  int position = 0;
  unsigned char* blob = nullptr;
  HGE* hge;
};

} // namespace KW::HGENS
