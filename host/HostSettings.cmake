# What the build hands the host: the platform of the build and the tracking id of the
# screen-view analytics, as cache settings (-DLIMELIGHT_PLATFORM=ios). Nothing is read at
# run time. Included by the native build (host/) and by the browser build (web/), which
# give them to the host's sources with limelight_host_settings(target).
set(LIMELIGHT_PLATFORM "" CACHE STRING "Platform of the build: android, amz or ios (empty: android)")
set(LIMELIGHT_ANALYTICS_ID "LL-0001" CACHE STRING "Tracking id of the screen-view analytics (empty: no tracking)")

function(limelight_host_settings target)
  set(platform "${LIMELIGHT_PLATFORM}")
  if(platform STREQUAL "")
    set(platform android)
  endif()
  target_compile_definitions(${target} PRIVATE LIMELIGHT_PLATFORM="${platform}"
                             LIMELIGHT_ANALYTICS_ID="${LIMELIGHT_ANALYTICS_ID}")
endfunction()
