// The confirm screen: its phrases, its two answers, and "no" when it has nothing to show.
#include "engine/gui/CConfirmMenuScreen.h"

#include "engine/gui/MenuSounds.h"
#include "engine/resources/CResource.h"
#include "platform/hgeHandle.h"

#include <cstdio>

namespace KW::HGENS {

// Asks a yes-or-no question with phrases looked up in the text table. Init fills the phrase
// elements and OnInit binds the two answers; without a layout root, the idle step gives the answer
// itself.
THolder<IScreen> CConfirmMenuScreen::Create() { return THolder<IScreen>(new CConfirmMenuScreen); }

void CConfirmMenuScreen::Init(const std::string& layout, THolder<IScene> given, const std::string& argument) {
  CMenuScreenAbstract::Init(layout, given, argument);
  // The cut keeps whole keys within the 64-byte buffer: 39 characters, "_01" and the terminator
  // take 43.
  SetPhrases(argument.substr(0, 39));
}

void CConfirmMenuScreen::SetPhrases(const std::string& prefix) {
  AnimationHandle root = GetRoot();
  if (!root) return;
  for (int n = 1; n <= 3; ++n) {
    char key[64];
    // For prefix "quit" and n = 2 the key is "quit_02" and its text goes to "_phrase_2".
    std::snprintf(key, sizeof key, "%s_%02d", prefix.c_str(), n);
    const std::wstring text = CResource::GetInstance()->GetText(key);
    const std::string element = "_phrase_" + std::to_string(n);
    if (!text.empty()) root->SetChildText(element, text);
    // A phrase without text is hidden, so the layout's own text does not show.
    root->SetChildVisible(element, !text.empty());
  }
}

void CConfirmMenuScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  AddCommand("yes", "yes", false, KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE);
  AddCommand("no", "no", false, KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE);
  for (const char* answer : {"yes", "no"})
    if (THolder<CButtonControl> button = ItemButton(answer)) AddMenuSounds(*button, true, false);
}

bool CConfirmMenuScreen::IdleUpdate(float* dt) {
  if (GetRoot()) return CMenuScreenAbstract::IdleUpdate(dt);
  // A question nobody can see is never answered "yes".
  hgeHandle hge;
  if (hge) hge->System_Log("Confirm screen without a layout answers \"no\"");
  SetCommand("no");
  return false;
}

} // namespace KW::HGENS
