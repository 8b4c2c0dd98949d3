// Reference counts and the two owning handles: THolder and TSmartIPtr.
#include "core/object/CRefCount.h"
#include "core/object/IBase.h"
#include "core/object/THolder.h"
#include "core/object/TSmartIPtr.h"

#include <gtest/gtest.h>

namespace {

// Shared by several tests, so each one that reads it sets it to 0 first.
int destroyed = 0;

struct Counted : KW::CRefCount {
  ~Counted() override { ++destroyed; }
};

// Two interfaces of the IBase family with ids 7 and 3, and an object that offers only some of them.
struct IFirst : virtual KW::IBase {
  virtual int First() = 0;
};
struct ISecond : virtual KW::IBase {
  virtual int Second() = 0;
};

struct Both : KW::CRefCount, IFirst, ISecond {
  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override {
    // IFirst and ISecond sit at different addresses inside the object. The result passes through a
    // void pointer, which does not adjust addresses, so each id must store the pointer already
    // cast to its own interface.
    if (id == KW::IID_IBase) *out = static_cast<KW::IBase*>(static_cast<IFirst*>(this));
    else if (id == KW::IID_IAnimation) *out = static_cast<IFirst*>(this);
    else if (id == KW::IID_IDrawable) *out = static_cast<ISecond*>(this);
    else {
      *out = nullptr;
      return false;
    }
    // A successful query hands the caller a reference that it must release; a refused one stores
    // null and adds none.
    AddRef();
    return true;
  }
  int First() override { return 1; }
  int Second() override { return 2; }
  ~Both() override { ++destroyed; }
};

struct OnlySecond : KW::CRefCount, ISecond {
  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override {
    if (id == KW::IID_IBase || id == KW::IID_IDrawable) {
      *out = static_cast<ISecond*>(this);
      AddRef();
      return true;
    }
    *out = nullptr;
    return false;
  }
  int Second() override { return 2; }
};

using FirstPtr = KW::TSmartIPtr<IFirst, KW::IID_IAnimation>;
using SecondPtr = KW::TSmartIPtr<ISecond, KW::IID_IDrawable>;

} // namespace

TEST(THolder, CountsReferencesAndDestroysOnce) {
  destroyed = 0;
  {
    KW::THolder<Counted> a = KW::MakeHolder<Counted>();
    EXPECT_EQ(a->GetRefCount(), 1);
    {
      KW::THolder<Counted> b = a;
      EXPECT_EQ(a->GetRefCount(), 2);
    }
    EXPECT_EQ(a->GetRefCount(), 1);
    KW::THolder<Counted>& self = a;
    // With a count of 1, releasing the old object before adding the new reference would destroy
    // the very object being assigned.
    a = self; // self-assignment keeps the object
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
}

TEST(THolder, AssignmentReleasesTheOldObjectAndEmptyHandlesDoNothing) {
  destroyed = 0;
  KW::THolder<Counted> a = KW::MakeHolder<Counted>();
  KW::THolder<Counted> empty;
  KW::THolder<Counted> copy = empty;
  EXPECT_FALSE(copy);
  a = KW::MakeHolder<Counted>();
  // The first object had no other owner, so replacing it destroys it at once.
  EXPECT_EQ(destroyed, 1);
  a = empty;
  EXPECT_EQ(destroyed, 2);
  // The handle is already empty, so a second release would show up as a third destruction.
  a.Reset();
  EXPECT_EQ(destroyed, 2);
}

TEST(TSmartIPtr, ConvertsOnlyToInterfacesTheObjectOffers) {
  destroyed = 0;
  {
    KW::THolder<Both> both = KW::MakeHolder<Both>();
    // The raw pointer is shared, not taken over: the handle adds its own reference, raising the
    // count from 1 to 2.
    SecondPtr second(static_cast<ISecond*>(both.Get()));
    EXPECT_EQ(both->GetRefCount(), 2);
    // The two handle types are unrelated in C++, so the conversion asks the object itself. The
    // reference gained by the query becomes the one that this handle holds, for a count of 3.
    FirstPtr first = second; // through QueryInterface with id 7
    ASSERT_TRUE(first);
    EXPECT_EQ(first->First(), 1);
    EXPECT_EQ(both->GetRefCount(), 3);

    KW::THolder<OnlySecond> only = KW::MakeHolder<OnlySecond>();
    SecondPtr onlySecond(static_cast<ISecond*>(only.Get()));
    FirstPtr none = onlySecond;
    EXPECT_FALSE(none);
    // The old object's count drops from 3 to 2 although the query fails; keeping the previous
    // pointer would make the handle look as if the conversion had worked.
    first = onlySecond; // assignment from an object without the id empties the handle and releases the old one
    EXPECT_FALSE(first);
    EXPECT_EQ(both->GetRefCount(), 2);
    // Held by its holder and by onlySecond; the two refused queries left no reference behind.
    EXPECT_EQ(only->GetRefCount(), 2);
  }
  // Only Both counts its destruction here, so 1 means that object went once and says nothing about
  // OnlySecond.
  EXPECT_EQ(destroyed, 1);
}

namespace {
bool sawEmptyHandle = false;

struct ReachesBack : KW::CRefCount, IFirst {
  KW_IBASE_FORWARD_REFCOUNT
  FirstPtr* handle = nullptr;
  bool QueryInterface(const int& id, void** out) override {
    if (id == KW::IID_IBase || id == KW::IID_IAnimation) {
      *out = static_cast<IFirst*>(this);
      AddRef();
      return true;
    }
    *out = nullptr;
    return false;
  }
  int First() override { return 0; }
  // Runs inside Reset, while the handle is still a live variable, and records whether it already
  // reads as empty.
  ~ReachesBack() override { sawEmptyHandle = handle && !*handle; }
};
} // namespace

TEST(TSmartIPtr, IsClearedBeforeTheObjectIsReleased) {
  sawEmptyHandle = false;
  auto* object = new ReachesBack;
  // This handle is the only owner, so the Reset below destroys the object.
  FirstPtr handle(static_cast<IFirst*>(object));
  object->handle = &handle;
  handle.Reset();
  // If the pointer were cleared after the release, code reached from a destructor could still
  // follow the handle to an object that is being destroyed.
  EXPECT_TRUE(sawEmptyHandle);
}
