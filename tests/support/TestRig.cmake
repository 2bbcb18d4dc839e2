# The rig every test folder that starts the game shares (tests/support): the test
# platform, the game started at a level, the path finder and the button sweep, built
# once as a library against the game module and the real assets.
if(TARGET Limelight)
  file(GLOB LIMELIGHT_TEST_RIG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  add_library(limelight_test_rig STATIC ${LIMELIGHT_TEST_RIG_SOURCES})
  target_include_directories(limelight_test_rig PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR})
  target_link_libraries(limelight_test_rig PUBLIC Limelight engine GTest::gtest)
  target_compile_definitions(limelight_test_rig PUBLIC LIMELIGHT_ASSETS="${PROJECT_SOURCE_DIR}/assets")
endif()

# A stage's test folder: every .cpp in it is one test program, named `target`, built on
# the rig, its tests found one by one. DEFINITIONS adds compile definitions of its own.
function(limelight_stage_tests target)
  cmake_parse_arguments(ARG "" "" "DEFINITIONS" ${ARGN})
  if(NOT TARGET limelight_test_rig)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE limelight_test_rig GTest::gtest_main)
  if(ARG_DEFINITIONS)
    target_compile_definitions(${target} PRIVATE ${ARG_DEFINITIONS})
  endif()
  # fontconfig keeps its configuration for the life of the process (drawing text loads it).
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")
endfunction()
