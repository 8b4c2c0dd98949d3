// The entry point on the fake engine: the start-up order, the level on the command line, the "/cr" tool mode.
#include "engine/startup/EntryPoint.h"

#include "core/input/CGameProperties.h"
#include "engine/startup/ShellCallbacks.h"
#include "tests/support/FakeHGE.h"

#include "tests/engine/support/ResourceScript.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace KW::HGENS;

namespace {

// Runs the entry point from argument list to exit code on a fake engine that records states,
// packs, frames and references. State settings are turned into short strings, so a whole start-up
// order compares as a single list. Start uses the default descriptor unless a test passes a
// changed one, and TestLevel reads back the level that the command line left in the game
// properties. Those properties are shared by all tests, so a value stays until something
// overwrites it. The start failures expect exit code 1, a loop that never began and an engine that
// was still shut down.
std::string Describe(const FakeHGE::StateSet& set) {
  switch (set.kind) {
  case FakeHGE::StateKind::Bool: return "bool " + std::to_string(set.state) + "=" + std::to_string(set.intValue);
  case FakeHGE::StateKind::Int: return "int " + std::to_string(set.state) + "=" + std::to_string(set.intValue);
  case FakeHGE::StateKind::String: return "string " + std::to_string(set.state) + "=" + set.stringValue;
  case FakeHGE::StateKind::Func: return "func " + std::to_string(set.state);
  case FakeHGE::StateKind::Hwnd: return "hwnd " + std::to_string(set.state);
  case FakeHGE::StateKind::CharFunc: return "char";
  }
  // Reached only by a value outside the listed kinds; it gives every path a return value.
  return "?";
}

std::vector<std::string> StateOrder(const FakeHGE& hge) {
  std::vector<std::string> order;
  for (const auto& set : hge.stateSets) order.push_back(Describe(set));
  return order;
}

// The array has no closing null pointer, so the entry point must go by the count.
int Start(const std::vector<const char*>& argv, const ApplicationDescriptor& d = DefaultApplicationDescriptor()) {
  return RunEntryPoint(d, static_cast<int>(argv.size()), argv.data());
}

std::wstring TestLevel() { return KW::CGameProperties::GetInstance()->GetString("TestLevelFromLevelEditor"); }

} // namespace

TEST(EntryPoint, SetsTheEngineUpInOrderRunsAndEndsWhenNoScreenIsLeft) {
  FakeHGE hge;
  ResourceScript::ServeSource(hge, "");
  EXPECT_EQ(Start({"tarnovia"}), 0);
  // Entries read as kind, state number and value. Function states carry no value, so the functions
  // themselves are compared below.
  EXPECT_EQ(StateOrder(hge), (std::vector<std::string>{
                                 "func 1", "string 7=Tarnovia", "bool 11=1", "func 3", "func 2", "bool 18=1",
                                 "int 20=0", "int 21=0", "int 8=800", "int 9=600", "int 23=200", "bool 25=0",
                                 "char", // typed characters are routed by the application's Init
                             }));
  EXPECT_EQ(hge.funcStates[HGE_FRAMEFUNC], &FrameFunc);
  EXPECT_EQ(hge.funcStates[HGE_FOCUSGAINFUNC], &FocusGainFunc);
  EXPECT_EQ(hge.funcStates[HGE_FOCUSLOSTFUNC], &FocusLostFunc);
  EXPECT_EQ(hge.attachedPacks, std::vector<std::string>{"resource.dat"});
  EXPECT_EQ(hge.initiateCalls, 1);
  EXPECT_EQ(hge.startCalls, 1);
  // With no screen to show, the first frame already ends the loop.
  EXPECT_EQ(hge.framesRun, 1);
  EXPECT_EQ(hge.shutdownCalls, 1);
  EXPECT_EQ(hge.refCount, 0) << "every engine reference is given back";
  EXPECT_EQ(KW::CGameProperties::GetInstance()->width, 800);
  EXPECT_EQ(KW::CGameProperties::GetInstance()->height, 600);
}

TEST(EntryPoint, DescriptorChoosesScreenSizeAndFrameRate) {
  struct Case {
    int mode, divisor;
    std::vector<std::string> expected; // the states between the volumes and the cursor
  };
  // The last number is 1000 divided by the divisor: 200 for 5, 250 for 4. A divisor of 0 gives 0
  // instead of a division, and mode 2 sets no size at all.
  for (const Case& c : {Case{0, 5, {"int 8=640", "int 9=480", "int 23=200"}}, Case{2, 4, {"int 23=250"}},
                        Case{1, 0, {"int 8=800", "int 9=600", "int 23=0"}}}) {
    FakeHGE hge;
    ApplicationDescriptor d = DefaultApplicationDescriptor();
    d.resolutionMode = c.mode;
    d.frameDivisor = c.divisor;
    // The exit code is not checked, since the states compared here are set before the
    // application's Init.
    Start({"tarnovia"}, d);
    const std::vector<std::string> order = StateOrder(hge);
    // Eight states come before the compared part and at least one after it, hence 9 plus the
    // expected ones; this also keeps the iterators below in range.
    ASSERT_GE(order.size(), 9u + c.expected.size());
    EXPECT_EQ(std::vector<std::string>(order.begin() + 8, order.begin() + 8 + c.expected.size()), c.expected)
        << "mode " << c.mode << ", divisor " << c.divisor;
  }
}

