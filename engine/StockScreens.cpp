// The framework's own screens and controls, registered at start-up.
#include "engine/StockScreens.h"

#include "engine/CConfirmMenuScreen.h"
#include "engine/CControlFactory.h"
#include "engine/CNewPlayerMenuScreen.h"

namespace KW::HGENS {

void RegisterStockScreens(IGameManager& manager) {
  SetControlFactory(&CControlFactory::GetInstance());
  manager.RegisterScreen("confirm_screen", &CConfirmMenuScreen::Create);
  manager.RegisterScreen("new_player_screen", &CNewPlayerMenuScreen::Create);
}

} // namespace KW::HGENS
