// The first screen of the game: the logos of "setting.cfg", then the loading screen.
#pragma once

#include "core/object/THolder.h"
#include "engine/screens/CScreenAbstract.h"
#include "game/app/splash/CSpalshDrawable.h"

class CSplashScreen2 : public KW::HGENS::CScreenAbstract {
public:
  bool Update(float* dt) override;
  void OnInit() override;
  void OnFinish() override;

  CSpalshDrawable* GetLogo() const { return logo.Get(); }

private:
  KW::THolder<CSpalshDrawable> logo;
};