TEST(EntryPoint, TheTextAfterTheProgramNameIsTheLevelToPlay) {
  struct Case {
    std::vector<const char*> argv;
    std::wstring level;
  };
  // The arguments are joined with single spaces. Tool mode takes a lower-case "/cr" with two file
  // names, so the cases that differ in count, case or spelling become level text. In the last one
  // the UTF-8 bytes C3 A9 turn into the single character U+00E9.
  for (const Case& c : {Case{{"tarnovia", "levels/my level"}, L"levels/my level"},
                        Case{{"tarnovia", "my", "level"}, L"my level"},
                        Case{{"tarnovia", "/cr", "script.as"}, L"/cr script.as"}, // three arguments: no tool
                        Case{{"tarnovia", "/CR", "a.as", "b.bs"}, L"/CR a.as b.bs"},
                        Case{{"tarnovia", "/crx", "a.as", "b.bs"}, L"/crx a.as b.bs"},
                        Case{{"tarnovia", "niveau-\xC3\xA9t\xC3\xA9"}, L"niveau-\u00E9t\u00E9"}}) {
    FakeHGE hge;
    ResourceScript::ServeSource(hge, "");
    EXPECT_EQ(Start(c.argv), 0);
    EXPECT_EQ(TestLevel(), c.level);
    EXPECT_EQ(hge.startCalls, 1);
  }
}

TEST(EntryPoint, AGameWithoutItsResourceDescriptionEndsWithAnErrorBeforeItsLoop) {
  FakeHGE hge;
  // The unknown method makes the script fail to build, which stops the start before the loop.
  ResourceScript::ServeSource(hge, "r.NoSuchMethod();");
  EXPECT_EQ(Start({"tarnovia"}), 1);
  EXPECT_EQ(hge.startCalls, 0);
  EXPECT_TRUE(hge.HasLog("No matching symbol 'NoSuchMethod'"));
  EXPECT_TRUE(hge.HasLog("The game could not start"));
  EXPECT_EQ(hge.shutdownCalls, 1);
}

TEST(EntryPoint, ToolModeOpensNoWindowAndReportsFailure) {
  FakeHGE hge;
  (*KW::CGameProperties::GetInstance())["TestLevelFromLevelEditor"] = L"";
  // The compiler is not in this build: the tool fails, and says so through the exit code.
  EXPECT_EQ(Start({"tarnovia", "/cr", "my script.as", "out.bs"}), 1);
  EXPECT_TRUE(hge.stateSets.empty());
  EXPECT_EQ(hge.initiateCalls, 0);
  EXPECT_EQ(hge.refCount, 0);
  // Cleared at the top because an earlier test may have left a level there; the tool's arguments
  // must not be stored as one.
  EXPECT_EQ(TestLevel(), L"");
}

TEST(EntryPoint, EngineThatCannotStartIsShutDownAndReported) {
  FakeHGE hge;
  hge.failInitiate = true;
  EXPECT_EQ(Start({"tarnovia"}), 1);
  EXPECT_EQ(hge.startCalls, 0);
  EXPECT_EQ(hge.shutdownCalls, 1);
  EXPECT_EQ(hge.refCount, 0);
  EXPECT_TRUE(hge.HasLog("Can't start the engine"));
  // The resource pack is attached only after the engine has been initiated.
  EXPECT_TRUE(hge.attachedPacks.empty());
}

TEST(EntryPoint, CommandLineIsRebuiltWithQuotesAroundSpaces) {
  const char* argv[] = {"/opt/my games/tarnovia", "/cr", "a b.as", "", "c.bs"};
  // The empty argument is quoted as well, otherwise splitting the line again would lose it.
  EXPECT_EQ(JoinCommandLine(5, argv), "\"/opt/my games/tarnovia\" /cr \"a b.as\" \"\" c.bs");
  // Drops the program name and adds no quotes, so the empty argument shows up as two spaces in a
  // row.
  EXPECT_EQ(JoinArguments(5, argv), "/cr a b.as  c.bs");
  EXPECT_EQ(JoinArguments(1, argv), "");
}

namespace {
// Refuses to start and counts its shutdowns. The counter is static because the entry point creates
// the object through the descriptor's factory and the test never holds it.
struct FailingApplication : CApplication {
  using CApplication::CApplication;
  static int shutdowns;
  bool Init() override { return false; }
  void Shutdown() override { ++shutdowns; }
};
int FailingApplication::shutdowns = 0;
CApplication* CreateFailing(HGE* hge) { return new FailingApplication(hge); }
} // namespace

TEST(EntryPoint, ApplicationThatCannotStartSkipsTheLoopButIsShutDown) {
  FakeHGE hge;
  ApplicationDescriptor d = DefaultApplicationDescriptor();
  d.createApplication = CreateFailing;
  // The counter outlives a single run of the test, so it is reset for repeated runs.
  FailingApplication::shutdowns = 0;
  EXPECT_EQ(Start({"tarnovia"}, d), 1);
  EXPECT_EQ(hge.startCalls, 0);
  EXPECT_EQ(FailingApplication::shutdowns, 1);
  EXPECT_EQ(hge.shutdownCalls, 1);
  // Done while the fake engine still exists, so that no application built on it stays set for
  // later tests.
  SetApplication(nullptr);
}
