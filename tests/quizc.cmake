# The test-source compiler: every fixture under fixtures/quizzes/bad must fail with the messages
# it names; the good fixture must compile. The good fixture is also compiled at build time and
# its embedding source linked into engine_tests, which checks what landed in the bundle.

set(UMNIKON_QUIZ_FIXTURES "${CMAKE_CURRENT_SOURCE_DIR}/fixtures/quizzes")
set(UMNIKON_QUIZ_WORK "${CMAKE_CURRENT_BINARY_DIR}/quizc")

function(umnikon_quizc_test name source expect_exit)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND}
      -DQUIZC=$<TARGET_FILE:quizc>
      -DSOURCE=${source}
      -DDEFAULTS=${UMNIKON_QUIZ_FIXTURES}/defaults.toml
      -DWORK_DIR=${UMNIKON_QUIZ_WORK}/${name}
      -DEXPECT_EXIT=${expect_exit}
      -P ${UMNIKON_QUIZ_FIXTURES}/run_quizc.cmake)
endfunction()

file(GLOB UMNIKON_BAD_QUIZZES CONFIGURE_DEPENDS "${UMNIKON_QUIZ_FIXTURES}/bad/*.toml")
foreach(source IN LISTS UMNIKON_BAD_QUIZZES)
  get_filename_component(stem "${source}" NAME_WE)
  umnikon_quizc_test(quizc.bad.${stem} "${source}" 1)
endforeach()
umnikon_quizc_test(quizc.good "${UMNIKON_QUIZ_FIXTURES}/good/test.toml" 0)

add_test(NAME quizc.usage COMMAND quizc --source)
set_tests_properties(quizc.usage PROPERTIES PASS_REGULAR_EXPRESSION "^usage: quizc")

umnikon_quizc_test(quizc.good.seventy "${UMNIKON_QUIZ_FIXTURES}/seventy/test.toml" 0)

# The good fixtures, compiled for the engine tests; the first one's embedding source is linked
# into engine_tests as well.
file(GLOB UMNIKON_GOOD_PICTURES CONFIGURE_DEPENDS "${UMNIKON_QUIZ_FIXTURES}/good/pictures/*")
set(fixture_targets "")
foreach(fixture IN ITEMS good seventy)
  set(source "${UMNIKON_QUIZ_FIXTURES}/${fixture}/test.toml")
  set(fixture_bundle "${CMAKE_CURRENT_BINARY_DIR}/fixtures/${fixture}.bundle")
  set(fixture_cpp "${CMAKE_CURRENT_BINARY_DIR}/fixtures/${fixture}_bundle.cpp")
  add_custom_command(
    OUTPUT "${fixture_bundle}" "${fixture_cpp}"
    COMMAND quizc --defaults "${UMNIKON_QUIZ_FIXTURES}/defaults.toml" --source "${source}"
      --bundle "${fixture_bundle}" --cpp "${fixture_cpp}"
    DEPENDS "${source}" "${UMNIKON_QUIZ_FIXTURES}/defaults.toml" ${UMNIKON_GOOD_PICTURES} quizc
    COMMENT "Compiling the quiz fixture ${fixture} for the engine tests"
    VERBATIM)
  add_custom_target(quizc_fixture_${fixture} DEPENDS "${fixture_bundle}" "${fixture_cpp}")
  list(APPEND fixture_targets quizc_fixture_${fixture})
endforeach()
target_sources(engine_tests PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/fixtures/good_bundle.cpp")
add_dependencies(engine_tests ${fixture_targets} qz_land_bundle)
