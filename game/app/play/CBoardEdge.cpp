// The two clippings of the board's top edge: the first from the edge down for the chips' layers, the second the
// whole screen again for everything drawn after them.
#include "game/app/play/CBoardEdge.h"

#include "game/field/common/CFieldGeometry.h"

void CBoardEdge::Place(const KW::THolder<KW::IScene>& scene) {
  if (!scene) return;
  if (!clip) clip = scene->CreateAnimation("screen_game.board_clip");
  if (!clipEnd) clipEnd = scene->CreateAnimation("screen_game.board_clip_end");
  const CFieldGeometry& geometry = CFieldGeometry::Instance();
  // The hexagons of the first row stand point up: their tips are half a cell above their centres.
  top = geometry.CellToPoint(0, 0).y - geometry.size * geometry.scale / 2.f;
  for (const KW::CAnimationHandle& c : {clip, clipEnd}) {
    if (!c) continue;
    c->SetPosition(0.f, c == clip ? top : 0.f);
    c->PlayAndRefresh("all", 0, false);
  }
}

void CBoardEdge::Release() {
  KW::ClearPicture(clip);
  KW::ClearPicture(clipEnd);
}
