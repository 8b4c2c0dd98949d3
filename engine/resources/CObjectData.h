// The part every object data kind shares: the child's element name and its resource index keys.
#pragma once

#include "core/animation/IObjectData.h"
#include "core/animation/TParam.h"
#include "core/object/CContainerRef.h"

#include <string>

namespace KW::HGENS {

class CObjectData {
public:
  explicit CObjectData(std::string name) : name(std::move(name)) {}
  virtual ~CObjectData() = default;

protected:
  std::string name;
  TKeyListHolder<TIDResourceKey> idResourceKeys = CreateKeyList<TIDResourceKey>();
};

// An object data kind: the shared part under one of the object-data interfaces. The reference count lives in the
// interface part; releasing the last reference destroys the whole object.
template <class Interface> class TObjectData : public CObjectData, public Interface {
public:
  using CObjectData::CObjectData;
  const std::string& GetName() override { return name; }
  TKeyListHolder<TIDResourceKey> GetIDResourceKeys() override { return idResourceKeys; }

protected:
  // The runtime child of a kind, given this data.
  template <class Child> TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> MakeChild() {
    const TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> child(static_cast<IObjectAnimation*>(new Child()));
    child->SetObjectData(THolder<IObjectData>(static_cast<IObjectData*>(this)));
    return child;
  }
};

} // namespace KW::HGENS
