# Tests of the Windows build (the cross build from Debian runs them under Wine).

# The second process of the tests that need another program holding a file; it lands beside
# engine_tests, which starts it from there.
add_executable(second_process ${CMAKE_CURRENT_LIST_DIR}/second_process.cpp)
target_link_libraries(second_process PRIVATE umnikon_engine shell32)
add_dependencies(engine_tests second_process)
# The engine tests find the drive T: that wine-run.sh maps to a folder of the build tree.
if(CMAKE_CROSSCOMPILING)
  set_tests_properties(engine_tests PROPERTIES ENVIRONMENT "UMNIKON_TEST_DRIVE=T:")
endif()

# The Windows tools held to the Linux ones of UMNIKON_LINUX_BUILD, and a packed test started on a
# drive of its own (tests/windows/windows_tools.cmake).
if(CMAKE_CROSSCOMPILING)
  set(UMNIKON_LINUX_BUILD "${PROJECT_SOURCE_DIR}/build/asan" CACHE PATH
    "A Linux build tree whose tools the Windows tools are held to")
  set(script ${CMAKE_CURRENT_LIST_DIR}/windows_tools.cmake)
  set(common -DWINE_RUN=${CMAKE_CROSSCOMPILING_EMULATOR} -DLINUX_BUILD=${UMNIKON_LINUX_BUILD}
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${PROJECT_BINARY_DIR})
  add_test(NAME windows.settings_file_as_on_linux
    COMMAND ${CMAKE_COMMAND} -DMODE=settings ${common} -DTOOL=$<TARGET_FILE:umnikon-settings>
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/windows/settings -P ${script})
  add_test(NAME windows.pack_as_on_linux
    COMMAND ${CMAKE_COMMAND} -DMODE=pack ${common} -DTOOL=$<TARGET_FILE:umnikon-pack>
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/windows/pack -P ${script})
  add_test(NAME windows.packed_program_on_drive_t
    COMMAND ${CMAKE_COMMAND} -DMODE=program ${common} -DPROGRAM=${qz_land_console_PROGRAM}
      -DSETTINGS_TOOL=$<TARGET_FILE:umnikon-settings> -DDRIVE_T=${UMNIKON_WINE_DRIVE_T}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/windows/program -P ${script})
  # A signed runner packed, the packed program signed, and both started (signed_program.cmake).
  add_test(NAME windows.signed_program
    COMMAND ${CMAKE_COMMAND} -DWINE_RUN=${CMAKE_CROSSCOMPILING_EMULATOR}
      -DTOOL=$<TARGET_FILE:umnikon-pack> -DRUNNER=$<TARGET_FILE:umnikon_console_runner>
      -DSETTINGS_TOOL=$<TARGET_FILE:umnikon-settings> -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DDRIVE_T=${UMNIKON_WINE_DRIVE_T} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/windows/signed
      -P ${CMAKE_CURRENT_LIST_DIR}/signed_program.cmake)
  # All three use T:\TEST\.
  set_tests_properties(engine_tests windows.packed_program_on_drive_t windows.signed_program
    PROPERTIES RESOURCE_LOCK wine_drive_t)
  include(${CMAKE_CURRENT_LIST_DIR}/shipped_tests.cmake)
endif()

# The class results program's core, which the cross build compiles without its window and its
# workbook export: its reading, pairing and statistics tests run under Wine too.
if(NOT UMNIKON_WITH_QT)
  add_executable(results_core_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/results/class_fixture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/results/reading_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/results/class_results_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/results/statistics_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/engine/support/harness.cpp)
  target_link_libraries(results_core_tests PRIVATE umnikon_results_core GTest::gtest
    GTest::gtest_main)
  target_include_directories(results_core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/results
    ${CMAKE_CURRENT_SOURCE_DIR}/engine)
  umnikon_gtest(results_core_tests)
endif()
