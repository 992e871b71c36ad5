# Tests of the teacher's settings tool. Included by tests/CMakeLists.txt to
# register the tests; run with cmake -P by those tests to do the work.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(fixtures ${CMAKE_CURRENT_LIST_DIR}/fixtures/settings)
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
  add_test(NAME settings_tool.print_refuses_a_file_of_bad_length
    COMMAND ${CMAKE_COMMAND} -DMODE=bad_file -DTOOL=$<TARGET_FILE:umnikon-settings>
            -DWORK=${work}/bad_file -P ${CMAKE_CURRENT_LIST_FILE})
  return()
endif()

function(run_tool expected_result)
  execute_process(COMMAND ${TOOL} ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(expected_result STREQUAL "ok" AND NOT result EQUAL 0)
    message(FATAL_ERROR "umnikon-settings ${ARGN} failed (${result}): ${error}")
  elseif(expected_result STREQUAL "fail" AND (result EQUAL 0 OR NOT error MATCHES "error: "))
    message(FATAL_ERROR "umnikon-settings ${ARGN} should fail with a message; got ${result}: ${error}")
  endif()
  set(tool_output "${output}" PARENT_SCOPE)
  message(STATUS "umnikon-settings ${ARGN}: ${result} ${error}")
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
  foreach(line "record_13 = -32768" "record_70 = 7" "name = \"Отличен \\\"плюс\\\"\"")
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
  # Bad input neither creates the file nor touches one that is already there.
  run_tool(fail write ${INPUT} ${WORK}/new.CFG)
  run_tool(ok write ${GOOD} ${WORK}/kept.CFG)
  file(SHA256 ${WORK}/kept.CFG before)
  run_tool(fail write ${INPUT} ${WORK}/kept.CFG)
  file(SHA256 ${WORK}/kept.CFG after)
  file(GLOB left RELATIVE ${WORK} ${WORK}/*)
  if(NOT left STREQUAL "kept.CFG" OR NOT before STREQUAL after)
    message(FATAL_ERROR "bad input left files behind or changed one: ${left}")
  endif()
elseif(MODE STREQUAL "bad_file")
  file(WRITE ${WORK}/short.CFG "not a settings file")
  run_tool(fail print ${WORK}/short.CFG)
  run_tool(fail print ${WORK}/missing.CFG)
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
