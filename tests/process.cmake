# Whole-program tests: the quiz program with the embedded sample test runs in
# child processes (see process/program_process.h), so that restart-guard
# states can be checked across kills and restarts. Each run gets a fresh
# temporary results folder through the engine's constructor, as the engine
# tests do; the program itself gains no option for it.

add_executable(process_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/process/program_process.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/process/restart_guard_process_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/harness.cpp)
target_link_libraries(process_tests PRIVATE umnikon_widgets GTest::gtest GTest::gtest_main)
target_include_directories(process_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} engine)
target_compile_definitions(process_tests PRIVATE UMNIKON_SAMPLE_BUNDLE="${qz_land_BUNDLE}")
add_dependencies(process_tests qz_land)
gtest_discover_tests(process_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS process)

# Screenshots of the timed parts of the window; built on request, run under xvfb-run
# (see the file's head).
add_executable(screenshot_tour EXCLUDE_FROM_ALL
  ${CMAKE_CURRENT_SOURCE_DIR}/process/screenshot_tour.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/harness.cpp)
target_link_libraries(screenshot_tour PRIVATE umnikon_widgets)
target_include_directories(screenshot_tour PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} engine)
target_compile_definitions(screenshot_tour PRIVATE UMNIKON_SAMPLE_BUNDLE="${qz_land_BUNDLE}")
add_dependencies(screenshot_tour qz_land)
