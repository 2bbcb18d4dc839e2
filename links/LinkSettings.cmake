# The web addresses the game may hand to the system's browser, as build settings: one
# cache variable each, all empty unless set (-DLIMELIGHT_URL_SITE=https://...). A button
# whose address is empty is not shown. Only plain https:// addresses are taken; anything
# else stops the configuration with the name of the setting.
#
# Included by the native build and by the browser build (web/), which both compile the
# source this writes (LIMELIGHT_LINK_SETTINGS_SOURCE).

# name, then what opens it
set(_limelight_links
  SITE              "The maker's site: the brand logo opens it (on the stores and the second web portal)"
  FRIENDS           "The maker's page for friends: the settings' Friends button opens it"
  STORE_ANDROID     "This game's page in Google Play: Rate us opens it on an Android device"
  STORE_IOS         "This game's page in the App Store: Rate us opens it on an iPhone or iPad"
  STORE_AMAZON      "This game's page in the Amazon Appstore: Rate us opens it on an Amazon device"
  MORE_GAMES_ANDROID "The maker's developer page in Google Play (more games, which no button of this game opens)"
  MORE_GAMES_IOS    "The maker's developer page in the App Store (more games, which no button of this game opens)"
  MORE_GAMES_AMAZON "The maker's developer page in the Amazon Appstore (more games, which no button of this game opens)"
  COMPANY           "The maker's company site (no button of this game opens it)"
  PORTAL            "Home page of the first web portal: the brand logo opens it on that portal"
  PORTAL_MORE_GAMES "More-games page of the first web portal (no button of this game opens it)"
  PORTAL_DOWNLOAD   "Download-more-games page of the first web portal (no button of this game opens it)"
  PORTAL_SOCIAL     "Social page of the first web portal (no button of this game opens it)"
  SITE_GAMES        "Games page of the second web portal (more games, which no button of this game opens)"
  SITE_DOWNLOAD     "Download-more-games page of the second web portal (no button of this game opens it)"
  SITE_SOCIAL       "Social page of the second web portal (no button of this game opens it)")

set(LIMELIGHT_LINK_NAMES "")
list(LENGTH _limelight_links _n)
math(EXPR _last "${_n} - 1")
foreach(_i RANGE 0 ${_last} 2)
  math(EXPR _j "${_i} + 1")
  list(GET _limelight_links ${_i} _name)
  list(GET _limelight_links ${_j} _doc)
  if(NOT _name MATCHES "^[A-Z_]+$")
    message(FATAL_ERROR "links/LinkSettings.cmake: \"${_name}\" is no setting's name (a ; in a description?)")
  endif()
  set(LIMELIGHT_URL_${_name} "" CACHE STRING "${_doc}")
  set(_value "${LIMELIGHT_URL_${_name}}")
  # A host of letters, digits, dots and dashes, an optional port, then a path without
  # spaces, quotes or backslashes.
  if(NOT _value STREQUAL "" AND NOT _value MATCHES "^https://[A-Za-z0-9.-]+(:[0-9]+)?([/?#][^ \t\r\n\"\\\\<>`]*)?$")
    message(FATAL_ERROR "LIMELIGHT_URL_${_name} must be empty or a plain https:// address, not \"${_value}\"")
  endif()
  list(APPEND LIMELIGHT_LINK_NAMES ${_name})
  if(NOT _value STREQUAL "")
    set(LIMELIGHT_LINKS_SET ON)
  endif()
endforeach()
# Whether any address is set (what a default build's tests may take for granted).
if(NOT LIMELIGHT_LINKS_SET)
  set(LIMELIGHT_LINKS_SET OFF)
endif()

set(LIMELIGHT_LINK_SETTINGS_SOURCE ${CMAKE_BINARY_DIR}/generated/LinkSettings.cpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/LinkSettings.cpp.in ${LIMELIGHT_LINK_SETTINGS_SOURCE} @ONLY)
