// The change-player screen: the player names in a list box, with "new", "ok" and a confirmed "remove".
#pragma once

#include "engine/gui/CListBoxControl.h"
#include "engine/gui/CMenuScreenAbstract.h"

namespace KW::HGENS {

class CChangePlayerMenuScreen : public CMenuScreenAbstract {
public:
  static THolder<IScreen> Create();

  void OnActivate() override;
  void OnFinish() override;
  void OnInit() override;
  // Takes the name the new-player screen left, once after it closed.
  virtual void AddNewPlayer();
  virtual void RemoveSelectedPlayer();

  void UpdateButtons(ControlHolder control);
  const THolder<CListBoxControl>& GetListBox() const { return listBox; }

protected:
  THolder<CButtonControl> removeButton, okButton, newButton;
  THolder<CListBoxControl> listBox;
  bool newPlayerPending = false;
};

} // namespace KW::HGENS
