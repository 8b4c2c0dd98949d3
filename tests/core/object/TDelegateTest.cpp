// Delegates: invocation, argument handling and equality.
#include "core/object/TDelegate.h"

#include <gtest/gtest.h>

namespace {

struct Target {
  int sum = 0;
  void Add(int v) { sum += v; }
  void Sub(int v) { sum -= v; }
};

int staticSum = 0;
void StaticAdd(int v) { staticSum += v; }

struct Counted : KW::CRefCount {};
int countDuringCall = 0;
// Takes the handle by value, so the parameter owns a reference of its own while the function runs.
void TakeHolder(KW::THolder<Counted> h) { countDuringCall = h->GetRefCount(); }

} // namespace

TEST(TDelegate, InvokesTheBoundMethodOrFunction) {
  Target t;
  auto d = KW::CreateDelegate(&t, &Target::Add);
  // The new delegate is owned by the returned handle alone.
  EXPECT_EQ(d->GetRefCount(), 1);
  d->Invoke(5);
  EXPECT_EQ(t.sum, 5);
  EXPECT_EQ(d->GetObject(), &t);

  staticSum = 0;
  auto s = KW::CreateDelegate(&StaticAdd);
  s->Invoke(3);
  EXPECT_EQ(staticSum, 3);
  // A plain function has no target object, so null tells it apart from a bound method.
  EXPECT_EQ(s->GetObject(), nullptr);
  EXPECT_EQ(s->GetFunctionSize(), sizeof(&StaticAdd));
}

TEST(TDelegate, HandleArgumentsAreCopiedForTheCallAndGivenBack) {
  KW::THolder<Counted> h = KW::MakeHolder<Counted>();
  auto d = KW::CreateDelegate(&TakeHolder);
  d->Invoke(h);
  // At least the caller's handle and the parameter exist during the call. The exact number depends
  // on how many copies the delegate makes on the way, so only the lower bound is checked.
  EXPECT_GE(countDuringCall, 2);
  EXPECT_EQ(h->GetRefCount(), 1);
}

TEST(TDelegate, EqualWhenObjectAndFunctionAreTheSame) {
  Target a, b;
  auto aAdd = KW::CreateDelegate(&a, &Target::Add);
  // Equality compares the bound object and function, not the delegate's own address; that is what
  // lets a freshly created delegate match one made earlier.
  EXPECT_TRUE(aAdd->IsEqual(KW::CreateDelegate(&a, &Target::Add)));
  EXPECT_FALSE(aAdd->IsEqual(KW::CreateDelegate(&b, &Target::Add)));
  EXPECT_FALSE(aAdd->IsEqual(KW::CreateDelegate(&a, &Target::Sub)));
  // A delegate of another kind, or null, compares unequal and must not be read as if it were the
  // same kind.
  EXPECT_FALSE(aAdd->IsEqual(KW::CreateDelegate(&StaticAdd)));
  EXPECT_FALSE(aAdd->IsEqual(nullptr));
  auto s = KW::CreateDelegate(&StaticAdd);
  EXPECT_TRUE(s->IsEqual(KW::CreateDelegate(&StaticAdd)));
  EXPECT_FALSE(s->IsEqual(aAdd));
}
