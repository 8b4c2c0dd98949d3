// Fuzzes the byte-code file: any bytes are served as "Animation\effects.bs" and loaded by the resource store as
// at start-up. The envelope refuses what is not whole byte code of this build before the script library reads
// it; whole byte code is run.
#include "engine/resources/CResource.h"
#include "tests/support/FakeHGE.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FakeHGE* hge = new FakeHGE;
  hge->AddFile("Animation\\effects.bs", std::string(reinterpret_cast<const char*>(data), size));
  {
    KW::THolder<KW::HGENS::CResource> store = KW::HGENS::CResource::GetInstance();
    store->LoadResources();
    store->Unload();
  }
  hge->ForgetRecords();
  hge->logLines.clear();
  return 0;
}
