// What the scene needs of a drawable child: render, layer, bounds, visibility, scene membership.
#pragma once

#include "core/object/CRect.h"
#include "core/object/IBase.h"
#include "core/object/THolder.h"

namespace KW {

class IScene;

class IDrawable : public virtual IBase {
public:
  virtual void Detach() = 0;
  virtual void Render() = 0;
  virtual int GetLayer() = 0;
  virtual CRect GetBoundingRect() = 0;
  virtual THolder<IScene> GetScene() = 0;
  virtual bool IsVisible() = 0;
  // Leaves the old scene's drawable list and joins the new one's while visible.
  virtual void SetScene(const THolder<IScene>& scene) = 0;
  virtual void SetVisible(bool visible) = 0;
};

} // namespace KW
