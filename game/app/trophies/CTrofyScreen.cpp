// The trophy cabinet.
#include "game/app/trophies/CTrofyScreen.h"

#include "core/animation/ISubstitutedContainer.h"
#include "core/curves/CCurve.h"
#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/gui/CRadioGroupControl.h"
#include "engine/gui/MenuSounds.h"
#include "engine/resources/CResource.h"
#include "engine/screens/CGameManager.h"
#include "engine/sound/CGameSound.h"
#include "engine/sound/CMusic.h"
#include "game/app/hud/CStarText.h"
#include "game/app/players/CPlayerManager.h"
#include "game/app/trophies/DoSpiralStrategy.h"
#include "platform/hgeHandle.h"

#include <algorithm>

using namespace KW::HGENS;
using KW::CRect;
using KW::THolder;

// Fills the cabinet from the current profile and presents a new trophy or artefact through a chain
// of finish callbacks. OnInit creates the pieces and hides the new ones, Show mounts a full set of
// seven trophies on the gates, and Idle starts the chain: new trophy, big wheels, new artefact,
// little wheel. It ends by enabling the hint buttons or in the finale, where the gates open and
// any click leaves. presentNewestTrophy and newArtefact choose the way at each link, and OnClose
// resets the properties they were read from.
const CRect CTrofyScreen::kTrophySlots[7] = {{164, 236, 239, 290}, {544, 233, 617, 290}, {166, 342, 241, 394},
                                             {541, 337, 614, 394}, {209, 441, 283, 495}, {498, 437, 570, 490},
                                             {298, 337, 482, 420}};
// Left, top, right and bottom on the screen, at artefact number minus 1. ShowNewArtefact takes the
// centre and width of its spiral from here.
const CRect CTrofyScreen::kArtefactSlots[7] = {{141, 13, 195, 72}, {216, 13, 273, 72}, {299, 13, 349, 72},
                                               {375, 13, 430, 72}, {452, 13, 508, 72}, {533, 13, 587, 72},
                                               {609, 13, 667, 72}};

namespace {

using ContainerHandle = KW::TSmartIPtr<KW::ISubstitutedContainer, KW::IID_ISubstitutedContainer>;

constexpr int kTrophyCount = 7;
constexpr int kArtefactCount = 7;
constexpr float kGlareReplayMs = 5000.f;
constexpr int kSparkCount = 40;
// With forty sparks the last gets 39 * 50 = 1950 ms, just inside the 2000 ms of the spiral.
constexpr float kSparkIntervalMs = 50.f;
constexpr float kSpiralMs = 2000.f;
constexpr int kCrawlLayer = 30000;
const char* const kWorkingMechanism = "working_mechanism";
const char* const kOpeningDoor = "openning_door";
const char* const kTakeTrophy = "take_trophy";
const char* const kWinMusic = "game_win";

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

void PlaySound(const char* name, int count) { CGameSound::GetInstance()->Play(name, count, 0, 0); }

std::wstring Text(const std::string& key) {
  const wchar_t* text = CResource::GetInstance()->GetText(key);
  // A wide string cannot be built from a null pointer, so a key without text becomes an empty
  // string.
  return text ? text : L"";
}

KW::TPoint<float> ScreenCentre() {
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  return {properties->width * 0.5f, properties->height * 0.5f};
}

// Shows a played part's last frame at once.
void PlayToEnd(const CTrofyScreen::AnimationHandle& animation, const std::string& part, float extra) {
  if (!animation) return;
  animation->Play(part, 1, false);
  animation->Update(animation->GetEnd() + extra);
}

// The first substitution of a drawable that holds whole animations.
CTrofyScreen::AnimationHandle FirstSubstitution(const KW::IAnimation::DrawableHandle& drawable) {
  // A drawable without the container interface leaves this handle empty, and the caller then gets
  // an empty animation handle.
  ContainerHandle container(drawable.Get());
  return container ? container->GetSubstitution(0) : CTrofyScreen::AnimationHandle();
}

// A gate half: its first drawable carries what stands on the gate.
KW::IAnimation::ParentHandle GateMount(const CTrofyScreen::AnimationHandle& gate) {
  // Without a mount the result is empty, and Attach then leaves the piece where it is.
  if (!gate || gate->GetDrawableCount() < 1) return {};
  return KW::IAnimation::ParentHandle(gate->GetDrawable(0).Get());
}

// A piece keeps its place on screen as it moves onto a gate: a newest trophy that has not been shown yet is
// brought to its place first.
void Attach(const CTrofyScreen::AnimationHandle& animation, const KW::IAnimation::ParentHandle& mount) {
  // Elements the layout lacks and gates without a mount end here, so AttachToGates can pass its
  // handles on unchecked.
  if (!animation || !mount) return;
  animation->Refresh();
  animation->SetParent(mount, false);
}

KW::TPoint<float> SlotCentre(const CRect& slot) {
  // The halves are whole numbers: the first trophy slot gives (164 + 239) / 2 = 201 and (236 +
  // 290) / 2 = 263.
  return {static_cast<float>((slot.left + slot.right) / 2), static_cast<float>((slot.top + slot.bottom) / 2)};
}

} // namespace

