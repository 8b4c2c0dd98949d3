// The receding text crawl: a laid-out text animation rendered once into a texture, then drawn through a
// distortion mesh whose rows rise and narrow inside a band at the bottom of the screen.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/drawables/IDrawable.h"
#include "core/drawables/IScene.h"
#include "core/object/CRefCount.h"
#include "platform/HGE.h"

#include <memory>

class hgeDistortionMesh;

class CStarText : public KW::CRefCount, public KW::IDrawable {
public:
  using DrawableHandle = KW::TSmartIPtr<KW::IDrawable, KW::IID_IDrawable>;

  // The source must be laid out already; its drawables are rendered at their own places into the texture.
  static DrawableHandle Create(const KW::TSmartIPtr<KW::IAnimation, 7>& source, int layer);

  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override;

  void Detach() override {}
  void Render() override;
  int GetLayer() override { return layer; }
  KW::CRect GetBoundingRect() override { return {}; }
  KW::THolder<KW::IScene> GetScene() override { return {}; }
  bool IsVisible() override { return visible; }
  void SetScene(const KW::THolder<KW::IScene>&) override {} // the scene that draws it holds it
  void SetVisible(bool value) override { visible = value; }

  // Places the mesh's nodes for the crawl's progress p (one pass from 0 to 1) and clips to the band.
  void UpdateMesh(float p);
  const hgeDistortionMesh* GetMesh() const { return mesh.get(); }
  HTEXTURE GetTexture() const { return texture; }
  float GetElapsed() const { return elapsed; }
  // Jumps to a moment of the crawl (seconds into the pass), as if it had run that long.
  void Seek(float seconds) { elapsed = seconds; }

  // One pass of the crawl, in seconds.
  static constexpr float kPassSeconds = 80.f;
  static constexpr int kTextureSize = 512;

private:
  explicit CStarText(int layer);
  ~CStarText() override;
  void Init(const KW::TSmartIPtr<KW::IAnimation, 7>& source);
  HTEXTURE RenderToTexture(const KW::TSmartIPtr<KW::IAnimation, 7>& source, int width, int height);

  HGE* hge;
  HTEXTURE texture = 0;
  float elapsed = 0.f;
  std::unique_ptr<hgeDistortionMesh> mesh;
  bool visible = true;
  int layer;
  float x = 0.f, y = 0.f;
  int columns = 16, rows = 16;
};
