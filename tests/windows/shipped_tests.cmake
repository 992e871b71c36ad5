# Tests of the Windows programs as shipped, in both Windows cross builds (the preset windows,
# whose programs are the two tools, and windows-gui, which adds the runner and umnikon-results):
# their manifests, a tool's error on a console, and the installer made of them.

# The application manifest of every shipped program (manifests.cmake), the packed sample's too.
add_executable(manifest_reader ${CMAKE_CURRENT_LIST_DIR}/manifest_reader.cpp)
target_link_libraries(manifest_reader PRIVATE shell32)
set(shipped $<TARGET_FILE:umnikon-pack> $<TARGET_FILE:umnikon-settings>)
foreach(program umnikon umnikon-results)
  if(TARGET ${program})
    list(APPEND shipped $<TARGET_FILE:${program}>)
  endif()
endforeach()
if(TARGET umnikon)
  list(APPEND shipped "${qz_land_PROGRAM}")
endif()
add_test(NAME windows.manifests
  COMMAND ${CMAKE_COMMAND} -DWINE_RUN=${CMAKE_CROSSCOMPILING_EMULATOR}
    -DREADER=$<TARGET_FILE:manifest_reader> "-DPROGRAMS=${shipped}"
    -P ${CMAKE_CURRENT_LIST_DIR}/manifests.cmake)

# A tool's error as a console shows it (console_output.cmake).
add_test(NAME windows.console_output
  COMMAND ${CMAKE_COMMAND} -DWINE_RUN=${CMAKE_CROSSCOMPILING_EMULATOR}
    -DTOOL=$<TARGET_FILE:umnikon-settings> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/windows/console
    -P ${CMAKE_CURRENT_LIST_DIR}/console_output.cmake)

# The installer made, signed, installed, used and uninstalled under Wine (installer.cmake).
add_test(NAME windows.installer
  COMMAND ${CMAKE_COMMAND} -DWINE_RUN=${CMAKE_CROSSCOMPILING_EMULATOR}
    -DWINEPREFIX=${UMNIKON_WINEPREFIX} -DBINARY_DIR=${PROJECT_BINARY_DIR}
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DLINUX_BUILD=${UMNIKON_LINUX_BUILD}
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/windows/installer
    -P ${CMAKE_CURRENT_LIST_DIR}/installer.cmake)
set_tests_properties(windows.installer PROPERTIES TIMEOUT 900)
