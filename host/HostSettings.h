#pragma once

// What the build hands the host (host/HostSettings.cmake).
namespace host_settings {

// "android", "amz" or "ios". Decides the visible area, frame rate and portal.
inline constexpr const char* platform = LIMELIGHT_PLATFORM;

// Identifies this game to the screen-view analytics; empty turns tracking off.
inline constexpr const char* analyticsTrackingId = LIMELIGHT_ANALYTICS_ID;

}  // namespace host_settings
