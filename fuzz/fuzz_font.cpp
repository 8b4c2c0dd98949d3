// Fuzzes the font file: any bytes are loaded as "Font\1.fnt" over one page, then measured and rendered.
#include "engine/text/CFont.h"
#include "tests/support/FakeHGE.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FakeHGE* hge = [] {
    auto* h = new FakeHGE;
    h->AddTexture("Font\\1\\1_000.png", 64, 64);
    return h;
  }();
  hge->AddFile("Font\\1.fnt", std::string(reinterpret_cast<const char*>(data), size));
  KW::HGENS::CFont font;
  if (font.Load(1)) {
    font.GetWidth(L"Ab\\nc");
    font.Render(100.f, 100.f, L"Hello, \\nworld \u00e9", 1);
    font.Printf(0.f, 0.f, L"%d", 42);
  }
  hge->ForgetRecords();
  hge->logLines.clear();
  return 0;
}
