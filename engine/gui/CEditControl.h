// A one-line text input: typed characters from the manager, editing keys from the engine, a caret and a pattern.
#pragma once

#include "engine/gui/CButtonControl.h"
#include "engine/text/IFont.h"

namespace KW::HGENS {

class CEditControl : public CButtonControl {
public:
  ~CEditControl() override;

  void OnUnload(ControlHolder control) override;
  void Load(const std::string& name, THolder<IScreen> screen) override;
  bool Process(const float& dt) override;
  void OnMouseOver(ControlHolder control) override;
  void OnMouseLeave(ControlHolder control) override;
  void OnMouseDown(ControlHolder control, const TPoint<int>& point, int buttons) override;
  void OnClick(ControlHolder control, const TPoint<int>& point, int buttons) override;
  void OnVisibleChanged(ControlHolder control) override;
  void OnEnabledChanged(ControlHolder control) override;
  void RefreshAnimation() override;
  void SetText(const std::wstring& text) override;
  const wchar_t* GetText() override { return text.c_str(); }
  virtual void OnTextChanged(ControlHolder control);
  virtual void OnTextEvent2(ControlHolder control);
  virtual void OnChar(wchar_t c);

  THolder<IDelegate1<void, wchar_t>> MakeCharDelegate();

  // "*" anything; "$" letters; "#" digits; otherwise the characters the pattern holds.
  std::wstring pattern = L"*";
  // When true, a press elsewhere does not take the focus away.
  bool keepFocus = false;
  void SetMaxLength(int length) { maxLength = length; }
  int GetMaxLength() const { return maxLength; }
  bool IsFocused() const { return focused; }
  int GetCaretIndex() const { return caretIndex; }
  TPoint<int> GetCaretPosition() const { return {caretX, caretY}; }

  ControlEvent textChangedEvent;
  ControlEvent textEvent2;

private:
  bool IsAllowed(wchar_t c) const;
  bool FitsWidth(wchar_t c) const;
  int CharWidth(wchar_t c) const;
  void RefreshText();
  void UpdateCaret();
  void ShowCaret(bool show);
  // Focus with the caret at the start of the text.
  void TakeFocus();
  void HandleKeys();
  void Unsubscribe();

  std::wstring text;
  int caretIndex = 0;
  bool focused = false;
  bool caretUsable = true;
  int maxLength = -1;
  AnimationHandle caret;
  int caretX = 0, caretY = 0;
  int originX = 0, originY = 0;
  THolder<IFont> font;
  bool subscribed = false;
};

} // namespace KW::HGENS
