// The change-player screen of the game: the stock list of names, kept in line with the player store.
#pragma once

#include "engine/gui/CChangePlayerMenuScreen.h"

class CTarnoviaChangePlayerMenuScreen : public KW::HGENS::CChangePlayerMenuScreen {
public:
  static KW::THolder<KW::IScreen> Create();

  void OnInit() override;
  void OnClose() override;
  void AddNewPlayer() override;
  void RemoveSelectedPlayer() override;

private:
  // The selected name, or empty without a valid selection.
  std::wstring SelectedName() const;
};
