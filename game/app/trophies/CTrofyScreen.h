// The trophy cabinet: won trophies and artefacts on two gates, the mechanism that turns when something new is
// presented, the hints of each slot, and the finale behind the opened gates when all seven trophies are won.
#pragma once

#include "core/curves/ICurve.h"
#include "core/object/CRect.h"
#include "engine/gui/CMenuScreenAbstract.h"

#include <string>
#include <unordered_map>
#include <vector>

class CTrofyScreen : public KW::HGENS::CMenuScreenAbstract {
public:
  using AnimationHandle = KW::TSmartIPtr<KW::IAnimation, 7>;
  using ControlHolder = KW::HGENS::ControlHolder;

  static KW::THolder<KW::IScreen> Create();

  // Screen slots of the trophies and artefacts, 1 to 7; the effects are centred on them.
  static const KW::CRect kTrophySlots[7];
  static const KW::CRect kArtefactSlots[7];

  void OnInit() override;
  void OnClose() override;
  void Show() override;
  void Idle() override;
  bool IdleUpdate(float* dt) override;

  void OnNewTrophyShown(AnimationHandle animation);
  void OnMechanismStopped(AnimationHandle animation);
  void OnNewArtefactShown(AnimationHandle animation);
  void OnLittleWheelStopped(AnimationHandle animation);
  void OnGatesOpened(AnimationHandle animation);
  void OnTrophyEnter(ControlHolder button);
  void OnTrophyLeave(ControlHolder button);
  void OnArtefactEnter(ControlHolder button);
  void OnArtefactLeave(ControlHolder button);
  void OnBackClick(ControlHolder button, const KW::TPoint<int>& point, int buttons);
  void OnTrophyFinalClosed(KW::THolder<KW::IScreen> screen);

  // What the visit holds, for tests.
  const std::vector<AnimationHandle>& GetTrophies() const { return trophies; }
  const std::vector<AnimationHandle>& GetArtefacts() const { return artefacts; }
  const std::vector<ControlHolder>& GetTrophyButtons() const { return trophyButtons; }
  const std::vector<ControlHolder>& GetArtefactButtons() const { return artefactButtons; }
  bool PresentsNewestTrophy() const { return presentNewestTrophy; }
  int GetNewArtefact() const { return newArtefact; }
  const KW::THolder<KW::ICurve>& GetCurve() const { return curve; }
  const std::vector<AnimationHandle>& GetFinalePictures() const { return finalePictures; }

private:
  // The first substitution of the root's drawable of that name.
  AnimationHandle Element(const std::string& name);
  void SetupTrophies();
  void SetupArtefacts();
  void SetupWheelsAndStars();
  void SetupLittleWheel();
  void SetupTrophyHints();
  void SetupArtefactHints();
  // A disabled hint button with its hint, whose texts say whether the slot is won.
  ControlHolder SetupHint(const std::string& name, bool won,
                          std::unordered_map<std::string, AnimationHandle>& hints);
  void PlayIdleParts();
  void AttachToGates();
  void RunTrophyMechanism();
  void RunArtefactMechanism();
  void ShowNewArtefact();
  void ShowFinale(bool instant);
  void CreateFinalCrawl();
  void PlayTrophyEffect(const KW::CRect& slot);
  void PlaySeventhTrophyEffects();
  void StartSpiral(const KW::CRect& slot);
  void EnableHintButtons();
  void HideBack();
  static void PlayPart(const AnimationHandle& animation, const std::string& part);
  static void PlayHintPart(std::unordered_map<std::string, AnimationHandle>& hints, const std::string& name,
                           const std::string& part);

  std::vector<AnimationHandle> artefacts; // 7, empty where not awarded
  std::vector<AnimationHandle> trophies;  // one per won trophy, trophy 1 first
  std::vector<AnimationHandle> littleWheel;
  std::vector<AnimationHandle> mechanism; // big wheels left and right, stars left and right
  std::vector<AnimationHandle> finalePictures;
  bool presentNewestTrophy = false;
  AnimationHandle gates;
  int newArtefact = 0;
  std::unordered_map<std::string, AnimationHandle> trophyHints;
  std::unordered_map<std::string, AnimationHandle> artefactHints;
  std::vector<ControlHolder> artefactButtons;
  std::vector<ControlHolder> trophyButtons;
  ControlHolder backButton;
  AnimationHandle filter;
  AnimationHandle glare;
  KW::THolder<KW::ICurve> curve;
  float glareTimer = 5000.f;
};
