# What a screen reader finds in the real quiz program, read over AT-SPI
# (accessibility/screen_reader_names.py): the program runs on its sample test
# in a virtual display with a private session bus, and every object of its
# accessibility tree must have a meaningful name.

# The program under test and its settings; the one place that names them.
set(UMNIKON_A11Y_PROGRAM "${qz_land_PROGRAM}")
set(UMNIKON_A11Y_SETTINGS ${PROJECT_SOURCE_DIR}/quizzes/qz_land/settings.toml)

# Debian's python3-pyatspi lives in the system's Python, which need not be
# the first python3 on the PATH.
find_package(Python3 COMPONENTS Interpreter)
set(UMNIKON_A11Y_PYTHON "")
foreach(candidate /usr/bin/python3 ${Python3_EXECUTABLE})
  if(NOT UMNIKON_A11Y_PYTHON AND EXISTS "${candidate}")
    execute_process(COMMAND "${candidate}" -c "import pyatspi, tomllib"
      RESULT_VARIABLE has_pyatspi OUTPUT_QUIET ERROR_QUIET)
    if(has_pyatspi EQUAL 0)
      set(UMNIKON_A11Y_PYTHON "${candidate}")
    endif()
  endif()
endforeach()
find_program(UMNIKON_XVFB_RUN xvfb-run)
find_program(UMNIKON_DBUS_RUN_SESSION dbus-run-session)
find_program(UMNIKON_UNSHARE unshare)

if(UMNIKON_A11Y_PYTHON AND UMNIKON_XVFB_RUN AND UMNIKON_DBUS_RUN_SESSION AND UMNIKON_UNSHARE)
  add_test(NAME accessibility.screen_reader_names
    COMMAND ${UMNIKON_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
            ${UMNIKON_DBUS_RUN_SESSION} --
            ${UMNIKON_A11Y_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/screen_reader_names.py
            --program ${UMNIKON_A11Y_PROGRAM}
            --settings-tool $<TARGET_FILE:umnikon-settings>
            --settings ${UMNIKON_A11Y_SETTINGS})
  # The program must not use the offscreen platform here: it runs on the virtual display.
  set_tests_properties(accessibility.screen_reader_names PROPERTIES
    LABELS process TIMEOUT 240
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1;QT_ACCESSIBILITY=1")
else()
  # Missing tools fail the test instead of skipping it, so that CI cannot pass without it.
  add_test(NAME accessibility.screen_reader_names
    COMMAND ${CMAKE_COMMAND} -E echo
            "needs python3-pyatspi, xvfb-run, dbus-run-session and unshare (./dev.sh installs them)")
  set_tests_properties(accessibility.screen_reader_names PROPERTIES WILL_FAIL TRUE)
endif()
