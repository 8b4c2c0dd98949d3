// The framework's application.
#include "engine/startup/CApplication.h"

#include "engine/gui/StockScreens.h"
#include "engine/startup/Services.h"
#include "engine/startup/ShellCallbacks.h"

#include <cstdlib>
#include <ctime>

namespace KW::HGENS {

namespace {
// A longer frame (a stall, a breakpoint, a dragged window) is played as this long, so the game slows down
// instead of jumping.
constexpr float kMaxFrameMs = 50.f;
} // namespace

CApplication::CApplication(HGE* engine) : hge(engine) {}

CApplication::~CApplication() = default;

bool CApplication::Init() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // Without its resources the game would run empty: the store has logged why, and start-up ends here.
  if (!GetResource()->LoadResources()) return false;
  manager = GetGameManager();
  RegisterStockScreens(*manager);
  if (hge) hge->System_SetCharFunc(CharFunc);
  return true;
}

void CApplication::Shutdown() {
  if (manager) {
    manager->Shutdown();
    manager->SaveSettings();
  }
  GetResource()->Unload();
}

bool CApplication::Frame(float ms) {
  if (ms > kMaxFrameMs) {
    if (hge) hge->System_Log("if(fDeltaTimeTmp > 50) fDeltaTimeTmp == %f", ms);
    ms = kMaxFrameMs;
  }
  return manager && manager->Update(&ms);
}

CApplication* CreateFrameworkApplication(HGE* hge) { return new CApplication(hge); }

} // namespace KW::HGENS
