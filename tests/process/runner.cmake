# The shipped runner and a packed program started for real on a virtual display: a missing, a
# cut and a damaged test each give their Bulgarian stop box and a clean end, and a packed program
# copied on its own runs its test (runner_start_test.sh).
find_program(UMNIKON_XVFB_RUN xvfb-run)
find_program(UMNIKON_XDOTOOL xdotool)
if(UMNIKON_XVFB_RUN AND UMNIKON_XDOTOOL)
  foreach(case no_test cut damaged copied)
    add_test(NAME runner.${case}
      COMMAND ${UMNIKON_XVFB_RUN} -a -s "-screen 0 1024x768x24"
        ${CMAKE_CURRENT_SOURCE_DIR}/runner_start_test.sh ${case}
        $<TARGET_FILE:umnikon> ${qz_land_PROGRAM} $<TARGET_FILE:umnikon-settings>
        ${PROJECT_SOURCE_DIR}/quizzes/qz_land/settings.toml
        ${CMAKE_CURRENT_BINARY_DIR}/runner/${case})
    set_tests_properties(runner.${case} PROPERTIES LABELS process SKIP_RETURN_CODE 77
      TIMEOUT 180)
  endforeach()
else()
  message(WARNING "xvfb-run and xdotool are needed for the runner tests (./dev.sh installs them)")
endif()
