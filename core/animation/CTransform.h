// The transform record that places everything on screen, with composition under a parent and its inverse.
#pragma once

#include "core/object/TPoint.h"

#include <cstdint>

namespace KW {

class IPropertiesTransform;

class CTransform {
public:
  enum : std::uint8_t {
    DirtyPosition = 0x01,
    DirtyScale = 0x04,
    DirtyLayer = 0x08,
    DirtyRotation = 0x10,
    DirtyOpacity = 0x20,
    DirtyAll = 0xFF,
  };

  float x = 0.f;
  float y = 0.f;
  int layer = 0;
  float opacity = 1.f;
  float rotation = 0.f; // radians
  float scaleX = 1.f;
  float scaleY = 1.f;
  std::uint8_t dirty = 0;
  float scaleInheritance = 1.f; // how much of the parent's scale reaches the child's scale
  bool inheritPosition = true;
  bool inheritRotation = true;
  bool inheritScale = true;

  TPoint<float> Position() const { return {x, y}; }
  TPoint<float> Scale() const { return {scaleX, scaleY}; }

  // Copies the current values of the object's tracks; a track that changed in this update sets its dirty bit.
  static void FromProperties(CTransform& t, const IPropertiesTransform& properties);
  // Local values to world values under the parent's world transform, in place.
  static void Compose(CTransform& t, const CTransform& parent);
  // World values to local values under the parent's world transform, in place; the inverse of Compose.
  // Against a parent whose (damped) scale or opacity is 0 the affected values are left as they were.
  static void Decompose(CTransform& t, const CTransform& parent);
};

} // namespace KW
