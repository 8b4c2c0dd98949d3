// Fuzzes texture loading: the input is split into a JPEG-2000 file and its GIF mask (the first byte tells where),
// loaded as "Texture\1" through the decoders, the mask and the copy into the engine texture.
#include "engine/pictures/CTexture.h"
#include "tests/support/FakeHGE.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FakeHGE* hge = new FakeHGE;
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t split = rest.size() * data[0] / 255;
  hge->AddFile("Texture\\1.jp2", rest.substr(0, split));
  hge->AddFile("Texture\\m_1.gif", rest.substr(split));
  hge->createPadding = data[0] & 3;
  {
    KW::HGENS::CTexture texture("fuzz", "Texture\\1");
    texture.Load();
  }
  hge->ForgetRecords();
  hge->logLines.clear();
  return 0;
}