THolder<KW::IScreen> CTrofyScreen::Create() { return THolder<KW::IScreen>(new CTrofyScreen); }

// Finds the named drawable in the root and returns the animation substituted into it. The handle
// is empty when either is missing, which PlayPart and Attach accept.
CTrofyScreen::AnimationHandle CTrofyScreen::Element(const std::string& elementName) {
  AnimationHandle root = GetRoot();
  return root ? FirstSubstitution(root->FindDrawable(elementName)) : AnimationHandle();
}

void CTrofyScreen::PlayPart(const AnimationHandle& animation, const std::string& part) {
  if (animation) animation->Play(part, 0, false);
}

void CTrofyScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  THolder<KW::IScene> scene = GetScene();
  if (!scene) return;
  filter = scene->CreateAnimation("trofy.filter_back");
  if (filter) {
    filter->SetPosition(400.f, 300.f);
    PlayToEnd(filter, "_idle", 0.f);
  }
  // Trophies come before their hints: SetupTrophyHints compares each number with the size of the
  // trophies list to choose the "won" or "not won" text.
  SetupTrophies();
  SetupArtefacts();
  SetupWheelsAndStars();
  SetupLittleWheel();
  SetupTrophyHints();
  SetupArtefactHints();
  AddCommand("back", "ok", false, KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE);
  backButton = ItemButton("back");
  if (backButton) {
    backButton->clickEvent += KW::CreateDelegate(&PlayClickSound);
    backButton->clickEvent += KW::CreateDelegate(this, &CTrofyScreen::OnBackClick);
    backButton->mouseOverEvent += KW::CreateDelegate(&PlayHoverSound);
  }
  curve = KW::CreateCurve();
}

void CTrofyScreen::SetupTrophies() {
  // OnClose sets this property back to 0, so a trophy is presented on one visit only.
  presentNewestTrophy = KW::GetGameProperties()->GetInt("ShowLastTrofy") != 0;
  // A damaged record cannot ask for more trophies than the cabinet holds.
  const int won = std::min(CPlayerManager::Instance().GetCurrentProfile().counters[PROFILE_STAGES], kTrophyCount);
  if (won < 1) {
    // With no trophy there is nothing to present, and Idle goes on to the artefact or the hints.
    presentNewestTrophy = false;
    return;
  }
  THolder<KW::IScene> scene = GetScene();
  for (int k = 1; k <= won; ++k) {
    AnimationHandle trophy = scene->CreateAnimation(Numbered("trofy.trofy_", k));
    if (!trophy) continue;
    trophy->SetPosition(ScreenCentre());
    // With three trophies won and the flag set, 1 and 2 stand at their last frame while 3 stays
    // hidden until Idle plays it.
    if (k < won || !presentNewestTrophy) {
      PlayToEnd(trophy, "all", 1.f);
    } else {
      trophy->SetDrawablesVisible(false);
      trophy->SetVisible(false);
    }
    trophies.push_back(trophy);
  }
}

