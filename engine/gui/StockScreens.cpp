// The framework's own screens, registered at start-up.
#include "engine/gui/StockScreens.h"

#include "engine/gui/CConfirmMenuScreen.h"
#include "engine/gui/CNewPlayerMenuScreen.h"

namespace KW::HGENS {

void RegisterStockScreens(IGameManager& manager) {
  manager.RegisterScreen("confirm_screen", &CConfirmMenuScreen::Create);
  manager.RegisterScreen("new_player_screen", &CNewPlayerMenuScreen::Create);
}

} // namespace KW::HGENS
