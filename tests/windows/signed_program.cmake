# A school signs its programs: the runner, and each packed test. Run with cmake -P by the test
# windows.signed_program (tests/windows/windows_tests.cmake):
#   - a runner signed with a throw-away certificate (packaging/windows/sign.sh, osslsigncode) is
#     packed with the sample test: the packed program carries no broken signature (the packer
#     took the runner's off) and starts its test;
#   - the packed program, signed in its turn, verifies against the certificate and still finds
#     its test before the signature, on drive T: as a student starts it.
# The runner is the console stand-in where the Qt runner is not built.
# -DWINE_RUN=<wine-run.sh> -DTOOL=<umnikon-pack.exe> -DRUNNER=<runner.exe>
# -DSETTINGS_TOOL=<umnikon-settings.exe> -DSOURCE_DIR=<source> -DDRIVE_T=<T:'s folder>
# -DWORK=<folder>
cmake_policy(VERSION 3.25)

function(run)
  cmake_parse_arguments(ARG "" "OUTPUT;DIRECTORY;EXPECT" "COMMAND" ${ARGN})
  if(NOT ARG_DIRECTORY)
    set(ARG_DIRECTORY "${WORK}")
  endif()
  if(NOT ARG_EXPECT)
    set(ARG_EXPECT 0)
  endif()
  execute_process(COMMAND ${ARG_COMMAND} WORKING_DIRECTORY "${ARG_DIRECTORY}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error TIMEOUT 300)
  string(REPLACE "\r\n" "\n" output "${output}")
  if(NOT result EQUAL ARG_EXPECT)
    message(FATAL_ERROR "${ARG_COMMAND}\nexit ${result} (expected ${ARG_EXPECT})\n${output}\n${error}")
  endif()
  if(ARG_OUTPUT)
    set(${ARG_OUTPUT} "${output}${error}" PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
find_program(OPENSSL openssl REQUIRED)
find_program(OSSLSIGNCODE osslsigncode REQUIRED)
run(COMMAND "${OPENSSL}" req -x509 -newkey rsa:3072 -sha256 -days 1 -nodes
  -subj "/CN=Umnikon CI throw-away code signing/O=Umnikon"
  -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning"
  -keyout "${WORK}/key.pem" -out "${WORK}/certificate.pem")
set(ENV{UMNIKON_SIGN_CERT} "${WORK}/certificate.pem")
set(ENV{UMNIKON_SIGN_KEY} "${WORK}/key.pem")
unset(ENV{UMNIKON_SIGN_PKCS12})
unset(ENV{UMNIKON_SIGN_TIMESTAMP})
set(sign "${SOURCE_DIR}/packaging/windows/sign.sh")

function(signature file out)
  execute_process(COMMAND "${OSSLSIGNCODE}" verify -CAfile "${WORK}/certificate.pem" -in "${file}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
  # A signature followed by other bytes (a test attached after it) is one Windows may refuse.
  if("${output}${error}" MATCHES "signature not at the end")
    set(${out} "broken: a signature before the end of the file" PARENT_SCOPE)
  elseif(result EQUAL 0 AND output MATCHES "Signature verification: ok")
    set(${out} "sound" PARENT_SCOPE)
  elseif("${output}${error}" MATCHES "No signature found")
    set(${out} "none" PARENT_SCOPE)
  else()
    set(${out} "broken: ${output}${error}" PARENT_SCOPE)
  endif()
endfunction()

# The signed runner.
file(COPY_FILE "${RUNNER}" "${WORK}/umnikon.exe")
run(COMMAND "${sign}" "${WORK}/umnikon.exe")
signature("${WORK}/umnikon.exe" state)
if(NOT state STREQUAL "sound")
  message(FATAL_ERROR "the runner was not signed: ${state}")
endif()

# Packed with it, as the installed packer does with the installed signed runner.
set(sample "${SOURCE_DIR}/quizzes/qz_land")
run(COMMAND ${WINE_RUN} "${TOOL}" "${sample}/test.toml"
  --defaults "${SOURCE_DIR}/quizzes/shared/defaults.toml"
  --defaults "${SOURCE_DIR}/quizzes/shared/reveal_effects.toml"
  --runner "${WORK}/umnikon.exe" -o "${WORK}/Тестове")
set(program "${WORK}/Тестове/QZ_LAND.exe")
signature("${program}" state)
if(NOT state STREQUAL "none")
  message(FATAL_ERROR "the packed program must carry no signature until it is signed: ${state}")
endif()

# Started two folders deep on T:, unsigned and then signed: the test is found both times.
file(REMOVE_RECURSE "${DRIVE_T}/TEST" "${DRIVE_T}/Подписани")
set(here "${DRIVE_T}/Подписани/Компютър 1")
file(MAKE_DIRECTORY "${here}" "${DRIVE_T}/TEST")
run(COMMAND ${WINE_RUN} "${SETTINGS_TOOL}" write "${sample}/settings.toml"
  "${DRIVE_T}/TEST/QZ_LAND.CFG")
foreach(round unsigned signed)
  if(round STREQUAL "signed")
    run(COMMAND "${sign}" "${program}")
    signature("${program}" state)
    if(NOT state STREQUAL "sound")
      message(FATAL_ERROR "the packed program did not sign: ${state}")
    endif()
  endif()
  file(COPY_FILE "${program}" "${here}/QZ_LAND.exe")
  file(REMOVE "${DRIVE_T}/TEST/QZ_LAND.0AS")
  run(COMMAND ${WINE_RUN} "${here}/QZ_LAND.exe" DIRECTORY "${here}" OUTPUT said)
  if(NOT said MATCHES "started, question [1-9][0-9]*\n")
    message(FATAL_ERROR "the ${round} packed program did not start its test:\n${said}")
  endif()
endforeach()
file(REMOVE_RECURSE "${DRIVE_T}/TEST" "${DRIVE_T}/Подписани")