void CTrofyScreen::SetupArtefacts() {
  // The number of the artefact to present, from 1 to 7; anything below 1 means there is none.
  newArtefact = KW::GetGameProperties()->GetInt("ArtefactCanBeGetted");
  const CPlayerProfile& profile = CPlayerManager::Instance().GetCurrentProfile();
  THolder<KW::IScene> scene = GetScene();
  for (int a = 1; a <= kArtefactCount; ++a) {
    AnimationHandle artefact;
    if (profile.artefacts[a - 1]) {
      artefact = scene->CreateAnimation(Numbered("trofy.artefakt_", a));
      if (artefact) {
        artefact->SetPosition(ScreenCentre());
        // The new artefact stays hidden until ShowNewArtefact plays its entrance; the others go
        // straight to their last frame.
        if (a == newArtefact)
          artefact->SetDrawablesVisible(false);
        else
          PlayToEnd(artefact, "all", 0.f);
      }
    }
    // An artefact not won still takes a place as an empty handle, so that index n - 1 is artefact
    // n.
    artefacts.push_back(artefact);
  }
}

void CTrofyScreen::SetupWheelsAndStars() {
  // The order matters: left and right alternate because AttachToGates picks the gate by even or
  // odd index, and the first entry carries the finish callback for the whole group.
  for (const char* part : {"_big_wheel_l", "_big_wheel_r", "_star_l", "_star_r"}) mechanism.push_back(Element(part));
}

void CTrofyScreen::SetupLittleWheel() {
  littleWheel.push_back(Element("_litle_wheel"));
  PlayPart(littleWheel.front(), "_idle");
}

// Shared by trophies and artefacts: the button's name is also the key of its hint in the map and
// the stem of its text keys, so the enter and leave handlers need only the name.
CTrofyScreen::ControlHolder CTrofyScreen::SetupHint(const std::string& buttonName, bool won,
                                                    std::unordered_map<std::string, AnimationHandle>& hints) {
  ControlHolder button(CreateButton(buttonName).Get());
  AnimationHandle hint = GetScene()->CreateAnimation("trofy.hint_trofy");
  if (hint) {
    if (AnimationHandle root = GetRoot()) hint->SetPosition(root->GetPosition());
    // Starting from the end of "_hide" keeps the hint out of sight until the mouse enters its
    // button.
    PlayToEnd(hint, "_hide", 0.f);
    hint->SetChildText("_trofy_name", Text(buttonName));
    // For the button "trofy3" the title is the text "trofy3" and the body is "on_trofy3" when won,
    // "off_trofy3" when not.
    hint->SetChildText("_text", Text((won ? "on_" : "off_") + buttonName));
    hints[buttonName] = hint;
  }
  // Stays disabled until EnableHintButtons, which the presentation calls when it is over.
  if (button) button->SetEnabled(false);
  return button;
}

void CTrofyScreen::SetupTrophyHints() {
  for (int k = 1; k <= kTrophyCount; ++k) {
    // Trophies are won in order, so a number is enough here; artefacts can be won in any order and
    // need their own flags.
    const bool won = k <= static_cast<int>(trophies.size());
    ControlHolder button = SetupHint(Numbered("trofy", k), won, trophyHints);
    if (!button) continue;
    button->mouseOverEvent += KW::CreateDelegate(this, &CTrofyScreen::OnTrophyEnter);
    button->mouseLeaveEvent += KW::CreateDelegate(this, &CTrofyScreen::OnTrophyLeave);
    trophyButtons.push_back(button);
  }
}

void CTrofyScreen::SetupArtefactHints() {
  const CPlayerProfile& profile = CPlayerManager::Instance().GetCurrentProfile();
  for (int k = 1; k <= kArtefactCount; ++k) {
    ControlHolder button = SetupHint(Numbered("artefact", k), profile.artefacts[k - 1], artefactHints);
    if (!button) continue;
    button->mouseOverEvent += KW::CreateDelegate(this, &CTrofyScreen::OnArtefactEnter);
    // OnArtefactEnter plays no sound itself, unlike OnTrophyEnter, so the hover sound is connected
    // separately.
    button->mouseOverEvent += KW::CreateDelegate(&PlayHoverSound);
    button->mouseLeaveEvent += KW::CreateDelegate(this, &CTrofyScreen::OnArtefactLeave);
    artefactButtons.push_back(button);
  }
}

