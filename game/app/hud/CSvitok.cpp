// The word scroll's drawing and letter places.
#include "game/app/hud/CSvitok.h"

#include "core/object/AnswerInterface.h"
#include "engine/resources/CResource.h"
#include "engine/sound/CGameSound.h"

namespace {

// Draws a word one letter at a time, picking the bright or the dim font by the letter's flag in
// taken. SetWord and TakeLetter change the word and its flags, SetCenter turns a centre into the
// top left corner, and Render and GetLetterCenter both walk from that corner by the same letter
// widths, so a reported centre matches the drawn letter. Prepare sets a font's mode, scale,
// opacity and spacing before it is used there.
void Prepare(KW::IFont& font, float opacity) {
  font.SetMode(0);
  font.SetScale(1.f, 1.f);
  font.SetOpacity(opacity);
  font.SetTracking(0);
  font.SetLineSpacing(0);
}

} // namespace

KW::THolder<KW::IDrawable> CSvitok::Create() {
  KW::THolder<CSvitok> scroll(new CSvitok);
  return KW::THolder<KW::IDrawable>(static_cast<KW::IDrawable*>(scroll.Get()));
}

// The word is declared before taken, so its default text is already in place when its size is read
// here.
CSvitok::CSvitok()
    : taken(word.size(), false),
      brightFont(KW::HGENS::CResource::GetInstance()->GetFont("normal")),
      dimFont(KW::HGENS::CResource::GetInstance()->GetFont("dark")) {}

bool CSvitok::QueryInterface(const int& id, void** out) {
  return KW::AnswerInterface(*this, id, out,
                             {{KW::IID_IBase, static_cast<KW::IBase*>(static_cast<KW::IDrawable*>(this))},
                              {KW::IID_IDrawable, static_cast<KW::IDrawable*>(this)},
                              {KW::IID_ISvitok, static_cast<ISvitok*>(this)}});
}

void CSvitok::SetWord(const std::wstring& value) {
  word = value;
  // Flags of remaining positions are kept: going from five letters to seven keeps five flags and
  // adds two untaken ones.
  taken.resize(word.size(), false);
}

void CSvitok::TakeLetter(int index, bool playSound) {
  if (playSound)
    if (KW::THolder<KW::HGENS::CGameSound> sound = KW::HGENS::CGameSound::GetInstance()) sound->Play("take_letter");
  // A letter index from a saved level or a level file may lie past the word.
  if (index >= 0 && index < static_cast<int>(taken.size())) taken[index] = true;
}

// The bright font measures dim letters too, so taking a letter does not shift the ones after it.
// The index must not exceed the word's length, or substr throws.
float CSvitok::LetterWidth(std::size_t index) {
  return brightFont ? brightFont->GetWidth(std::wstring_view(word).substr(index, 1)) : 0.f;
}

void CSvitok::SetCenter(const KW::TPoint<float>& point) {
  x = point.x - (brightFont ? brightFont->GetWidth(word) : 0.f) * 0.5f;
  y = point.y - (brightFont ? brightFont->GetHeight() : 0.f) * 0.5f;
}

void CSvitok::Render() {
  if (!visible) return;
  if (brightFont) Prepare(*brightFont, 1.f);
  if (dimFont) Prepare(*dimFont, 0.5f);
  float px = x;
  for (std::size_t i = 0; i < word.size(); ++i) {
    KW::IFont* font = taken[i] ? brightFont.Get() : dimFont.Get();
    if (font) font->Render(px, y, std::wstring_view(word).substr(i, 1), 0);
    px += LetterWidth(i);
  }
}

KW::TPoint<float> CSvitok::GetLetterCenter(int index) {
  if (dimFont) Prepare(*dimFont, 0.5f);
  float px = x, w = 0.f;
  // An index past the word stops at the last letter; a negative one gives the word's left edge.
  for (int i = 0; i <= index && i < static_cast<int>(word.size()); ++i) {
    w = LetterWidth(static_cast<std::size_t>(i));
    px += w;
  }
  // With widths 10, 12 and 8, index 1 leaves px at x + 22 and w at 12, so the centre is x + 16.
  return {px - w * 0.5f, y};
}
