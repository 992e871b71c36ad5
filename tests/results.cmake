# Tests of the class results program (tools/results): the core on result
# files written by the quiz engine in the tests, the exports read back by an
# independent reader (openpyxl), the command line as a process, and the window
# on the offscreen platform.

# The reader: a Python 3 that has openpyxl (Debian's python3-openpyxl lives in
# the system's Python, which need not be the first python3 on the PATH).
find_package(Python3 COMPONENTS Interpreter)
set(UMNIKON_RESULTS_PYTHON "")
foreach(candidate /usr/bin/python3 ${Python3_EXECUTABLE})
  if(NOT UMNIKON_RESULTS_PYTHON AND EXISTS "${candidate}")
    execute_process(COMMAND "${candidate}" -c "import openpyxl"
      RESULT_VARIABLE has_openpyxl OUTPUT_QUIET ERROR_QUIET)
    if(has_openpyxl EQUAL 0)
      set(UMNIKON_RESULTS_PYTHON "${candidate}")
    endif()
  endif()
endforeach()

add_executable(results_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/results/class_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/results/reading_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/results/class_results_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/results/statistics_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/results/export_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/harness.cpp)
target_link_libraries(results_tests PRIVATE umnikon_results_export GTest::gtest GTest::gtest_main)
target_include_directories(results_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/results engine)
target_compile_definitions(results_tests PRIVATE
  UMNIKON_RESULTS_PROGRAM="$<TARGET_FILE:umnikon-results>"
  UMNIKON_PYTHON="${UMNIKON_RESULTS_PYTHON}"
  UMNIKON_READ_WORKBOOK="${CMAKE_CURRENT_SOURCE_DIR}/results/read_workbook.py")
add_dependencies(results_tests umnikon-results)
gtest_discover_tests(results_tests DISCOVERY_TIMEOUT 60)

add_executable(results_window_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/results/class_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/results/results_window_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/widgets/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/harness.cpp)
target_link_libraries(results_window_tests PRIVATE umnikon_results_gui GTest::gtest Qt6::Test)
target_include_directories(results_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/results engine)
gtest_discover_tests(results_window_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Screenshots of the window; built on request, run under xvfb-run (see the
# file's head).
add_executable(results_screenshots EXCLUDE_FROM_ALL
  ${CMAKE_CURRENT_SOURCE_DIR}/results/class_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/results/results_screenshots.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/harness.cpp)
target_link_libraries(results_screenshots PRIVATE umnikon_results_gui Qt6::Test)
target_include_directories(results_screenshots PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/results engine)
