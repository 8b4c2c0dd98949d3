// Puts a screen's title from the text table into the "_title" text of its layout frame.
#pragma once

#include "engine/screens/IScreen.h"

#include <string>

namespace KW::HGENS {

void SetScreenTitle(IScreen& screen, const std::string& textKey);

} // namespace KW::HGENS
