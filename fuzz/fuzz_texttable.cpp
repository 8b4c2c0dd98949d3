// Fuzzes the text table: any bytes are parsed as "Binary\textdata.txt" and looked up by key and index.
#include "engine/text/CTextTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KW::HGENS::CTextTable table;
  table.Parse(data, size);
  table.Find("title");
  for (int i = -1; i <= table.GetCount(); ++i) table.GetText(i);
  return 0;
}