void CTrofyScreen::Show() {
  CScreenAbstract::Show();
  if (static_cast<int>(trophies.size()) == kTrophyCount) {
    AttachToGates();
    // A full cabinet seen before opens at once in its finale. With the seventh trophy still to be
    // presented, the idle parts play and the finale waits for the end of the chain.
    if (!presentNewestTrophy) {
      ShowFinale(true);
      return;
    }
  }
  PlayIdleParts();
}

void CTrofyScreen::PlayIdleParts() {
  for (const char* part : {"_background", "_show_gates", "_litle_wheel", "_big_wheel_r", "_big_wheel_l", "_star_r",
                           "_star_l"})
    PlayPart(Element(part), "_idle");
}

// Needs all seven trophies, because it indexes the list up to 6 without a check; Show calls it
// only then.
void CTrofyScreen::AttachToGates() {
  gates = Element("_show_gates");
  if (!gates || gates->GetDrawableCount() < 2) return;
  const KW::IAnimation::ParentHandle left = GateMount(FirstSubstitution(gates->GetDrawable(0)));
  const KW::IAnimation::ParentHandle right = GateMount(FirstSubstitution(gates->GetDrawable(1)));
  for (int k = 1; k <= 6; ++k) {
    // Odd numbers go left and even ones right, as the slots lie: slot 1 starts at x 164 and slot 2
    // at x 544.
    const KW::IAnimation::ParentHandle& gate = k % 2 ? left : right;
    Attach(trophies[static_cast<std::size_t>(k - 1)], gate);
    Attach(Element(Numbered("_item_trofy", k)), gate);
    Attach(Element(Numbered("_item", k)), gate);
  }
  // The crown's halves leave its drawables, which carry its entrance: a crown still to come is set at its
  // final frame for the move, then hidden again until its turn.
  const AnimationHandle& seventh = trophies[6];
  if (presentNewestTrophy) PlayToEnd(seventh, "all", 1.f);
  seventh->Refresh();
  Attach(FirstSubstitution(seventh->FindDrawable("trofy_7_l")), left);
  Attach(FirstSubstitution(seventh->FindDrawable("trofy_7_r")), right);
  if (presentNewestTrophy) {
    seventh->SetDrawablesVisible(false);
    seventh->SetVisible(false);
  }
  SetControlsEnabled(trophyButtons, false);
  for (std::size_t i = 0; i < mechanism.size(); ++i) Attach(mechanism[i], i % 2 ? right : left);
}

void CTrofyScreen::Idle() {
  CScreenAbstract::Idle();
  if (presentNewestTrophy && !trophies.empty()) {
    const AnimationHandle& newest = trophies.back();
    // Undoes both kinds of hiding from SetupTrophies, or from AttachToGates for the seventh; the
    // entrance would not be seen otherwise.
    newest->SetVisible(true);
    newest->SetDrawablesVisible(true);
    newest->Play("all", 1, false);
    newest->GetOnFinish() += KW::CreateDelegate(this, &CTrofyScreen::OnNewTrophyShown);
    PlaySound(kTakeTrophy, 1);
    if (static_cast<int>(trophies.size()) == kTrophyCount)
      PlaySeventhTrophyEffects();
    else
      PlayTrophyEffect(kTrophySlots[trophies.size() - 1]);
  } else if (newArtefact < 1) {
    // With all seven trophies and nothing new, Show has already started the finale, so the hint
    // buttons stay off.
    if (static_cast<int>(trophies.size()) != kTrophyCount) EnableHintButtons();
  } else {
    ShowNewArtefact();
  }
}

void CTrofyScreen::EnableHintButtons() {
  SetControlsEnabled(trophyButtons, true);
  SetControlsEnabled(artefactButtons, true);
}

void CTrofyScreen::HideBack() {
  // This does more than hide a picture: IdleUpdate takes an invisible "back" button as the sign
  // that any click leaves the screen.
  if (backButton) backButton->SetVisible(false);
}

void CTrofyScreen::OnNewTrophyShown(AnimationHandle) { RunTrophyMechanism(); }

