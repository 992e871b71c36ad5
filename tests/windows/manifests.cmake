# Every program a teacher or a student starts carries the application manifest, as Windows reads
# it (tests/windows/manifest_reader.cpp under Wine): no elevation, Windows 10 and 11, long paths,
# UTF-8 as the ANSI code page, sharp at every scale. Run with cmake -P:
#   -DWINE_RUN=<wine-run.sh> -DREADER=<manifest_reader.exe> "-DPROGRAMS=<a.exe;b.exe>"
cmake_policy(VERSION 3.25)
execute_process(COMMAND ${WINE_RUN} "${READER}" ${PROGRAMS} RESULT_VARIABLE result
  OUTPUT_VARIABLE output ERROR_VARIABLE error)
string(REPLACE "\r\n" "\n" output "${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the manifests could not be read (${result}):\n${output}\n${error}")
endif()
set(wanted
  "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"
  "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"
  ">true</longPathAware>"
  ">UTF-8</activeCodePage>"
  ">PerMonitorV2</dpiAwareness>"
  ">true/pm</dpiAware>"
  "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"")
foreach(program IN LISTS PROGRAMS)
  get_filename_component(name "${program}" NAME)
  string(REGEX MATCH "== [^\n]*${name}\n(.*)" rest "${output}")
  string(REGEX REPLACE "\n== end\n.*" "" manifest "${CMAKE_MATCH_1}")
  if(manifest STREQUAL "" OR manifest MATCHES "^none\n")
    message(FATAL_ERROR "${name} has no application manifest")
  endif()
  foreach(part IN LISTS wanted)
    string(FIND "${manifest}" "${part}" at)
    if(at LESS 0)
      message(FATAL_ERROR "the manifest of ${name} lacks ${part}:\n${manifest}")
    endif()
  endforeach()
  message(STATUS "${name}: the manifest is whole")
endforeach()
