// The options screen: full screen, custom cursor, music and sound volumes, each applied at once.
#pragma once

#include "engine/gui/CCheckBoxControl.h"
#include "engine/gui/CMenuScreenAbstract.h"
#include "engine/gui/CSliderControl.h"

class CTarnoviaOptionsMenuScreen : public KW::HGENS::CMenuScreenAbstract {
public:
  static KW::THolder<KW::IScreen> Create();

  void OnActivate() override;
  void OnFinish() override;
  void OnInit() override;
  // The base's steps with the menu's "show_menu" and "hide_menu" sounds.
  void Show() override;
  bool IdleUpdate(float* dt) override;
  void Hide() override;

  const KW::THolder<KW::HGENS::CCheckBoxControl>& GetFullscreenBox() const { return fullscreen; }
  const KW::THolder<KW::HGENS::CCheckBoxControl>& GetCursorBox() const { return cursor; }
  const KW::THolder<KW::HGENS::CSliderControl>& GetMusicSlider() const { return music; }
  const KW::THolder<KW::HGENS::CSliderControl>& GetVolumeSlider() const { return volume; }

protected:
  // A menu command whose button plays the hover and click sounds.
  void AddSoundingCommand(const std::string& control, const std::string& command);
  void CreateSettingControls();
  void SubscribeSettingControls();

private:
  // The box follows the window, so Alt+Enter shows in it.
  void SyncFullscreenBox();
  void OnFullscreenChanged(KW::HGENS::ControlHolder control);
  void OnCursorChanged(KW::HGENS::ControlHolder control);
  void OnMusicVolumeChanged(KW::HGENS::ControlHolder control);
  void OnSoundVolumeChanged(KW::HGENS::ControlHolder control);

  KW::THolder<KW::HGENS::CCheckBoxControl> fullscreen;
  KW::THolder<KW::HGENS::CCheckBoxControl> cursor;
  KW::THolder<KW::HGENS::CSliderControl> music;
  KW::THolder<KW::HGENS::CSliderControl> volume;
};
