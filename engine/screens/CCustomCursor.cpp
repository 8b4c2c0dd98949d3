// The custom mouse cursor.
#include "engine/screens/CCustomCursor.h"

#include "core/animation/IAnimationData.h"
#include "core/animation/IAnimationDataSource.h"
#include "core/drawables/IDrawable.h"
#include "core/input/CMouse.h"
#include "platform/hgeHandle.h"

namespace KW::HGENS {

// Shows an animation in place of the system cursor. Set and Reset swap the animation and the
// engine's hide-mouse state together; Update moves the animation to the mouse and advances it, and
// Render draws its drawables one by one, as no scene does so.
THolder<CCustomCursor> CCustomCursor::GetInstance() {
  static THolder<CCustomCursor> instance(new CCustomCursor);
  return instance;
}

void CCustomCursor::Drop() {
  if (!animation) return;
  CAnimationHandle old = animation;
  // Emptied before Clear runs, so a callback that comes back here finds no cursor and returns at
  // once.
  animation.Reset();
  old->Clear();
}

void CCustomCursor::Set(const std::string& name) {
  Drop();
  // Splits at the first point: "a.b.c" gives module "a" and animation "b.c". Without a point the
  // module is empty.
  const std::size_t dot = name.find('.');
  const std::string module = dot == std::string::npos ? std::string() : name.substr(0, dot);
  const std::string animationName = dot == std::string::npos ? name : name.substr(dot + 1);
  THolder<IAnimationData> data;
  if (IAnimationDataSource* source = GetAnimationDataSource()) data = source->GetAnimationData(module, animationName);
  hgeHandle hge;
  if (data) animation = data->CreateAnimation();
  if (animation) animation->Play("all", 0, false);
  // Tied to the animation, so a failed lookup shows the system cursor again.
  if (hge) hge->System_SetStateBool(HGE_HIDEMOUSE, static_cast<bool>(animation));
  RefreshSystemCursor();
}

void CCustomCursor::Reset() {
  if (!animation) return;
  Drop();
  hgeHandle hge;
  if (hge) hge->System_SetStateBool(HGE_HIDEMOUSE, false);
  RefreshSystemCursor();
}

// Puts the cursor where it is, so the change of look shows before the mouse next moves.
void CCustomCursor::RefreshSystemCursor() {
  hgeHandle hge;
  float x = 0.f, y = 0.f;
  if (hge && hge->Input_GetMousePos(&x, &y)) hge->Input_SetMousePos(x, y);
}

void CCustomCursor::Update(float ms) {
  if (!animation) return;
  // A local reference keeps the animation alive if a callback replaces the cursor during the
  // update.
  CAnimationHandle current = animation;
  THolder<CMouse> mouse = GetMouse();
  current->SetPosition(mouse->fx, mouse->fy);
  current->Update(ms);
}

void CCustomCursor::Render() {
  if (!animation) return;
  CAnimationHandle current = animation;
  const int count = current->GetDrawableCount();
  for (int i = 0; i < count; ++i)
    if (auto drawable = current->GetDrawable(i)) drawable->Render();
}

} // namespace KW::HGENS
