# The Windows resources of a shipped program: the application manifest
# (packaging/windows/program.manifest.in: long paths, UTF-8 as the ANSI code page, DPI awareness,
# Windows 10 and 11, no elevation) and its version, compiled by windres into the .exe.
# Test programs get none on purpose: Wine's ANSI code page 1252 stays theirs, so a path that
# goes through a narrow text loses its Cyrillic letters there and shows.
#   umnikon_windows_resources(<target> "<description in Bulgarian>")
function(umnikon_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(UMNIKON_MANIFEST_NAME "${target}")
  set(UMNIKON_MANIFEST_DESCRIPTION "${description}")
  set(UMNIKON_FILE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
  set(UMNIKON_FILE_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
  set(dir "${CMAKE_BINARY_DIR}/windows-resources/${target}")
  set(UMNIKON_MANIFEST_FILE "${dir}/${target}.manifest")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in"
    "${UMNIKON_MANIFEST_FILE}" @ONLY)
  configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in" "${dir}/${target}.rc"
    @ONLY)
  target_sources(${target} PRIVATE "${dir}/${target}.rc")
  if(MSVC)
    # The manifest is the resource's; the linker must not make one of its own beside it.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
  set_property(TARGET ${target} APPEND PROPERTY UMNIKON_WINDOWS_MANIFEST "${UMNIKON_MANIFEST_FILE}")
endfunction()
