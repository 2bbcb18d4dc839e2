#pragma once

// Build-time configuration: the platform of the build and the analytics tracking id.
// Change them here and rebuild; nothing is read at run time. The web addresses the game
// can open are build settings of their own (links/LinkSettings.h), empty unless set.
namespace BuildConfig {

// "android", "amz" or "ios". Decides the visible area, frame rate and portal.
#ifdef LIMELIGHT_PLATFORM
inline constexpr const char* platform = LIMELIGHT_PLATFORM;
#else
inline constexpr const char* platform = "android";
#endif

// Identifies this game to the screen-view analytics; empty turns tracking off.
inline constexpr const char* analyticsTrackingId = "LL-0001";

}  // namespace BuildConfig
