# umnikon_add_quiz(<name> SOURCE <test.toml> [DEFAULTS <files...>] [RUNNER <target>])
#
# Packs the test <test.toml> into its program with umnikon-pack, exactly as a teacher does, but
# into fixed paths the build knows in advance:
#   ${CMAKE_BINARY_DIR}/quizzes/<name>          the test's program (the runner + the test)
#   ${CMAKE_BINARY_DIR}/quizzes/<name>.bundle   its content bundle, for tests that read it
# The target <name> makes both; its properties UMNIKON_PROGRAM and UMNIKON_BUNDLE, and the
# variables <name>_PROGRAM and <name>_BUNDLE in the caller's scope, hold the two paths.
# DEFAULTS are the shared sections, by default the project's quizzes/shared/defaults.toml and
# quizzes/shared/reveal_effects.toml. RUNNER is the program the test is attached to, by default
# the runner `umnikon`; a build without it (the Windows cross build) packs the bundle alone, and
# <name>_PROGRAM is empty. A teacher's own test needs one line:
#   umnikon_add_quiz(my_test SOURCE path/to/test.toml)

get_filename_component(UMNIKON_PROJECT_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# The picture files an author keeps next to a test source; any change packs the test again.
set(UMNIKON_QUIZ_PICTURE_PATTERNS png PNG jpg JPG jpeg JPEG bmp BMP gif GIF)

function(umnikon_add_quiz name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SOURCE;RUNNER" "DEFAULTS")
  if(NOT ARG_SOURCE)
    message(FATAL_ERROR "umnikon_add_quiz(${name}): SOURCE <test.toml> is required")
  endif()
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "umnikon_add_quiz(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_DEFAULTS)
    set(ARG_DEFAULTS
      "${UMNIKON_PROJECT_DIR}/quizzes/shared/defaults.toml"
      "${UMNIKON_PROJECT_DIR}/quizzes/shared/reveal_effects.toml")
  endif()

  get_filename_component(source "${ARG_SOURCE}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(folder "${source}" DIRECTORY)
  set(defaults_args "")
  set(defaults "")
  foreach(file IN LISTS ARG_DEFAULTS)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND defaults "${file}")
    list(APPEND defaults_args --defaults "${file}")
  endforeach()
  set(globs "")
  foreach(extension IN LISTS UMNIKON_QUIZ_PICTURE_PATTERNS)
    list(APPEND globs "${folder}/*.${extension}")
  endforeach()
  file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${globs})

  if(NOT ARG_RUNNER AND TARGET umnikon)
    set(ARG_RUNNER umnikon)
  endif()
  set(bundle "${CMAKE_BINARY_DIR}/quizzes/${name}.bundle")
  set(program "")
  set(program_args "")
  if(ARG_RUNNER)
    set(program "${CMAKE_BINARY_DIR}/quizzes/${name}")
    if(WIN32)
      string(APPEND program ".exe")
    endif()
    set(program_args --runner $<TARGET_FILE:${ARG_RUNNER}> --as "${program}")
  endif()
  add_custom_command(
    OUTPUT ${program} "${bundle}"
    COMMAND umnikon-pack --english "${source}" ${defaults_args} ${program_args}
      --bundle "${bundle}"
    DEPENDS "${source}" ${defaults} ${pictures} umnikon-pack ${ARG_RUNNER}
    COMMENT "Packing the test ${name}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${program} "${bundle}")
  set_target_properties(${name} PROPERTIES UMNIKON_PROGRAM "${program}" UMNIKON_BUNDLE "${bundle}")
  set(${name}_PROGRAM "${program}" PARENT_SCOPE)
  set(${name}_BUNDLE "${bundle}" PARENT_SCOPE)
endfunction()
