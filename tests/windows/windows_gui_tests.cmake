# The checks of the Windows Qt programs (the preset windows-gui): the shipped programs' tests
# (shipped_tests.cmake) and their windows under Wine in a private X server, against the Linux
# programs of UMNIKON_LINUX_BUILD (gui_checks.py). The engine's and the tools' own tests are the
# preset windows's.
set(UMNIKON_LINUX_BUILD "${PROJECT_SOURCE_DIR}/build/asan" CACHE PATH
  "A Linux build tree whose programs the Windows programs are held to")
include(${CMAKE_CURRENT_LIST_DIR}/shipped_tests.cmake)

# The reader of the workbooks: a Python 3 that has openpyxl (Debian's python3-openpyxl).
set(python /usr/bin/python3)
set(checks ${python} ${CMAKE_CURRENT_LIST_DIR}/gui_checks.py
  --wine-run ${CMAKE_CROSSCOMPILING_EMULATOR} --wineprefix ${UMNIKON_WINEPREFIX})
set(work ${CMAKE_CURRENT_BINARY_DIR}/windows/gui)
add_test(NAME windows.gui_program
  COMMAND ${checks} program --program ${qz_land_PROGRAM}
    --settings-tool $<TARGET_FILE:umnikon-settings>
    --linux-program ${UMNIKON_LINUX_BUILD}/quizzes/qz_land
    --linux-settings-tool ${UMNIKON_LINUX_BUILD}/bin/umnikon-settings
    --source ${PROJECT_SOURCE_DIR} --work ${work}/program)
add_test(NAME windows.gui_results
  COMMAND ${checks} results --results-program $<TARGET_FILE:umnikon-results>
    --linux-results-program ${UMNIKON_LINUX_BUILD}/bin/umnikon-results
    --reader ${CMAKE_CURRENT_LIST_DIR}/../class_results/read_workbook.py
    --result-files ${work}/program --work ${work}/results)
# The results check reads the files the program check leaves; each has an X server of its own,
# and the program check the drive X: of the Wine prefix.
set_tests_properties(windows.gui_program PROPERTIES FIXTURES_SETUP windows_result_files
  TIMEOUT 600)
set_tests_properties(windows.gui_results PROPERTIES FIXTURES_REQUIRED windows_result_files
  TIMEOUT 600)
