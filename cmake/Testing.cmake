find_package(GTest REQUIRED CONFIG)
include(GoogleTest)

# tinkerlight_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [PROPERTIES name value ...])
# One test executable per area; every case is registered with CTest, with the
# given CTest properties.
function(tinkerlight_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tinkerlight_test_support
                        GTest::gtest GTest::gmock GTest::gtest_main tinkerlight_warnings)
  # Every test file parses GoogleTest and the game's headers: parsed once per
  # executable and compiled six files at a time, the tests build in three
  # quarters of the time on two cores (docs/performance.md). Six files share
  # one translation unit, so names at file scope (even in an anonymous
  # namespace) must differ between the test files of one executable; a clash
  # is a "redefinition" error naming both files. GCC's subobject-linkage
  # warning is about headers, and the unity file makes every test file look
  # like one.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  # gtest_discover_tests splits a list-valued ENVIRONMENT property into separate
  # properties (only the first variable would arrive), so the tests are started
  # through `cmake -E env`, which GoogleTest uses for discovery and for each case.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TINKERLIGHT_SOURCE_DIR=${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
endfunction()
