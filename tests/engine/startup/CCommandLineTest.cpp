// The command-line split: white space, quotes, the end of the text.
#include "engine/startup/CCommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
std::vector<std::string> Split(const std::string& text) {
  CCommandLine line(text);
  line.Split();
  return {line.GetArgs().begin(), line.GetArgs().end()};
}
using Args = std::vector<std::string>;
} // namespace

TEST(CCommandLine, SplitTable) {
  struct Case {
    const char* text;
    Args args;
  };
  const Case cases[] = {
      {"", {}},
      {"tarnovia", {"tarnovia"}},
      {"tarnovia /cr a.as b.bs", {"tarnovia", "/cr", "a.as", "b.bs"}},
      {"  tarnovia \t level", {"tarnovia", "level"}},
      {"\"C:\\Program Files\\tarnovia.exe\" /cr \"my script.as\" out.bs",
       {"C:\\Program Files\\tarnovia.exe", "/cr", "my script.as", "out.bs"}},
      {"a \"b c\"", {"a", "b c"}},                  // closing quote at the very end
      {"a \"b c", {"a", "b c"}},                    // no closing quote: to the end
      {"a \"b\"c d\" e", {"a", "b\"c d", "e"}},    // a quote not followed by white space belongs to the argument
      {"a \"\" b", {"a", "", "b"}},                 // an empty quoted argument
      {"a\"b c", {"a\"b", "c"}},                    // a quote inside a plain argument
      {"a \"", {"a", ""}},                          // a lone quote at the end
      {"a b  ", {"a", "b", ""}},                    // white space at the very end: one final empty argument
      {"a b ", {"a", "b", ""}},                     // a single trailing space too
      {"a \"b\"  ", {"a", "b", ""}},
      {"a \"b\" ", {"a", "b", ""}},
      {"   ", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.text), c.args) << "text: [" << c.text << "]";
}

TEST(CCommandLine, SplittingAgainStartsAfreshAndBeyondTheEndIsEmpty) {
  CCommandLine line("x \"y z\"");
  line.Split();
  line.Split();
  ASSERT_EQ(line.GetCount(), 2u);
  EXPECT_STREQ(line.GetArg(1), "y z");
  EXPECT_STREQ(line.GetArg(2), "");
}