void CTrofyScreen::RunTrophyMechanism() {
  for (const AnimationHandle& part : mechanism)
    if (part) part->Play("_rotate", 1, false);
  // The parts turn together, so one of them reports the end; a callback on each would run the next
  // link four times.
  if (!mechanism.empty() && mechanism.front())
    mechanism.front()->GetOnFinish() += KW::CreateDelegate(this, &CTrofyScreen::OnMechanismStopped);
  // The count of -1 keeps the sound going until OnMechanismStopped stops it by name.
  PlaySound(kWorkingMechanism, -1);
}

void CTrofyScreen::OnMechanismStopped(AnimationHandle) {
  CGameSound::GetInstance()->StopByName(kWorkingMechanism);
  // The artefact goes first even when the cabinet is full; OnLittleWheelStopped then leads on to
  // the finale.
  if (newArtefact > 0) {
    ShowNewArtefact();
  } else if (static_cast<int>(trophies.size()) == kTrophyCount) {
    ShowFinale(false);
    SetReShow(false);
    HideBack();
  } else {
    EnableHintButtons();
  }
}

void CTrofyScreen::ShowNewArtefact() {
  const int n = newArtefact;
  // The number comes from a property, so it is checked before it indexes the artefacts and their
  // slots.
  if (n < 1 || n > kArtefactCount) return;
  const AnimationHandle& artefact = artefacts[static_cast<std::size_t>(n - 1)];
  // The handle is filled only for an artefact flagged in the profile, so the flag must be set
  // before this screen opens.
  if (!artefact) return;
  artefact->SetDrawablesVisible(true);
  artefact->Play("all", 1, false);
  artefact->GetOnFinish() += KW::CreateDelegate(this, &CTrofyScreen::OnNewArtefactShown);
  PlaySound(kTakeTrophy, 1);
  StartSpiral(kArtefactSlots[n - 1]);
}

void CTrofyScreen::OnNewArtefactShown(AnimationHandle) { RunArtefactMechanism(); }

void CTrofyScreen::RunArtefactMechanism() {
  PlaySound(kWorkingMechanism, -1);
  // One branch makes a new handle, so the whole expression is a temporary copy; the reference
  // keeps it alive to the end of the method.
  const AnimationHandle& wheel = littleWheel.empty() ? AnimationHandle() : littleWheel.front();
  if (!wheel) return;
  wheel->Play("_rotate", 1, false);
  wheel->GetOnFinish() += KW::CreateDelegate(this, &CTrofyScreen::OnLittleWheelStopped);
}

void CTrofyScreen::OnLittleWheelStopped(AnimationHandle) {
  // Both came in one visit: the seventh trophy was presented first and the artefact after it. The
  // final page now comes between them and the finale.
  if (static_cast<int>(trophies.size()) == kTrophyCount && presentNewestTrophy) {
    THolder<CGameManager> manager = CGameManager::GetInstance();
    manager->CreateAndActivateScreen("trophy_final_screen", "trofy.final_screen", GetScene(), "");
    THolder<KW::IScreen> top = manager->GetTopScreen();
    // If the page did not come up, the top screen may still be this one, and the cabinet must not
    // wait for its own finish event.
    if (top && top.Get() != this)
      top->GetFinishEvent() += KW::CreateDelegate(this, &CTrofyScreen::OnTrophyFinalClosed);
    SetReShow(false);
    HideBack();
  } else {
    EnableHintButtons();
  }
  CGameSound::GetInstance()->StopByName(kWorkingMechanism);
}

void CTrofyScreen::OnTrophyFinalClosed(THolder<KW::IScreen>) { ShowFinale(false); }

void CTrofyScreen::CreateFinalCrawl() {
  THolder<KW::IScene> scene = GetScene();
  AnimationHandle page = scene->CreateAnimation("trofy.final_screen");
  if (!page) return;
  page->SetPosition(256.f, 256.f);
  page->Update(0.01f);
  page->SetChildText("final_name_2", CPlayerManager::Instance().currentPlayer);
  scene->AddDrawable(CStarText::Create(page, kCrawlLayer));
  // The page itself is hidden; what the scene shows at layer 30000 is the CStarText made from it.
  page->SetDrawablesVisible(false);
}

