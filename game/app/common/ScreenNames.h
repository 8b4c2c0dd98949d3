// Screen type names shared by every module that creates, destroys or looks up these screens.
#pragma once

inline constexpr const char* kGameProcessScreen = "game_process_screen";
inline constexpr const char* kMainScreen = "main_screen";
inline constexpr const char* kMainMenuLayout = "main_menu.main_menu";
inline constexpr const char* kSplashScreen = "splash_screen";
inline constexpr const char* kSplashScreen2 = "splash_screen2";
inline constexpr const char* kSplashLayout = "splash.screen_splash";
