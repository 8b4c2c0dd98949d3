// Paging through the help: each page fades in over the last one as it fades out.
#include "game/app/menus/CHelpScreen.h"

#include "core/input/CKeyset.h"
#include "engine/gui/MenuSounds.h"
#include "engine/gui/ScreenTitle.h"

using namespace KW::HGENS;
using KW::THolder;

// Pages through a fixed list of animations that are created when first shown and kept until the
// screen closes. The buttons call Turn, which fades the current page out, moves the index and
// fades the new one in. ShowPage only queues a fade; Update steps the queued fades and drops the
// finished ones, so pages change opacity only while the screen is updated.
THolder<KW::IScreen> CHelpScreen::Create() { return THolder<KW::IScreen>(new CHelpScreen); }

CHelpScreen::CHelpScreen() {
  // The order of the names is the order of the pages; the counter and the range checks take their
  // total from this list.
  for (const char* name : {"hint.help_2", "hint.help_3", "hint.help_4", "hint.help_5", "hint.help_6", "hint.help_7",
                           "hint_object.help_8", "hint_object.help_9", "hint_object.help_10", "hint_object.help_11",
                           "hint_bonus.help_13", "hint_bonus.help_14", "hint_bonus.help_15", "hint_bonus.help_16"})
    pages.push_back(Page{name, {}});
}

void CHelpScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  const int leave = KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE;
  prev = CreateButton("prev");
  if (prev) {
    AddMenuSounds(*prev, true, true);
    prev->clickEvent += KW::CreateDelegate(this, &CHelpScreen::OnPrev);
    // The screen opens on page 0, which has nothing before it; Turn sets both buttons from then
    // on.
    prev->SetEnabled(false);
  }
  next = CreateButton("next");
  if (next) {
    AddMenuSounds(*next, true, true);
    next->clickEvent += KW::CreateDelegate(this, &CHelpScreen::OnNext);
  }
  AddCommand("ok", "back", false, leave);
  if (THolder<CButtonControl> ok = ItemButton("ok")) AddMenuSounds(*ok, true, true);
  AddKey(KW::GAMEKEY_ESCAPE, "back", false, leave);
  AddKey(KW::GAMEKEY_ENTER, "back", false, leave);
  SetScreenTitle(*this, "title_help_screen");
  pageNumber = FindTextElement(FirstChildElement(GetRoot()), "_page_num");
  UpdatePageNumber();
  ShowPage(true, current);
}

void CHelpScreen::ShowPage(bool show, int index) {
  if (index < 0 || index >= static_cast<int>(pages.size())) return;
  Page& page = pages[static_cast<std::size_t>(index)];
  // A page that was shown before reuses its animation. If creation fails, the handle stays empty
  // and the next show tries again.
  if (!page.animation) {
    if (THolder<KW::IScene> scene = GetScene()) page.animation = scene->CreateAnimation(page.name);
    if (!page.animation) return;
    if (ContainerHandle help = FindElementContainer(GetRoot(), "_help")) page.animation->SetParent(help, true);
  }
  CFlyObjectHolder fade = CFlyObject::Create();
  fade->AddAnimation(page.animation);
  fade->SetDuration(kFadeMs);
  if (show) page.animation->Play("all", 0, false);
  fade->SetOpacityLine(show ? 0.f : 1.f, show ? 1.f : 0.f);
  // The fade gets a step of zero here because the list is not stepped again until the next Update.
  fade->Update(0.f);
  fades.push_back(fade);
}

void CHelpScreen::UpdatePageNumber() {
  if (pageNumber) pageNumber->SetText(std::to_wstring(current + 1) + L"-" + std::to_wstring(pages.size()));
}

void CHelpScreen::Turn(int step) {
  const int target = current + step;
  // A step beyond either end changes nothing, so the current index stays valid whoever calls this.
  if (target < 0 || target >= static_cast<int>(pages.size())) return;
  // The old page must start fading out before the index moves, since ShowPage is told which page
  // by that index.
  ShowPage(false, current);
  current = target;
  ShowPage(true, current);
  // Going from index 12 to 13 of 14 pages makes last true: next is disabled and the counter reads
  // 14-14.
  const bool first = current == 0, last = current + 1 == static_cast<int>(pages.size());
  if (prev) prev->SetEnabled(!first);
  if (next) next->SetEnabled(!last);
  UpdatePageNumber();
}

void CHelpScreen::OnNext(ControlHolder, const KW::TPoint<int>&, int) { Turn(1); }

void CHelpScreen::OnPrev(ControlHolder, const KW::TPoint<int>&, int) { Turn(-1); }

bool CHelpScreen::Update(float* dt) {
  // This reference keeps the screen alive until the function returns, even if a call made here
  // lets go of it.
  THolder<KW::IScreen> self(this);
  for (auto it = fades.begin(); it != fades.end();) {
    if (!(*it)->IsRunning()) {
      // Erasing already yields the following element, so the loop continues without advancing.
      it = fades.erase(it);
      continue;
    }
    (*it)->Update(*dt);
    ++it;
  }
  return CMenuScreenAbstract::Update(dt);
}

void CHelpScreen::Hide() {
  CMenuScreenAbstract::Hide();
  ShowPage(false, current);
}

void CHelpScreen::OnFinish() {
  CMenuScreenAbstract::OnFinish();
  ShowPage(false, current);
}

void CHelpScreen::OnClose() {
  CMenuScreenAbstract::OnClose();
  // The fades refer to page animations, so they go before those animations are cleared.
  fades.clear();
  for (Page& page : pages)
    if (page.animation) page.animation->Clear();
  pageNumber.Reset();
}
