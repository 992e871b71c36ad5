# umnikon_add_quiz(<name> SOURCE <test.toml> [DEFAULTS <files...>])
#
# Builds the quiz executable <name> that carries the test compiled from <test.toml>. quizc
# checks the source and writes ${CMAKE_BINARY_DIR}/quizzes/<name>.bundle and <name>_bundle.cpp;
# the target <name>_bundle builds just those two. DEFAULTS are the shared defaults files,
# by default the project's quizzes/shared/defaults.toml and quizzes/shared/reveal_effects.toml.
# A teacher's own test needs one line:
#   umnikon_add_quiz(my_test SOURCE path/to/test.toml)

get_filename_component(UMNIKON_PROJECT_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(GLOB UMNIKON_APP_SOURCES CONFIGURE_DEPENDS "${UMNIKON_PROJECT_DIR}/src/app/*.cpp")

# The picture files an author keeps next to a test source; any change rebuilds the bundle.
set(UMNIKON_QUIZ_PICTURE_PATTERNS png PNG jpg JPG jpeg JPEG bmp BMP gif GIF)

function(umnikon_add_quiz name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SOURCE" "DEFAULTS")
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

  set(bundle "${CMAKE_BINARY_DIR}/quizzes/${name}.bundle")
  set(bundle_cpp "${CMAKE_BINARY_DIR}/quizzes/${name}_bundle.cpp")
  add_custom_command(
    OUTPUT "${bundle}" "${bundle_cpp}"
    COMMAND quizc ${defaults_args} --source "${source}" --bundle "${bundle}" --cpp "${bundle_cpp}"
    DEPENDS "${source}" ${defaults} ${pictures} quizc
    COMMENT "Compiling the test source of ${name}"
    VERBATIM)
  add_custom_target(${name}_bundle DEPENDS "${bundle}" "${bundle_cpp}")

  add_executable(${name} ${UMNIKON_APP_SOURCES} "${bundle_cpp}")
  target_link_libraries(${name} PRIVATE umnikon_widgets)
  add_dependencies(${name} ${name}_bundle)
endfunction()
