// The edit control: focus, caret, typed characters, editing keys and the pattern filter.
#include "engine/gui/CEditControl.h"

#include "engine/screens/CGameManager.h"
#include "engine/screens/IScreen.h"
#include "platform/hgeHandle.h"

namespace KW::HGENS {

// Turns typed characters and editing keys into a text with a caret. Characters arrive through the
// game manager's event, subscribed in Load and dropped on unload or destruction, while editing
// keys are polled in Process; both need focus. New characters must pass the pattern, length and
// width tests. Changes go through RefreshText, which shows the text and reports it, and
// UpdateCaret places the caret by the widths of the characters before it.
CEditControl::~CEditControl() { Unsubscribe(); }

// Subscribing and unsubscribing each build their own delegate, so removal relies on delegates
// matching by object and method.
THolder<IDelegate1<void, wchar_t>> CEditControl::MakeCharDelegate() { return CreateDelegate(this, &CEditControl::OnChar); }

void CEditControl::Unsubscribe() {
  // Unload and the destructor both come here; the flag makes the second call do nothing.
  if (!subscribed) return;
  subscribed = false;
  // At exit the manager may already be gone; then so is its event.
  if (CGameManager* manager = CGameManager::Peek()) RemoveDelegate(manager->GetCharEvent(), MakeCharDelegate());
}

void CEditControl::OnUnload(ControlHolder control) {
  if (caret) caret->Clear();
  Unsubscribe();
  CButtonControl::OnUnload(control);
}

void CEditControl::Load(const std::string& controlName, THolder<IScreen> screen) {
  CButtonControl::Load(controlName, screen);
  if (drawable) {
    caret = FindElement(drawable, "_item_cursor");
    TextSpriteHandle label = FindTextElement(drawable, "_text");
    // This font measures every character. Without it FitsWidth refuses all input, so the text
    // stays empty.
    if (label) font = label->GetFont();
  }
  if (caret) {
    caretIndex = 0;
    // The caret's place in the layout becomes the position for index 0.
    const TPoint<float> at = caret->GetPosition();
    originX = caretX = static_cast<int>(at.x);
    originY = caretY = static_cast<int>(at.y);
    caret->Play("all", 0, false);
  }
  if (!font || !caret) caretUsable = false;
  TakeFocus();
  RefreshText();
  // A repeated Load must not subscribe twice, or each typed character would be inserted twice.
  if (!subscribed) {
    CGameManager::GetInstance()->GetCharEvent() += MakeCharDelegate();
    subscribed = true;
  }
}

void CEditControl::TakeFocus() {
  focused = true;
  caretIndex = 0;
  if (!caretUsable) return;
  UpdateCaret();
  ShowCaret(true);
  caret->Refresh();
}

void CEditControl::ShowCaret(bool show) {
  if (caretUsable) caret->SetDrawablesVisible(show);
}

bool CEditControl::Process(const float& dt) {
  if (!visible) return true;
  // Holding the left button while the cursor is elsewhere takes the focus away, unless keepFocus
  // is set.
  if (!keepFocus && !hover && focused && (GetMouseButtons() & MouseLeft)) {
    focused = false;
    ShowCaret(false);
  }
  if (focused) HandleKeys();
  // An editing key may fire text-changed, and a handler may hide the control, so visibility is
  // tested again.
  return visible ? CBaseControl::Update(dt) : true;
}

void CEditControl::HandleKeys() {
  hgeHandle hge;
  if (!hge) return;
  const int length = static_cast<int>(text.size());
  int erase = -1;
  switch (hge->Input_GetKey()) {
  case HGEK_LEFT:
    if (caretIndex > 0) --caretIndex;
    break;
  case HGEK_RIGHT:
    if (caretIndex < length) ++caretIndex;
    break;
  case HGEK_HOME:
    caretIndex = 0;
    break;
  case HGEK_END:
    caretIndex = length;
    break;
  case HGEK_BACKSPACE:
    erase = caretIndex - 1;
    // Backspace at the start gives -1 and leaves the text alone. In "abc" with the caret at 2,
    // index 1 is erased and the caret moves to 1.
    if (erase < 0 || erase >= length) return;
    text.erase(erase, 1);
    RefreshText();
    --caretIndex;
    break;
  case HGEK_DELETE:
    erase = caretIndex;
    if (erase < 0 || erase >= length) return;
    text.erase(erase, 1);
    RefreshText();
    // Delete removes a character after the caret, so the caret's position need not be worked out
    // again.
    return;
  default:
    return;
  }
  if (caretUsable) UpdateCaret();
}

void CEditControl::OnChar(wchar_t c) {
  if (!focused) return;
  // Fonts that only draw capitals still take lower-case typing.
  if (CharWidth(c) <= 0 && c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  if (!IsAllowed(c) || !FitsWidth(c)) return;
  // A maxLength of -1 means no limit.
  if (maxLength != -1 && static_cast<int>(text.size()) >= maxLength) return;
  text.insert(text.begin() + caretIndex, c);
  RefreshText();
  // A text-changed handler may have put a shorter text in place, so the caret advances only while
  // it is inside the text.
  if (caretIndex < static_cast<int>(text.size())) ++caretIndex;
  if (caretUsable) UpdateCaret();
}

// Filters like typing does: refused characters are skipped, and reaching maxLength ends the copy.
// With pattern "#", maxLength 3 and enough width, "1a234" becomes "123". The text is built in
// place because FitsWidth measures what has been accepted so far.
void CEditControl::SetText(const std::wstring& value) {
  text.clear();
  for (wchar_t c : value) {
    if (maxLength != -1 && static_cast<int>(text.size()) >= maxLength) break;
    if (IsAllowed(c) && FitsWidth(c)) text.push_back(c);
  }
  RefreshText();
  if (!focused) return;
  caretIndex = 0;
  if (caretUsable) UpdateCaret();
}

bool CEditControl::IsAllowed(wchar_t c) const {
  // The tests of the C locale: only ASCII letters and digits count.
  if (pattern.empty() || pattern.find(L'*') != std::wstring::npos) return true;
  // The first mark found in the order *, $, # decides alone, so "$#" accepts letters but no
  // digits. A pattern without marks is a plain list of accepted characters.
  if (pattern.find(L'$') != std::wstring::npos) return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
  if (pattern.find(L'#') != std::wstring::npos) return c >= L'0' && c <= L'9';
  return pattern.find(c) != std::wstring::npos;
}

int CEditControl::CharWidth(wchar_t c) const {
  return font ? static_cast<int>(font->GetWidth(std::wstring(1, c))) : 0;
}

bool CEditControl::FitsWidth(wchar_t c) const {
  if (!font) return false;
  const int w = CharWidth(c);
  if (w <= 0) return false;
  const int t = static_cast<int>(font->GetWidth(text));
  // The sum must stay below the width: in a rectangle 100 wide holding 90 of text, a character of
  // 9 fits and one of 10 does not.
  return w + t < rect.right - rect.left;
}

void CEditControl::RefreshText() {
  if (!drawable) return;
  drawable->SetChildText("_text", text.empty() ? std::wstring(L" ") : text);
  OnTextChanged(ControlHolder(this));
}

void CEditControl::UpdateCaret() {
  if (!caret) return;
  int x = originX;
  // With origin 20, widths 8 and 6 and the caret at index 2, x becomes 34.
  for (int i = 0; i < caretIndex && i < static_cast<int>(text.size()); ++i) x += CharWidth(text[i]);
  caretX = x;
  caretY = originY;
  caret->SetPosition(static_cast<float>(caretX), static_cast<float>(caretY));
}

// Goes past the button's version, which would play the "_over" look.
void CEditControl::OnMouseOver(ControlHolder control) { CBaseControl::OnMouseOver(control); }

void CEditControl::OnMouseLeave(ControlHolder control) { CBaseControl::OnMouseLeave(control); }

void CEditControl::OnMouseDown(ControlHolder control, const TPoint<int>& point, int buttons) {
  CBaseControl::OnMouseDown(control, point, buttons);
}

void CEditControl::OnClick(ControlHolder control, const TPoint<int>& point, int buttons) {
  // A click on a focused control leaves the caret where it is, since TakeFocus would send it to
  // the start.
  if (!focused) TakeFocus();
  CButtonControl::OnClick(control, point, buttons);
}

void CEditControl::OnVisibleChanged(ControlHolder control) {
  if (caret) caret->SetDrawablesVisible(visible);
  CButtonControl::OnVisibleChanged(control);
}

void CEditControl::OnEnabledChanged(ControlHolder control) {
  // Enabling drops the focus as well as disabling, so a re-enabled control ignores typing until it
  // takes focus again.
  if (focused) {
    focused = false;
    ShowCaret(false);
  }
  CButtonControl::OnEnabledChanged(control);
}

void CEditControl::RefreshAnimation() { PlayEnabledLook(); }

void CEditControl::OnTextChanged(ControlHolder control) { FireEvent(textChangedEvent, control); }

void CEditControl::OnTextEvent2(ControlHolder control) { FireEvent(textEvent2, control); }

} // namespace KW::HGENS
