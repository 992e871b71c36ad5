# The Windows programs of the cross build held to what the Linux programs do: run with
# cmake -P by the tests that tests/windows/windows_tests.cmake registers.
#   -DMODE=settings  umnikon-settings.exe writes the sample's settings file byte for byte as the
#                    Linux umnikon-settings does, and prints it the same
#   -DMODE=pack      umnikon-pack.exe packs the sample into the same bundle as the Linux packer,
#                    and with the same runner into the same program
#   -DMODE=program   the sample packed with the console runner starts on drive T: and finds its
#                    settings and writes its files in T:\TEST\
# Every file name here has Cyrillic letters where a teacher's would, and Wine's ANSI code page is
# 1252, so a name that passed through it would come out wrong.
cmake_policy(VERSION 3.25)

function(run)
  cmake_parse_arguments(ARG "" "EXPECT;OUTPUT;DIRECTORY" "COMMAND" ${ARGN})
  if(NOT ARG_DIRECTORY)
    set(ARG_DIRECTORY "${WORK}")
  endif()
  execute_process(COMMAND ${ARG_COMMAND} WORKING_DIRECTORY "${ARG_DIRECTORY}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
  string(REPLACE "\r\n" "\n" output "${output}")
  string(REPLACE "\r\n" "\n" error "${error}")
  if(NOT ARG_EXPECT)
    set(ARG_EXPECT 0)
  endif()
  if(NOT result EQUAL ARG_EXPECT)
    message(FATAL_ERROR "${ARG_COMMAND}\nexit ${result} (expected ${ARG_EXPECT})\n${output}\n${error}")
  endif()
  message(STATUS "${ARG_COMMAND}: ${result}\n${output}${error}")
  if(ARG_OUTPUT)
    set(${ARG_OUTPUT} "${output}" PARENT_SCOPE)
  endif()
endfunction()

function(expect_same_file windows linux)
  if(NOT EXISTS "${windows}")
    message(FATAL_ERROR "${windows} was not written")
  endif()
  file(SHA256 "${windows}" a)
  file(SHA256 "${linux}" b)
  if(NOT a STREQUAL b)
    file(SIZE "${windows}" sa)
    file(SIZE "${linux}" sb)
    message(FATAL_ERROR "${windows} (${sa} bytes) differs from ${linux} (${sb} bytes)")
  endif()
endfunction()

function(need file)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing: build the Linux programs first (cmake --preset asan "
      "&& cmake --build --preset asan), or point UMNIKON_LINUX_BUILD at a Linux build tree")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(sample "${SOURCE_DIR}/quizzes/qz_land")

if(MODE STREQUAL "settings")
  need("${LINUX_BUILD}/bin/umnikon-settings")
  set(source "${WORK}/Настройки за 7а клас/settings.toml")
  file(MAKE_DIRECTORY "${WORK}/Настройки за 7а клас")
  file(COPY_FILE "${sample}/settings.toml" "${source}")
  run(COMMAND "${LINUX_BUILD}/bin/umnikon-settings" write "${sample}/settings.toml"
    "${WORK}/linux.CFG")
  set(output "${WORK}/Тестове по география/QZ_LAND.CFG")
  file(MAKE_DIRECTORY "${WORK}/Тестове по география")
  run(COMMAND ${WINE_RUN} "${TOOL}" write "${source}" "${output}" OUTPUT said)
  if(NOT said MATCHES "Тестове по география")
    message(FATAL_ERROR "the tool does not name the file it wrote as it is: ${said}")
  endif()
  expect_same_file("${output}" "${WORK}/linux.CFG")
  # Writing again replaces the file it wrote.
  run(COMMAND ${WINE_RUN} "${TOOL}" write "${source}" "${output}")
  expect_same_file("${output}" "${WORK}/linux.CFG")
  run(COMMAND "${LINUX_BUILD}/bin/umnikon-settings" print "${WORK}/linux.CFG" OUTPUT on_linux)
  run(COMMAND ${WINE_RUN} "${TOOL}" print "${output}" OUTPUT on_windows)
  string(REPLACE "linux.CFG" "QZ_LAND.CFG" on_linux "${on_linux}")
  if(NOT on_linux STREQUAL on_windows)
    message(FATAL_ERROR "print differs:\n--- Linux\n${on_linux}\n--- Windows\n${on_windows}")
  endif()

elseif(MODE STREQUAL "pack")
  foreach(file bin/umnikon quizzes/qz_land quizzes/qz_land.bundle)
    need("${LINUX_BUILD}/${file}")
  endforeach()
  # The bundle the cross build packed with the Windows packer, at build time.
  expect_same_file("${BINARY_DIR}/quizzes/qz_land.bundle" "${LINUX_BUILD}/quizzes/qz_land.bundle")

  set(folder "${WORK}/Тестове/Земя")
  file(MAKE_DIRECTORY "${folder}")
  file(COPY "${sample}/test.toml" "${sample}/pictures" DESTINATION "${folder}")
  set(defaults --defaults "${SOURCE_DIR}/quizzes/shared/defaults.toml"
    --defaults "${SOURCE_DIR}/quizzes/shared/reveal_effects.toml")
  set(out "${WORK}/Програми за 7а")
  run(COMMAND ${WINE_RUN} "${TOOL}" "${folder}/test.toml" ${defaults}
    --runner "${LINUX_BUILD}/bin/umnikon" --as "${out}/земя" --bundle "${out}/земя.bundle")
  expect_same_file("${out}/земя.bundle" "${LINUX_BUILD}/quizzes/qz_land.bundle")
  expect_same_file("${out}/земя" "${LINUX_BUILD}/quizzes/qz_land")
  # As a teacher packs: a folder given, the program named by the test, ".exe" on Windows.
  run(COMMAND ${WINE_RUN} "${TOOL}" "${folder}/test.toml" ${defaults}
    --runner "${LINUX_BUILD}/bin/umnikon" -o "${out}/папка")
  expect_same_file("${out}/папка/QZ_LAND.exe" "${LINUX_BUILD}/quizzes/qz_land")

elseif(MODE STREQUAL "program")
  # T: is ${DRIVE_T} (wine-run.sh maps it); the program starts two folders deep in it.
  file(REMOVE_RECURSE "${DRIVE_T}/TEST" "${DRIVE_T}/Кабинет по география")
  set(here "${DRIVE_T}/Кабинет по география/Компютър 3")
  file(MAKE_DIRECTORY "${here}")
  file(COPY_FILE "${PROGRAM}" "${here}/QZ_LAND.exe")
  run(COMMAND ${WINE_RUN} "${here}/QZ_LAND.exe" DIRECTORY "${here}" OUTPUT said)
  if(NOT said MATCHES "results folder T:\\\\TEST\\\\\n" OR NOT said MATCHES "box 1: .*T:\\\\TEST\\\\QZ_LAND.CFG"
     OR NOT said MATCHES "ended at start-up")
    message(FATAL_ERROR "without a settings file the program must stop with message 1, naming "
      "T:\\TEST\\QZ_LAND.CFG:\n${said}")
  endif()
  file(MAKE_DIRECTORY "${DRIVE_T}/TEST")
  run(COMMAND ${WINE_RUN} "${SETTINGS_TOOL}" write "${sample}/settings.toml"
    "${DRIVE_T}/TEST/QZ_LAND.CFG")
  run(COMMAND ${WINE_RUN} "${here}/QZ_LAND.exe" DIRECTORY "${here}" OUTPUT said)
  if(NOT said MATCHES "started, question [1-9][0-9]*\n")
    message(FATAL_ERROR "the program did not start its test:\n${said}")
  endif()
  file(GLOB left RELATIVE "${DRIVE_T}/TEST" "${DRIVE_T}/TEST/*")
  list(SORT left)
  if(NOT left STREQUAL "QZ_LAND.0AS;QZ_LAND.CFG;QZ_LAND01.CSV")
    message(FATAL_ERROR "T:\\TEST\\ holds ${left}")
  endif()
  file(READ "${DRIVE_T}/TEST/QZ_LAND.0AS" guard HEX)
  if(NOT guard STREQUAL "200d0a")
    message(FATAL_ERROR "the restart guard holds ${guard}, not a blank and a line end")
  endif()
  # "QZ_LAND,10а, 5,Ученик, Дата ," in code page 1251
  file(READ "${DRIVE_T}/TEST/QZ_LAND01.CSV" line HEX)
  if(NOT line MATCHES "^515a5f4c414e442c3130e02c20352cd3f7e5ede8ea2c20c4e0f2e0202c")
    message(FATAL_ERROR "the start line is not the one expected: ${line}")
  endif()
  file(GLOB stray "${here}/*")
  if(NOT stray STREQUAL "${here}/QZ_LAND.exe")
    message(FATAL_ERROR "the program wrote into the folder it ran from: ${stray}")
  endif()
  file(REMOVE_RECURSE "${DRIVE_T}/TEST" "${DRIVE_T}/Кабинет по география")
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
