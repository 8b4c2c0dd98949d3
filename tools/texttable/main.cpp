// texttable: TABLE_OUT SCRIPT_OUT SOURCE...: writes the text table and the script's text index constants.
#include "tools/texttable/TextTableWriter.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Binary mode keeps the table's CR LF pairs and other bytes as they are. The flush comes before
// the test, so an error in writing buffered data is reported too.
bool WriteFile(const char* path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bool(out.flush());
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: texttable TABLE_OUT SCRIPT_OUT SOURCE...\n";
    return 2;
  }
  // One vector collects all sources in argument order, so that order sets the text indices and a
  // key may appear only once across them.
  std::vector<KW::Tools::TextEntry> entries;
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << "texttable: can't open " << argv[i] << "\n";
      return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!KW::Tools::ParseTextSource(text.str(), entries, error)) {
      std::cerr << argv[i] << ": " << error << "\n";
      return 1;
    }
  }
  // Both files come from the same entries, which keeps the constants in step with the table. If
  // the table fails, the script isn't written.
  if (!WriteFile(argv[1], KW::Tools::EncodeTextTable(entries)) ||
      !WriteFile(argv[2], KW::Tools::TextIndexScript(entries))) {
    std::cerr << "texttable: can't write the output\n";
    return 1;
  }
  return 0;
}
