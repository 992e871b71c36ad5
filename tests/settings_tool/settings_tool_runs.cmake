# Tests of the teacher's settings tool. Included by this folder's CMakeLists.txt to
# register the tests; run with cmake -P by those tests to do the work.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(fixtures ${CMAKE_CURRENT_LIST_DIR}/../fixtures/settings)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/settings_tool)
  add_test(NAME settings_tool.write_print_write_reproduces_the_file
    COMMAND ${CMAKE_COMMAND} -DMODE=round_trip -DTOOL=$<TARGET_FILE:umnikon-settings>
            -DINPUT=${fixtures}/full.toml -DWORK=${work}/round_trip
            -P ${CMAKE_CURRENT_LIST_FILE})
  file(GLOB bad_inputs CONFIGURE_DEPENDS ${fixtures}/bad/*.toml)
  foreach(input ${bad_inputs})
    get_filename_component(case ${input} NAME_WE)
    add_test(NAME settings_tool.refuses.${case}
      COMMAND ${CMAKE_COMMAND} -DMODE=bad_input -DTOOL=$<TARGET_FILE:umnikon-settings>
              -DINPUT=${input} -DGOOD=${fixtures}/full.toml -DWORK=${work}/bad_${case}
              -P ${CMAKE_CURRENT_LIST_FILE})
  endforeach()
  # Each warning is given, and the file is written all the same; the sample's own settings
  # give none.
  file(GLOB warn_inputs CONFIGURE_DEPENDS ${fixtures}/warn/*.toml)
  list(APPEND warn_inputs ${PROJECT_SOURCE_DIR}/quizzes/qz_land/settings.toml)
  foreach(input ${warn_inputs})
    get_filename_component(case ${input} NAME_WE)
    if(input MATCHES "quizzes/qz_land/settings.toml$")
      set(case sample_settings)
    endif()
    add_test(NAME settings_tool.warns.${case}
      COMMAND ${CMAKE_COMMAND} -DMODE=warn -DTOOL=$<TARGET_FILE:umnikon-settings>
              -DINPUT=${input} -DSAMPLE_PROGRAM=${qz_land_PROGRAM} -DWORK=${work}/warn_${case}
              -P ${CMAKE_CURRENT_LIST_FILE})
  endforeach()
  add_test(NAME settings_tool.print_refuses_a_file_of_bad_length
    COMMAND ${CMAKE_COMMAND} -DMODE=bad_file -DTOOL=$<TARGET_FILE:umnikon-settings>
            -DWORK=${work}/bad_file -P ${CMAKE_CURRENT_LIST_FILE})
  add_test(NAME settings_tool.english_behind_a_flag
    COMMAND ${CMAKE_COMMAND} -DMODE=english -DTOOL=$<TARGET_FILE:umnikon-settings>
            -DINPUT=${fixtures}/bad/several_errors.toml -DWORK=${work}/english
            -P ${CMAKE_CURRENT_LIST_FILE})
  return()
endif()
cmake_policy(VERSION 3.25)

function(run_tool expected_result)
  execute_process(COMMAND ${TOOL} ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(expected_result STREQUAL "ok" AND NOT result EQUAL 0)
    message(FATAL_ERROR "umnikon-settings ${ARGN} failed (${result}): ${error}")
  elseif(expected_result STREQUAL "fail" AND (NOT result EQUAL 1 OR NOT error MATCHES "грешка: "))
    message(FATAL_ERROR "umnikon-settings ${ARGN} should fail with a message; got ${result}: ${error}")
  endif()
  set(tool_output "${output}" PARENT_SCOPE)
  set(tool_error "${error}" PARENT_SCOPE)
  message(STATUS "umnikon-settings ${ARGN}: ${result} ${error}")
endfunction()

# Each "# <kind>: REGEX" line of the fixture must match a line of `text`, and `text` must hold
# exactly as many lines with `marker` as the fixture has such lines.
function(check_expected kind marker text)
  file(STRINGS ${INPUT} expected REGEX "^# ${kind}: ")
  set(failures "")
  foreach(line IN LISTS expected)
    string(REGEX REPLACE "^# ${kind}: " "" pattern "${line}")
    if(NOT text MATCHES "${pattern}")
      string(APPEND failures "no message matches: ${pattern}\n")
    endif()
  endforeach()
  string(REGEX MATCHALL "${marker}" found "${text}")
  list(LENGTH found count)
  list(LENGTH expected expected_count)
  if(NOT count EQUAL expected_count)
    string(APPEND failures "${count} messages with '${marker}', the fixture names ${expected_count}\n")
  endif()
  if(failures)
    message(FATAL_ERROR "${INPUT}:\n${failures}${text}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

if(MODE STREQUAL "round_trip")
  run_tool(ok write ${INPUT} ${WORK}/first.CFG)
  file(SIZE ${WORK}/first.CFG size)
  if(NOT size EQUAL 3984)
    message(FATAL_ERROR "first.CFG has ${size} bytes, expected 3984")
  endif()
  run_tool(ok print ${WORK}/first.CFG)
  file(WRITE ${WORK}/printed.toml "${tool_output}")
  foreach(line "record_13 = -32768" "record_70 = 7" "name = \"Отличен \\\"плюс\\\"\""
               "going_back                   = 1")
    string(FIND "${tool_output}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the printed description lacks '${line}':\n${tool_output}")
    endif()
  endforeach()
  run_tool(ok write ${WORK}/printed.toml ${WORK}/second.CFG)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.CFG ${WORK}/second.CFG
    RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "writing the printed description gave a different file")
  endif()
elseif(MODE STREQUAL "bad_input")
  # Bad input neither creates the file nor touches one that is already there; every error is
  # reported, each at its line.
  run_tool(fail write ${INPUT} ${WORK}/QZ_LAND.CFG)
  check_expected(expect ": грешка: " "${tool_error}")
  if(NOT tool_error MATCHES "umnikon-settings: [0-9]+ грешк(а|и); нищо не е записано")
    message(FATAL_ERROR "no summary line:\n${tool_error}")
  endif()
  run_tool(ok write ${GOOD} ${WORK}/kept.CFG)
  file(SHA256 ${WORK}/kept.CFG before)
  run_tool(fail write ${INPUT} ${WORK}/kept.CFG)
  file(SHA256 ${WORK}/kept.CFG after)
  file(GLOB left RELATIVE ${WORK} ${WORK}/*)
  if(NOT left STREQUAL "kept.CFG" OR NOT before STREQUAL after)
    message(FATAL_ERROR "bad input left files behind or changed one: ${left}")
  endif()
elseif(MODE STREQUAL "warn")
  get_filename_component(folder ${INPUT} DIRECTORY)
  set(output QZ_LAND.CFG)
  file(STRINGS ${INPUT} named REGEX "^# output: ")
  if(named)
    string(REGEX REPLACE "^# output: " "" output "${named}")
  endif()
  set(test_args "")
  file(STRINGS ${INPUT} test_line REGEX "^# test: ")
  if(test_line)
    string(REGEX REPLACE "^# test: " "" test_file "${test_line}")
    if(test_file STREQUAL "SAMPLE_PROGRAM")
      set(test_file ${SAMPLE_PROGRAM})
    else()
      set(test_file ${folder}/${test_file})
    endif()
    set(test_args --test ${test_file})
  endif()
  run_tool(ok write ${INPUT} ${WORK}/${output} ${test_args})
  check_expected(warn ": предупреждение: " "${tool_error}")
  file(SIZE ${WORK}/${output} size)
  if(NOT size EQUAL 3984)
    message(FATAL_ERROR "the file was not written whole despite the warnings: ${size} bytes")
  endif()
elseif(MODE STREQUAL "bad_file")
  file(WRITE ${WORK}/short.CFG "not a settings file")
  run_tool(fail print ${WORK}/short.CFG)
  run_tool(fail print ${WORK}/missing.CFG)
elseif(MODE STREQUAL "english")
  execute_process(COMMAND ${TOOL} write --english ${INPUT} ${WORK}/QZ_LAND.CFG
    RESULT_VARIABLE result ERROR_VARIABLE error)
  string(REGEX MATCHALL "several_errors\\.toml:[0-9]+: error: " errors "${error}")
  list(LENGTH errors count)
  if(NOT result EQUAL 1 OR NOT count EQUAL 6 OR error MATCHES "грешка"
     OR NOT error MATCHES "nothing written")
    message(FATAL_ERROR "--english: ${result}, ${count} errors:\n${error}")
  endif()
  execute_process(COMMAND ${TOOL} --english --help OUTPUT_VARIABLE help)
  execute_process(COMMAND ${TOOL} --help OUTPUT_VARIABLE help_bg)
  if(NOT help MATCHES "^umnikon-settings writes" OR NOT help_bg MATCHES "^umnikon-settings записва")
    message(FATAL_ERROR "help: ${help}\n${help_bg}")
  endif()
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