// The instant form is for a cabinet completed on an earlier visit: gates and filter jump to their
// ends, with no door sound, no turning wheels and no OnGatesOpened. The other form lets them play
// and ends the sound and the wheels in that callback.
void CTrofyScreen::ShowFinale(bool instant) {
  CreateFinalCrawl();
  CMusic::GetInstance()->Play(kWinMusic, true);
  if (gates) gates->Play("_open", 1, false);
  if (filter) filter->Play("_hide", 0, false);
  if (instant) {
    if (gates) gates->Update(gates->GetEnd() + 1.f);
    if (filter) filter->Update(filter->GetEnd());
  } else {
    if (gates) gates->GetOnFinish() += KW::CreateDelegate(this, &CTrofyScreen::OnGatesOpened);
    PlaySound(kOpeningDoor, -1);
    for (const AnimationHandle& part : mechanism) PlayPart(part, "_rotate");
    // RunTrophyMechanism may have left this callback on the first wheel. If it stayed, the end of
    // the new turn would call it and start the artefact or the finale a second time.
    if (!mechanism.empty() && mechanism.front())
      KW::RemoveDelegate(mechanism.front()->GetOnFinish(),
                         KW::CreateDelegate(this, &CTrofyScreen::OnMechanismStopped));
  }
  THolder<KW::IScene> scene = GetScene();
  for (const char* name : {"trofy.gold", "trofy.sun", "trofy.glare"}) {
    AnimationHandle picture = scene->CreateAnimation(name);
    if (!picture) continue;
    picture->Play("all", 0, false);
    picture->SetPosition(ScreenCentre());
    if (instant) picture->Update(picture->GetEnd());
    finalePictures.push_back(picture);
    // Each pass overwrites this, so the last picture created is kept, "trofy.glare" when it
    // exists; IdleUpdate replays it.
    glare = picture;
  }
  PlayPart(Element("_background"), "_show");
  if (AnimationHandle root = GetRoot()) {
    // Covers names such as "_trofy_1" and "_item1". A name the layout lacks is skipped by the test
    // on the drawable, so the range may be wider than the set of pieces.
    for (int i = 1; i <= 8; ++i)
      for (const char* prefix : {"_trofy_", "_item"})
        if (auto drawable = root->FindDrawable(Numbered(prefix, i))) drawable->SetVisible(false);
  }
  HideBack();
}

void CTrofyScreen::OnGatesOpened(AnimationHandle) {
  CGameSound::GetInstance()->StopByName(kOpeningDoor);
  // These wheels were started again by ShowFinale and have no callback of their own there, so the
  // gates' end also ends their loop.
  for (const AnimationHandle& part : mechanism)
    if (part) part->FinishLoop();
}

bool CTrofyScreen::IdleUpdate(float* dt) {
  glareTimer -= *dt;
  if (glareTimer < 0.f) {
    // The timer restarts whether or not the glare could be replayed: one still playing when the
    // time runs out waits another 5000 ms.
    glareTimer = kGlareReplayMs;
    if (glare && glare->IsFinished()) glare->Play("all", 1, false);
  }
  // In the finale the "back" button is gone: any click leaves.
  if (KW::GetKeyset()->TakeFlag(KW::GAMEKEY_SELECT) && backButton && !backButton->IsVisible()) {
    PlayClickSound(backButton, {}, 0);
    Hide();
    // The screen is already hiding, so the spiral and the menu's own update are left out of this
    // frame.
    return true;
  }
  // The curve is advanced only here, so a spiral moves only while the screen is in its idle
  // updates.
  if (curve) curve->Update(*dt);
  return CMenuScreenAbstract::IdleUpdate(dt);
}

void CTrofyScreen::OnBackClick(ControlHolder, const KW::TPoint<int>&, int) { Hide(); }

void CTrofyScreen::PlayHintPart(std::unordered_map<std::string, AnimationHandle>& hints, const std::string& name,
                                const std::string& part) {
  const auto it = hints.find(name);
  // A button without a hint animation is passed over, so the handlers need not test for one.
  if (it != hints.end() && it->second) it->second->Play(part, 1, false);
}

