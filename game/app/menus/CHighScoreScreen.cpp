// Filling the high-score rows from the player store and marking the newest entry once.
#include "game/app/menus/CHighScoreScreen.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/gui/MenuSounds.h"
#include "engine/gui/ScreenTitle.h"
#include "engine/sound/CGameSound.h"
#include "game/app/players/CPlayerManager.h"

using namespace KW::HGENS;
using KW::THolder;

// Fills the layout's numbered rows from the player store's high-score list in the order the list
// holds them. OnInit finds the rows, writes names and scores, and compares each written entry with
// the name and score left in the game properties; a match gets the bar from ShowBarOn. The
// properties are then reset, so the mark belongs to one visit only. OnClose clears the bar.
THolder<KW::IScreen> CHighScoreScreen::Create() { return THolder<KW::IScreen>(new CHighScoreScreen); }

void CHighScoreScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  const int leave = KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE;
  AddCommand("ok", "back", false, leave);
  if (THolder<CButtonControl> ok = ItemButton("ok")) AddMenuSounds(*ok, true, true);
  AddKey(KW::GAMEKEY_ESCAPE, "back", false, leave);
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  const std::wstring newName = properties->GetString("NewHighScoreName");
  const int newScore = properties->GetInt("NewHighScore");
  if (AnimationHandle panel = FirstChildElement(GetRoot())) {
    // The layout decides how many rows there are: the search ends at the first number lacking its
    // name or its score, so a gap at 4 leaves three rows.
    for (int n = 1;; ++n) {
      TextSpriteHandle name = FindTextElement(panel, "_text_" + std::to_string(n));
      TextSpriteHandle score = FindTextElement(panel, "_num_" + std::to_string(n));
      if (!name || !score) break;
      rows.push_back(Row{name, score});
    }
    int row = 0;
    // Entries beyond the last row are left out, and rows beyond the last entry keep the layout's
    // text. The test on bar lets just one row be marked when two entries have the same name and
    // score.
    for (const CHighScoreEntry& entry : CPlayerManager::Instance().highScores) {
      if (row >= static_cast<int>(rows.size())) break;
      rows[static_cast<std::size_t>(row)].name->SetText(entry.name);
      rows[static_cast<std::size_t>(row)].score->SetNumber(entry.score);
      // No name means no new entry: the variables were reset by an earlier visit.
      if (!bar && !newName.empty() && entry.name == newName && entry.score == newScore) ShowBarOn(panel, row);
      ++row;
    }
  }
  SetScreenTitle(*this, "title_score_screen");
  // The main menu opens this screen while a new score and name are set, so without this reset it
  // would send the player straight back here.
  properties->SetInt("NewHighScore", 0);
  (*properties)["NewHighScoreName"] = L"";
}

void CHighScoreScreen::ShowBarOn(const AnimationHandle& panel, int row) {
  AnimationHandle root = GetRoot();
  THolder<KW::IScene> scene = GetScene();
  if (!root || !scene) return;
  // Element positions are those of the layout's first frame only after an update.
  root->Play("_show", 0, false);
  root->Update(0.f);
  bar = scene->CreateAnimation("screen_high.poloska");
  if (!bar) return;
  // Rows count from 0 but the element names from 1, so row 0 looks for _num_1.
  ContainerHandle score = FindElementContainer(panel, "_num_" + std::to_string(row + 1));
  bar->SetLayer(15702);
  // The bar sits 8 units above the score element's world position, which is why the root had to be
  // updated first. Without that element the bar goes to height 0 and gets no parent.
  bar->SetPosition(400.f, score ? score->GetWorldTransform().y - 8.f : 0.f);
  if (score) bar->SetParent(score, false);
  bar->Play("all", 0, false);
}

void CHighScoreScreen::Show() {
  CMenuScreenAbstract::Show();
  CGameSound::GetInstance()->Play("show_menu", 1, 0, 0);
}

void CHighScoreScreen::Hide() {
  CMenuScreenAbstract::Hide();
  CGameSound::GetInstance()->Play("hide_menu", 1, 0, 0);
}

void CHighScoreScreen::OnClose() {
  CMenuScreenAbstract::OnClose();
  if (bar) bar->Clear();
  bar.Reset();
}
