// The base of menu screens: menu items bind layout buttons to commands, hover hints and confirmation.
#pragma once

#include "engine/gui/CButtonControl.h"
#include "engine/screens/CScreenAbstract.h"

#include <string>
#include <vector>

namespace KW::HGENS {

struct CMenuItem {
  bool needsConfirm = false;
  std::string command;
  std::string controlName;
  std::wstring hint; // the text of "hint_<control name>"; empty when the key is unknown
  THolder<CButtonControl> button;
  int flags = 0; // key-binding flags: 2 idle, 16 re-show, 32 leave through "_hide"
};

class CMenuScreenAbstract : public CScreenAbstract {
public:
  void AddCommand(const std::string& controlName, const std::string& command, bool needsConfirm,
                  int flags) override;
  void OnActivate() override;
  void OnFinish() override;
  bool IdleUpdate(float* dt) override;

  void SelectItem(int index);
  void OnItemClick(ControlHolder control, const TPoint<int>& point, int buttons);
  void OnItemOver(ControlHolder control);
  void OnItemLeave(ControlHolder control);
  void OnConfirmFinished(THolder<IScreen> confirm);

  const std::vector<CMenuItem>& GetItems() const { return items; }
  bool IsConfirmed() const { return confirmed; }

protected:
  // The button of the item bound to that control name, or empty.
  THolder<CButtonControl> ItemButton(const std::string& controlName) const;

private:
  std::vector<CMenuItem> items;
  int pendingItem = -1;
  bool confirmed = false;
  bool chosen = false;
};

} // namespace KW::HGENS