void CTrofyScreen::OnTrophyEnter(ControlHolder button) {
  const std::string& buttonName = button->GetName();
  // The digit at index 5 of "trofy3" gives the element "_item3". This holds for one-digit numbers
  // only, and a name shorter than five characters would make substr throw.
  PlayPart(Element("_item" + buttonName.substr(5, 1)), "_over");
  if (trophyHints.count(buttonName)) {
    PlayHintPart(trophyHints, buttonName, "_show");
    PlayHoverSound(button);
  }
  hgeHandle hge;
  if (hge) hge->System_Log("Enter %s", buttonName.c_str());
}

void CTrofyScreen::OnTrophyLeave(ControlHolder button) {
  const std::string& buttonName = button->GetName();
  PlayPart(Element("_item" + buttonName.substr(5, 1)), "_leave");
  PlayHintPart(trophyHints, buttonName, "_hide");
  hgeHandle hge;
  if (hge) hge->System_Log("Leave %s", buttonName.c_str());
}

void CTrofyScreen::OnArtefactEnter(ControlHolder button) {
  PlayHintPart(artefactHints, button->GetName(), "_show");
  hgeHandle hge;
  if (hge) hge->System_Log("Enter %s", button->GetName().c_str());
}

void CTrofyScreen::OnArtefactLeave(ControlHolder button) {
  PlayHintPart(artefactHints, button->GetName(), "_hide");
  hgeHandle hge;
  if (hge) hge->System_Log("Leave %s", button->GetName().c_str());
}

void CTrofyScreen::PlayTrophyEffect(const CRect& slot) {
  GetScene()->CreateAnimation("trofy.efect_2", SlotCentre(slot), "all", 1, 0.f);
}

void CTrofyScreen::PlaySeventhTrophyEffects() {
  const CRect slot = kTrophySlots[6];
  const int middle = (slot.left + slot.right) / 2;
  StartSpiral(slot);
  // Three bursts cover the wide slot: with x from 298 to 482 the middle is 390, so they stand at x
  // 390, 344 and 436, all at y 378.
  PlayTrophyEffect(slot);
  PlayTrophyEffect(CRect{slot.left, slot.top, middle, slot.bottom});
  PlayTrophyEffect(CRect{middle, slot.top, slot.right, slot.bottom});
}

void CTrofyScreen::StartSpiral(const CRect& slot) {
  if (!curve) return;
  const KW::TPoint<float> centre = SlotCentre(slot);
  curve->ResetTime();
  // One curve serves both the seventh trophy and a new artefact, which can follow each other in
  // one visit, so the time and the earlier sparks are cleared before it is used again.
  curve->RemoveAnimations(false);
  // The first argument is the slot's width, so the spiral is fitted to the piece: 482 - 298 = 184
  // for the seventh trophy, 195 - 141 = 54 for the first artefact.
  curve->SetPositionStrategy(KW::ICurve::PointStrategy(
      new DoSpiralStrategy(static_cast<float>(slot.right - slot.left), 4.f, centre.x, centre.y, kSpiralMs)));
  curve->SetDuration(kSpiralMs);
  curve->SetRunning(true);
  THolder<KW::IScene> scene = GetScene();
  for (int i = 0; i < kSparkCount; ++i)
    curve->AddAnimation(scene->CreateAnimation("effect.effect_4", 0.f, 0.f, "all", 1, i * kSparkIntervalMs));
}

void CTrofyScreen::OnClose() {
  CMusic::GetInstance()->Stop(kWinMusic, true);
  // Looping sounds are normally stopped by callbacks in the chain; leaving before those callbacks
  // run would otherwise let them play on.
  CGameSound::GetInstance()->StopAll();
  CMenuScreenAbstract::OnClose();
  for (const AnimationHandle& trophy : trophies)
    if (trophy) trophy->Clear();
  trophies.clear();
  for (auto& [buttonName, hint] : trophyHints)
    if (hint) hint->Clear();
  trophyHints.clear();
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  // Both requests count as served once the screen closes; left set, they would present the same
  // pieces again on the next visit.
  properties->SetInt("ShowLastTrofy", 0);
  properties->SetInt("ArtefactCanBeGetted", 0);
}
