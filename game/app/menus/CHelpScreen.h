// The help screen: fourteen pages shown one at a time inside the layout's "_help" element, with "prev", "next",
// a page counter and a cross-fade between pages.
#pragma once

#include "engine/gui/CMenuScreenAbstract.h"
#include "engine/gui/LayoutElements.h"
#include "game/field/moves/CFlyObject.h"

#include <string>
#include <vector>

class CHelpScreen : public KW::HGENS::CMenuScreenAbstract {
public:
  enum : int { kPageCount = 14 };
  static constexpr float kFadeMs = 500.f;

  static KW::THolder<KW::IScreen> Create();
  CHelpScreen();

  bool Update(float* dt) override;
  void OnFinish() override;
  void OnInit() override;
  void OnClose() override;
  void Hide() override;

  void OnNext(KW::HGENS::ControlHolder control, const KW::TPoint<int>& point, int buttons);
  void OnPrev(KW::HGENS::ControlHolder control, const KW::TPoint<int>& point, int buttons);

  int GetCurrentPage() const { return current; }
  const std::string& GetPageName(int index) const { return pages[static_cast<std::size_t>(index)].name; }
  // The page's animation, empty until the page was first shown.
  const KW::CAnimationHandle& GetPageAnimation(int index) const { return pages[static_cast<std::size_t>(index)].animation; }
  std::size_t GetRunningFades() const { return fades.size(); }

private:
  struct Page {
    std::string name;
    KW::CAnimationHandle animation; // created on its first show
  };

  void ShowPage(bool show, int index);
  void UpdatePageNumber();
  void Turn(int step);

  std::vector<Page> pages;
  int current = 0;
  KW::THolder<KW::HGENS::CButtonControl> prev, next;
  std::vector<CFlyObjectHolder> fades;
  KW::HGENS::TextSpriteHandle pageNumber;
};
