# Whole-program tests: the shipped quiz program with the sample test, started
# as a student starts it, in a real X server (Xvfb) and driven by the keyboard
# (xdotool); strace kills it at chosen system calls and libfaketime speeds up
# its clock. Each run gets a private results folder through a mount namespace
# (see process/shipped_program.h); the program itself gains no option for it.

add_executable(process_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/process/shipped_program.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/process/shipped_program_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/harness.cpp)
target_link_libraries(process_tests PRIVATE umnikon_engine GTest::gtest GTest::gtest_main)
target_include_directories(process_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} engine)
target_compile_definitions(process_tests PRIVATE UMNIKON_SHIPPED_PROGRAM="${qz_land_PROGRAM}")
add_dependencies(process_tests qz_land)
gtest_discover_tests(process_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS process)

# Screenshots of the timed parts of the window; built on request, run under xvfb-run
# (see the file's head).
add_executable(screenshot_tour EXCLUDE_FROM_ALL
  ${CMAKE_CURRENT_SOURCE_DIR}/process/screenshot_tour.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/harness.cpp)
target_link_libraries(screenshot_tour PRIVATE umnikon_widgets)
target_include_directories(screenshot_tour PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} engine)
target_compile_definitions(screenshot_tour PRIVATE UMNIKON_SAMPLE_BUNDLE="${qz_land_BUNDLE}")
add_dependencies(screenshot_tour qz_land)
