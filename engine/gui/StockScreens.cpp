// The framework's own screens, registered at start-up.
#include "engine/StockScreens.h"

#include "engine/CConfirmMenuScreen.h"
#include "engine/CNewPlayerMenuScreen.h"

namespace KW::HGENS {

void RegisterStockScreens(IGameManager& manager) {
  manager.RegisterScreen("confirm_screen", &CConfirmMenuScreen::Create);
  manager.RegisterScreen("new_player_screen", &CNewPlayerMenuScreen::Create);
}

} // namespace KW::HGENS
