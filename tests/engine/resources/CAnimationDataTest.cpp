// Animation data: parts by exact name, children by index, and the object data kinds' shared key lists.
#include "engine/resources/CAnimationData.h"

#include "core/drawables/IScene.h"
#include "engine/resources/CClippingObjectData.h"
#include "engine/resources/CNamedPart.h"
#include "engine/resources/CParticleObjectData.h"
#include "engine/resources/CSoundObjectData.h"
#include "engine/resources/CSpriteObjectData.h"
#include "engine/scene/CClipping.h"

#include <gtest/gtest.h>

namespace {

using namespace KW;
using namespace KW::HGENS;

// Two parts share the name "_show" and the lookup returns the one added first, so the end is 500
// and not 900. The misses differ by case, by a trailing space or by the leading underscore:
// nothing is trimmed or folded before the comparison.
TEST(CAnimationData, NamedPartsAreFoundByExactNameFirstAddedFirst) {
  CAnimationData data("screen");
  data.AddNamedPart(MakeHolder<CNamedPart>("_show", 0.f, 500.f, 1));
  data.AddNamedPart(MakeHolder<CNamedPart>("_show", 600.f, 900.f, 2));
  EXPECT_FLOAT_EQ(data.FindNamedPart("_show")->GetEnd(), 500.f);
  for (const char* miss : {"_Show", "_show ", "show", ""}) EXPECT_FALSE(data.FindNamedPart(miss)) << miss;
  // A null name gives an empty holder, just like a name that is not there.
  EXPECT_FALSE(data.FindNamedPart(nullptr));
}

TEST(CAnimationData, ObjectDataByIndexWithinTheCount) {
  THolder<CAnimationData> data = MakeHolder<CAnimationData>("a");
  // The holder made here dies at the end of the statement while the data lives on through a second
  // holder built from the raw pointer. That works because the reference count sits in the object
  // itself.
  data->AddObjectData(THolder<IObjectData>(MakeHolder<CSpriteObjectData>("_bar").Get()));
  data->AddObjectData(THolder<IObjectData>(MakeHolder<CClippingObjectData>().Get()));
  ASSERT_EQ(data->GetObjectDataCount(), 2);
  EXPECT_EQ(data->GetObjectData(0)->GetName(), "_bar");
  EXPECT_EQ(data->GetObjectData(1)->GetName(), "");
  // Index 2 is one past the end and -1 is before the start; both give an empty holder, so callers
  // can test the result instead of the range.
  EXPECT_FALSE(data->GetObjectData(2));
  EXPECT_FALSE(data->GetObjectData(-1));
  const CAnimationHandle animation = data->CreateAnimation();
  ASSERT_TRUE(animation);
  EXPECT_STREQ(animation->GetName(), "a");
  EXPECT_EQ(animation->GetAnimationData(), THolder<IAnimationData>(data.Get()));
}

TEST(CAnimationData, AClippingDescriptionMakesOneClippingChildOnTheSameKeys) {
  THolder<CAnimationData> data = MakeHolder<CAnimationData>("clip");
  THolder<CClippingObjectData> clip = MakeHolder<CClippingObjectData>();
  data->AddObjectData(THolder<IObjectData>(clip.Get()));
  const CAnimationHandle animation = data->CreateAnimation();
  ASSERT_EQ(animation->GetDrawableCount(), 1);
  const TSmartIPtr<IDrawable, IID_IDrawable> child = animation->GetDrawable(0);
  // The cast pointer owns nothing, so child has to stay in scope for as long as clipping is used.
  auto* clipping = dynamic_cast<CClipping*>(child.Get());
  ASSERT_NE(clipping, nullptr);
  // The child refers to the description object itself, which is how both see the same key lists.
  EXPECT_EQ(clipping->GetObjectData(), THolder<IObjectData>(clip.Get()));
}

TEST(CAnimationData, KeyListsAreSharedNotCopied) {
  THolder<CSpriteObjectData> sprite = MakeHolder<CSpriteObjectData>("_s");
  const TKeyListHolder<TOffsetKey> offsets = sprite->GetOffsetKeys();
  // The key goes in through one returned list and shows up in the next call's list. A caller that
  // changes a list therefore changes the description for everybody who uses it.
  offsets->push_back({});
  EXPECT_EQ(sprite->GetOffsetKeys()->size(), 1u);
  EXPECT_EQ(sprite->GetOffsetKeys(), offsets);
  THolder<CParticleObjectData> particle = MakeHolder<CParticleObjectData>();
  EXPECT_EQ(particle->GetName(), "");
  EXPECT_EQ(particle->GetSpriteIDKeys(), particle->GetSpriteIDKeys());
  EXPECT_NE(particle->GetSpriteIDKeys(), particle->GetIDResourceKeys()); // every list is its own
  EXPECT_TRUE(MakeHolder<CSoundObjectData>("boom")->GetActionSoundKeys()->empty());
}

} // namespace
