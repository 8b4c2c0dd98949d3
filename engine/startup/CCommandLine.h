// The command-line splitter: arguments separated by white space, or quoted.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class CCommandLine {
public:
  // Keeps its own copy of the whole command line, program name included.
  explicit CCommandLine(std::string_view commandLine);
  CCommandLine(const CCommandLine&) = delete;
  CCommandLine& operator=(const CCommandLine&) = delete;

  // Splits the copy in place: white space separates arguments; an argument that opens with a double quote runs
  // to a double quote followed by white space or the end of the text (or to the end when there is none), without
  // the quotes. White space at the very end gives one final empty argument. Splitting again starts afresh.
  void Split();

  std::size_t GetCount() const { return args.size(); }
  // The argument, or an empty text beyond the last.
  const char* GetArg(std::size_t index) const { return index < args.size() ? args[index] : ""; }
  const std::vector<const char*>& GetArgs() const { return args; }

private:
  std::vector<char> original; // with a terminating zero
  std::vector<char> text;     // the split copy the arguments point into
  std::vector<const char*> args;
};
