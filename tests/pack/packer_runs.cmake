# The packer: every fixture under fixtures/quizzes/bad must fail with the messages it names, in
# English and at the same places in Bulgarian; the good fixtures must pack into a program. The
# good fixtures are also packed at build time for the engine tests, which check what landed in
# the bundle and in the program.

set(UMNIKON_QUIZ_FIXTURES "${PROJECT_SOURCE_DIR}/tests/fixtures/quizzes")
set(UMNIKON_QUIZ_WORK "${CMAKE_CURRENT_BINARY_DIR}/pack")

function(umnikon_pack_test name source expect_exit)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND}
      -DPACK=$<TARGET_FILE:umnikon-pack>
      -DRUNNER=$<TARGET_FILE:umnikon>
      -DSOURCE=${source}
      -DDEFAULTS=${UMNIKON_QUIZ_FIXTURES}/defaults.toml
      -DWORK_DIR=${UMNIKON_QUIZ_WORK}/${name}
      -DEXPECT_EXIT=${expect_exit}
      -P ${UMNIKON_QUIZ_FIXTURES}/run_pack.cmake)
endfunction()

file(GLOB UMNIKON_BAD_QUIZZES CONFIGURE_DEPENDS "${UMNIKON_QUIZ_FIXTURES}/bad/*.toml")
foreach(source IN LISTS UMNIKON_BAD_QUIZZES)
  get_filename_component(stem "${source}" NAME_WE)
  umnikon_pack_test(pack.bad.${stem} "${source}" 1)
endforeach()
umnikon_pack_test(pack.good "${UMNIKON_QUIZ_FIXTURES}/good/test.toml" 0)
umnikon_pack_test(pack.good.seventy "${UMNIKON_QUIZ_FIXTURES}/seventy/test.toml" 0)

add_test(NAME pack.usage COMMAND umnikon-pack --english --source)
set_tests_properties(pack.usage PROPERTIES PASS_REGULAR_EXPRESSION "^usage: umnikon-pack")
add_test(NAME pack.help_is_bulgarian COMMAND umnikon-pack --help)
set_tests_properties(pack.help_is_bulgarian PROPERTIES
  PASS_REGULAR_EXPRESSION "Употреба:.*umnikon-pack ТЕСТ.toml -o ПАПКА")

# The program, the runner and the outputs: what a teacher meets beyond the source itself.
add_test(NAME pack.program_cases
  COMMAND ${CMAKE_COMMAND}
    -DPACK=$<TARGET_FILE:umnikon-pack>
    -DRUNNER=$<TARGET_FILE:umnikon>
    -DSOURCE=${UMNIKON_QUIZ_FIXTURES}/good/test.toml
    -DDEFAULTS=${UMNIKON_QUIZ_FIXTURES}/defaults.toml
    -DWORK_DIR=${UMNIKON_QUIZ_WORK}/program_cases
    -P ${UMNIKON_QUIZ_FIXTURES}/pack_cases.cmake)
