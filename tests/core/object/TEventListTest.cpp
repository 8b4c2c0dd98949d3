// Event lists: firing order, delegates appended or removed while the list fires, unsubscribing.
#include "core/object/TEventList.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using List = KW::TEventList<KW::IDelegate1<void, int>>;

// Listeners named by a letter; each records its call and may run an action on the list while it fires.
struct Listener {
  char name;
  std::string* calls;
  // Runs at most once, on the next event, after the call has been recorded.
  std::function<void()> action;
  void OnEvent(int) {
    *calls += name;
    if (action) {
      // The action is moved out and the member cleared before it runs, so a second firing does not
      // repeat it. The explicit null is needed because a moved-from std::function has an
      // unspecified state.
      auto once = std::move(action);
      action = nullptr;
      once();
    }
  }
  auto Delegate() { return KW::CreateDelegate(this, &Listener::OnEvent); }
};

struct EventListTest : ::testing::Test {
  List list;
  std::string calls;
  // Delegates keep the address of their listener. Map nodes do not move when others are added, so
  // subscribing a new name during a firing leaves the earlier addresses valid.
  std::map<char, Listener> listeners;

  Listener& Get(char name) {
    // An existing listener is returned unchanged, with its pending action; the new one is used
    // only for a name not seen before.
    auto [it, added] = listeners.try_emplace(name, Listener{name, &calls, nullptr});
    return it->second;
  }
  void Subscribe(const std::string& names) {
    for (char c : names) list += Get(c).Delegate();
  }
  // Builds a new delegate and relies on equality to find the subscribed one.
  void Remove(char name) { KW::RemoveDelegate(list, Get(name).Delegate()); }
  std::string Fire() {
    calls.clear();
    KW::CallDelegates(list, 0);
    return calls;
  }
};

} // namespace

TEST_F(EventListTest, AppendedWhileFiringRunsUnlessTheLastAppendedIt) {
  struct Case {
    char appender;
    const char* first;
    const char* second;
  };
  // With A, B, C subscribed, a D appended by A or B is reached in the same firing. Appended by C,
  // the last entry, it waits until the next one, giving "ABC" and then "ABCD".
  for (const Case& c : {Case{'A', "ABCD", "ABCD"}, Case{'B', "ABCD", "ABCD"}, Case{'C', "ABC", "ABCD"}}) {
    // The fixture is reused for each case, so the list is emptied before the listeners its
    // delegates point to are destroyed.
    list.Clear();
    listeners.clear();
    Subscribe("ABC");
    Get(c.appender).action = [this] { Subscribe("D"); };
    EXPECT_EQ(Fire(), c.first) << "appended by " << c.appender;
    EXPECT_EQ(Fire(), c.second) << "appended by " << c.appender;
  }
}

TEST_F(EventListTest, RemovalWhileFiringIsSafeAndKeepsTheOrder) {
  struct Case {
    char remover;
    char removed;
    const char* first;
    const char* second;
  };
  // Removing itself, the next one, the last one, and one that already ran.
  for (const Case& c : {Case{'B', 'B', "ABC", "AC"}, Case{'A', 'B', "AC", "AC"}, Case{'A', 'C', "AB", "AB"},
                        Case{'C', 'C', "ABC", "AB"}, Case{'C', 'A', "ABC", "BC"}, Case{'B', 'C', "AB", "AB"}}) {
    list.Clear();
    listeners.clear();
    Subscribe("ABC");
    // A lambda cannot capture the member c.removed by name, so it is copied into a local first.
    const char removed = c.removed;
    Get(c.remover).action = [this, removed] { Remove(removed); };
    // When B removes itself, C must still run, giving "ABC" and then "AC". When A removes B, B
    // must not run any more, giving "AC" both times.
    EXPECT_EQ(Fire(), c.first) << c.remover << " removes " << c.removed;
    EXPECT_EQ(Fire(), c.second) << c.remover << " removes " << c.removed;
    EXPECT_EQ(list.Size(), 2u);
  }
}

TEST_F(EventListTest, ClearingWhileFiringStopsTheRest) {
  Subscribe("ABC");
  Get('A').action = [this] { list.Clear(); };
  EXPECT_EQ(Fire(), "A");
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(Fire(), "");
}

TEST_F(EventListTest, RemoveTakesOnlyTheFirstEqualEntry) {
  Subscribe("ABA");
  // Of the entries A, B, A only the first A goes, which leaves "BA".
  Remove('A');
  EXPECT_EQ(Fire(), "BA");
  Remove('Z'); // never subscribed: nothing changes
  EXPECT_EQ(Fire(), "BA");
}

namespace {
struct Counted : KW::CRefCount {};
void Ignore(KW::THolder<Counted>) {}
} // namespace

TEST(EventList, FiringLeavesTheArgumentsCountAsItWas) {
  KW::TEventList<KW::IDelegate1<void, KW::THolder<Counted>>> list;
  KW::THolder<Counted> arg = KW::MakeHolder<Counted>();
  // Fired once with an empty list and once with two delegates; in both cases every temporary
  // reference to the argument must be released by the time the call returns.
  KW::FireEvent(list, arg);
  EXPECT_EQ(arg->GetRefCount(), 1);
  list += KW::CreateDelegate(&Ignore);
  list += KW::CreateDelegate(&Ignore);
  KW::FireEvent(list, arg);
  EXPECT_EQ(arg->GetRefCount(), 1);
}
