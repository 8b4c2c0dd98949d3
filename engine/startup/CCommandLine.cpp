// The command-line splitter.
#include "engine/startup/CCommandLine.h"

#include <cctype>

namespace {
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
} // namespace

CCommandLine::CCommandLine(std::string_view commandLine) : original(commandLine.begin(), commandLine.end()) {
  original.push_back('\0');
}

void CCommandLine::Split() {
  text = original;
  args.clear();
  // Every step stops at the terminating zero: a closing quote at the very end resumes on the terminator,
  // not past it.
  const std::size_t end = text.size() - 1;
  std::size_t p = 0;
  // An argument that ended at a white-space character is followed by another, if only an empty one at the end.
  bool separated = false;
  while ((p < end && text[p] != '\0') || separated) {
    separated = false;
    while (p < end && IsSpace(text[p])) ++p;
    if (text[p] == '"') {
      const std::size_t start = p + 1;
      std::size_t q = start;
      while (q < end && !(text[q] == '"' && (q + 1 == end || IsSpace(text[q + 1])))) ++q;
      args.push_back(&text[start]);
      if (q < end) {
        text[q] = '\0';
        separated = q + 1 < end;
        p = separated ? q + 2 : end;
      } else {
        p = end;
      }
    } else {
      args.push_back(&text[p]);
      while (p < end && !IsSpace(text[p])) ++p;
      if (p < end) {
        text[p++] = '\0';
        separated = true;
      }
    }
  }
}
