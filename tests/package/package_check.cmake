# The Debian package: CPack builds it from the install rules, and its file list must be exactly
# the one in fixtures/package/files.txt (programs, shared sections, the sample test with its
# pictures, the documents), with the Qt libraries among its dependencies.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  find_program(UMNIKON_DPKG_DEB dpkg-deb)
  if(UMNIKON_DPKG_DEB)
    add_test(NAME package.deb_file_list
      COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND}
              -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
              -DEXPECTED=${CMAKE_CURRENT_LIST_DIR}/../fixtures/package/files.txt
              -DWORK=${CMAKE_CURRENT_BINARY_DIR}/package
              -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(package.deb_file_list PROPERTIES TIMEOUT 600)
  endif()
  return()
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${CONFIG}" -B "${WORK}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
file(GLOB debs "${WORK}/*.deb")
list(LENGTH debs count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack failed (${result}):\n${output}\n${error}")
endif()
execute_process(COMMAND dpkg-deb --contents ${debs} OUTPUT_VARIABLE contents RESULT_VARIABLE result)
string(REPLACE "\n" ";" lines "${contents}")
set(files "")
foreach(line IN LISTS lines)
  # "-rwxr-xr-x root/root 123 2024-01-01 00:00 ./usr/bin/umnikon": the files, not the folders.
  if(line MATCHES "^-[^ ]+ +[^ ]+ +[0-9]+ [^ ]+ [^ ]+ \\./(.*)$")
    set(path "${CMAKE_MATCH_1}")
    list(APPEND files "${path}")
    if(line MATCHES "^-rwxr-xr-x .*usr/bin/")
      list(APPEND files "(executable) ${path}")
    endif()
  endif()
endforeach()
list(SORT files)
file(STRINGS "${EXPECTED}" expected REGEX "^[^#]")
list(SORT expected)
if(NOT files STREQUAL expected)
  string(REPLACE ";" "\n  " files_text "${files}")
  string(REPLACE ";" "\n  " expected_text "${expected}")
  message(FATAL_ERROR "the package holds:\n  ${files_text}\nexpected:\n  ${expected_text}")
endif()
execute_process(COMMAND dpkg-deb --field ${debs} Package Version Depends
  OUTPUT_VARIABLE fields)
if(NOT fields MATCHES "Package: umnikon\n" OR NOT fields MATCHES "Version: 1\\.27"
   OR NOT fields MATCHES "libqt6widgets6")
  message(FATAL_ERROR "unexpected control fields:\n${fields}")
endif()
message(STATUS "${debs}:\n${fields}")
