// The screen title: the frame's "_title" text, and the title plate's own "_title" text inside it when there is one.
#include "engine/gui/ScreenTitle.h"

#include "engine/gui/LayoutElements.h"
#include "engine/resources/CResource.h"

namespace KW::HGENS {

void SetScreenTitle(IScreen& screen, const std::string& textKey) {
  const std::wstring title = CResource::GetInstance()->GetText(textKey);
  AnimationHandle frame = FirstChildElement(screen.GetRoot());
  if (!frame) return;
  frame->SetChildText("_title", title);
  AnimationHandle plate = FindElement(frame, "_title");
  if (!plate) return;
  TextSpriteHandle text = FindTextElement(plate, "_title");
  if (text) text->SetText(title);
}

} // namespace KW::HGENS
