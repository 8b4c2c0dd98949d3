// The HUD around the board.
#include "game/app/play/CGameHud.h"

#include "engine/gui/LayoutElements.h"
#include "game/app/hints/CHintStrategy.h"
#include "game/field/board/CGameField.h"

namespace {

// Connects the board to the bars and the word scroll drawn around it. Attach comes first, since it
// stores the root that the bars load from and the word frame is placed at. AttachWord then
// prepares a hidden scroll for a level with a word, and RevealWord centres and shows it. Sync
// copies the board's values to the bars each step, and Release takes the word down again.
KW::CAnimationHandle CreateAtRoot(const KW::CAnimationHandle& root, const char* name) {
  KW::THolder<KW::IScene> scene = CGameField::GetScene();
  KW::CAnimationHandle a = scene ? scene->CreateAnimation(name) : KW::CAnimationHandle();
  if (a && root) a->SetPosition(root->GetPosition());
  return a;
}

} // namespace

void CGameHud::Attach(const KW::CAnimationHandle& layoutRoot, CGameField& field) {
  root = layoutRoot;
  field.AttachHud(root);
  // The tutorial walker of this board, with the current player's hints still to show.
  field.SetHints(CHintStrategy::Create(field));
  progress.Load(root, "_bar");
  combo.Load(root, "_combometr");
  // The combo meter fills faster than it drains.
  combo.SetRates(1.5f, 0.7f);
  whirlwind.Load(root, "_curl");
}

void CGameHud::AttachWord(CGameField& field) {
  // Runs before the check for a word, so the previous level's scroll and frame go even when the
  // new level has none.
  DropWord();
  if (field.GetLevel().word.empty()) return;
  wordScroll = KW::THolder<CSvitok>(new CSvitok);
  wordScroll->SetWord(field.GetLevel().word);
  wordScroll->SetVisible(false);
  if (KW::THolder<KW::IScene> scene = CGameField::GetScene())
    scene->AddDrawable(KW::IAnimation::DrawableHandle(static_cast<KW::IDrawable*>(wordScroll.Get())));
  // The board and the HUD hold the same scroll object, so what the board does to it shows on
  // screen.
  field.SetWordScroll(KW::THolder<IWordScroll>(wordScroll.Get()));
  wordFrame = CreateAtRoot(root, "screen_game.roll_word");
  if (wordFrame) {
    wordFrame->Play("_show", 1, false);
    wordFrame->SetVisible(false);
  }
}

void CGameHud::RevealWord() {
  if (!wordScroll) return;
  // The centre has fallbacks: the frame's "_word" element, else the root's position, else the
  // default point when there is no root.
  KW::TPoint<float> centre = root ? root->GetPosition() : KW::TPoint<float>();
  if (wordFrame) {
    wordFrame->SetVisible(true);
    wordFrame->SetDrawablesVisible(true);
    // Hidden since it was made, the frame has not placed its elements yet.
    wordFrame->Refresh();
    if (KW::HGENS::ContainerHandle word = KW::HGENS::FindElementContainer(wordFrame, "_word")) {
      centre = word->GetWorldTransform().Position();
    }
  }
  wordScroll->SetCenter(centre);
  wordScroll->SetVisible(true);
}

void CGameHud::DropWord() {
  if (wordScroll) {
    wordScroll->SetVisible(false);
    // The scene finds the drawable by its pointer, so it must be removed before the holder below
    // is reset.
    if (KW::THolder<KW::IScene> scene = CGameField::GetScene())
      scene->RemoveDrawable(KW::IAnimation::DrawableHandle(static_cast<KW::IDrawable*>(wordScroll.Get())));
  }
  wordScroll.Reset();
  if (wordFrame) wordFrame->Clear();
  wordFrame.Reset();
}

void CGameHud::Sync(CGameField& field, float dt) {
  // The three targets are set first, so this step's dt already moves the bars towards the new
  // values.
  progress.SetValue(field.GetProgressValue());
  combo.SetValue(field.GetComboBarValue());
  whirlwind.SetValue(field.GetWhirlwindBarValue());
  UpdateBars(dt);
}

void CGameHud::UpdateBars(float dt) {
  progress.Update(dt);
  combo.Update(dt);
  whirlwind.Update(dt);
}

bool CGameHud::IsSettled() const { return progress.IsAtRest() && combo.IsAtRest() && whirlwind.IsAtRest(); }

void CGameHud::Release(CGameField& field) {
  // DropWord releases the HUD's own holder and takes the scroll out of the scene; the board's
  // holder is separate and is emptied by the next call.
  DropWord();
  field.SetWordScroll({});
  root.Reset();
}
