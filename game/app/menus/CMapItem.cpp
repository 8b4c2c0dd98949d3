// The looks of a stage on the map: current, new, open, selected and not selected.
#include "game/app/menus/CMapItem.h"

#include "engine/sound/CGameSound.h"

#include <algorithm>

namespace {

// Maps a stage's state to what its picture, frame, own animation and name plate play. The state
// methods return at once when the item is already in the state asked for, so repeated calls don't
// restart the animations or the selection sound. Select and Deselect only set the direction of the
// frame's fade; UpdateFade has to be called repeatedly to carry it out. Parts may be empty handles
// and are then skipped.
void Show(const KW::CAnimationHandle& a, const char* part, int repeats = 0) {
  if (!a) return;
  a->SetDrawablesVisible(true);
  a->Play(part, repeats, false);
}

} // namespace

KW::THolder<CMapItem> CMapItem::Create() { return KW::THolder<CMapItem>(new CMapItem); }

CMapItem::~CMapItem() {
  for (KW::CAnimationHandle* a : {&stage, &frame, &extra})
    if (*a) (*a)->Clear();
}

void CMapItem::ShowStage(const char* stagePart) {
  Show(stage, stagePart);
  Show(frame, "_blick");
  Show(extra, "all");
  Show(name, "_show", 1);
  if (name) name->SetChildVisible("_hint", false);
}

void CMapItem::ShowCurrent() {
  if (state == kCurrent) return;
  state = kCurrent;
  ShowStage("_idle");
}

void CMapItem::ShowNew() {
  if (state == kNew) return;
  state = kNew;
  ShowStage("_show");
}

void CMapItem::ShowOpen() {
  if (state == kOpen) return;
  state = kOpen;
  Show(stage, "_idle");
  if (frame) {
    frame->SetDrawablesVisible(false);
    frame->Stop();
  }
  Show(extra, "all");
}

void CMapItem::Select() {
  if (state == kSelected) return;
  state = kSelected;
  opacitySpeed = 1.f;
  // ShowOpen hides the frame's drawables, so they are made visible again here; otherwise the fade
  // would change the opacity of a hidden frame.
  if (frame) {
    Show(frame, "_idle");
    frame->Stop();
  }
  Show(name, "_show", 1);
  KW::HGENS::CGameSound::GetInstance()->Play("change_location", 1, 0, 0);
}

void CMapItem::Deselect() {
  if (state == kNotSelected) return;
  state = kNotSelected;
  opacitySpeed = -1.f;
  if (name) name->Play("_hide", 1, false);
}

void CMapItem::UpdateFade() {
  // From 0 at speed 1 the frame is opaque after about 100 calls, whatever time they take. The
  // clamp lets the calls go on at either end.
  frameOpacity = std::clamp(frameOpacity + opacitySpeed * 0.01f, 0.f, 1.f);
  if (frame) frame->SetOpacity(frameOpacity);
}

void CMapItem::HideAll() {
  // Clearing the state lets the next call through the early returns, even for the state the item
  // had before.
  state = kNone;
  for (KW::CAnimationHandle* a : {&stage, &frame, &extra, &name})
    if (*a) (*a)->SetDrawablesVisible(false);
}
