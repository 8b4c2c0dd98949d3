// The framework's own screens: none can be built yet, so nothing is registered.
#include "engine/StockScreens.h"

namespace KW::HGENS {

void RegisterStockScreens(IGameManager&) {}

} // namespace KW::HGENS
