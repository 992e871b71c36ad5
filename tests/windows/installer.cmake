# The Windows installer as a school's administrator meets it, run with cmake -P by the test
# windows.installer (tests/windows/windows_tests.cmake):
#   - packaging/windows/make-installer.sh installs the build into a staging folder, signs every
#     program with a throw-away certificate made here (osslsigncode), and makes the installer
#     with makensis, signing it and its uninstaller as they are made; every signature is checked
#     against the certificate;
#   - the installer runs silently under Wine: the files, the Start-menu shortcuts and the entry in
#     "Programs and Features" are checked, and the installed umnikon-pack.exe and
#     umnikon-settings.exe write the sample's bundle and settings byte for byte as the Linux tools;
#     with the runner in the build, the installed packer makes the sample's program;
#   - the uninstaller runs silently and leaves nothing behind.
# -DWINE_RUN=<wine-run.sh> -DWINEPREFIX=<its prefix> -DBINARY_DIR=<Windows build>
# -DSOURCE_DIR=<source> -DLINUX_BUILD=<Linux build> -DWORK=<folder>
cmake_policy(VERSION 3.25)

function(run)
  cmake_parse_arguments(ARG "" "OUTPUT" "COMMAND" ${ARGN})
  execute_process(COMMAND ${ARG_COMMAND} WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result
    OUTPUT_VARIABLE output ERROR_VARIABLE error TIMEOUT 300)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARG_COMMAND}\nexit ${result}\n${output}\n${error}")
  endif()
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
    message(FATAL_ERROR "${windows} differs from ${linux}")
  endif()
endfunction()

# An ASCII path as a shortcut may keep it: in the system's code page, or in UTF-16LE; in hex.
function(shortcut_forms path out)
  string(REPLACE "/" "\\" path "${path}")
  string(HEX "${path}" narrow)
  string(REGEX REPLACE "(..)" "\\100" wide "${narrow}")
  set(${out} "${narrow}" "${wide}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
find_program(OPENSSL openssl REQUIRED)
find_program(OSSLSIGNCODE osslsigncode REQUIRED)

# A throw-away code-signing certificate, valid for a day.
run(COMMAND "${OPENSSL}" req -x509 -newkey rsa:3072 -sha256 -days 1 -nodes
  -subj "/CN=Umnikon CI throw-away code signing/O=Umnikon"
  -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning"
  -keyout "${WORK}/key.pem" -out "${WORK}/certificate.pem")
set(ENV{UMNIKON_SIGN_CERT} "${WORK}/certificate.pem")
set(ENV{UMNIKON_SIGN_KEY} "${WORK}/key.pem")
unset(ENV{UMNIKON_SIGN_PKCS12})
unset(ENV{UMNIKON_SIGN_TIMESTAMP})
set(setup "${WORK}/umnikon-setup.exe")
run(COMMAND "${SOURCE_DIR}/packaging/windows/make-installer.sh" "${BINARY_DIR}" "${setup}" --sign)
set(stage "${WORK}/umnikon-setup.stage")
file(STRINGS "${BINARY_DIR}/CMakeCache.txt" version REGEX "^CMAKE_PROJECT_VERSION:")
string(REGEX REPLACE ".*=" "" version "${version}")

function(expect_signed file)
  execute_process(COMMAND "${OSSLSIGNCODE}" verify -CAfile "${WORK}/certificate.pem" -in "${file}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(NOT result EQUAL 0 OR NOT output MATCHES "Signature verification: ok")
    message(FATAL_ERROR "${file} is not signed by the test certificate:\n${output}\n${error}")
  endif()
endfunction()
file(GLOB programs RELATIVE "${stage}/bin" "${stage}/bin/*.exe")
list(SORT programs)
message(STATUS "programs: ${programs}")
foreach(required umnikon-pack.exe umnikon-settings.exe)
  if(NOT required IN_LIST programs)
    message(FATAL_ERROR "${required} is not among the installed programs: ${programs}")
  endif()
endforeach()
foreach(program IN LISTS programs)
  expect_signed("${stage}/bin/${program}")
endforeach()
expect_signed("${setup}")

# A signed program still runs.
run(COMMAND "${WINE_RUN}" "${stage}/bin/umnikon-settings.exe" --help OUTPUT said)
if(NOT said MATCHES "umnikon-settings")
  message(FATAL_ERROR "the signed umnikon-settings.exe did not run: ${said}")
endif()

# Installed silently, as an administrator does on many computers at once.
set(drive_c "${WINEPREFIX}/drive_c")
set(installed "${drive_c}/Program Files/Umnikon")
set(menu "${drive_c}/ProgramData/Microsoft/Windows/Start Menu/Programs/Умникон")
file(REMOVE_RECURSE "${installed}" "${menu}")
run(COMMAND "${WINE_RUN}" "${setup}" /S)
foreach(program IN LISTS programs)
  expect_same_file("${installed}/bin/${program}" "${stage}/bin/${program}")
endforeach()
foreach(file bin/umnikon-prompt.cmd share/umnikon/shared/defaults.toml
    share/umnikon/shared/reveal_effects.toml share/umnikon/examples/qz_land/test.toml
    share/umnikon/examples/qz_land/settings.toml share/doc/umnikon/RAKOVODSTVO.md
    share/doc/umnikon/NOTICES.txt share/doc/umnikon/LGPL-3.txt uninstall.exe)
  if(NOT EXISTS "${installed}/${file}")
    message(FATAL_ERROR "the installer did not install ${file}")
  endif()
endforeach()
expect_signed("${installed}/uninstall.exe")

# The shortcuts, each with its target inside.
set(shortcuts "Команден ред на Умникон.lnk" "Примерен тест.lnk" "Премахване на Умникон.lnk"
  "Ръководство за учителя.lnk")
set(targets "bin/umnikon-prompt.cmd" "share/umnikon/examples/qz_land" "uninstall.exe"
  "share/doc/umnikon/RAKOVODSTVO.md")
if("umnikon-results.exe" IN_LIST programs)
  list(APPEND shortcuts "Резултати на класа.lnk")
  list(APPEND targets "bin/umnikon-results.exe")
endif()
file(GLOB made RELATIVE "${menu}" "${menu}/*")
list(SORT made)
set(expected ${shortcuts})
list(SORT expected)
if(NOT made STREQUAL expected)
  message(FATAL_ERROR "the Start-menu folder holds\n  ${made}\nnot\n  ${expected}")
endif()
foreach(shortcut target IN ZIP_LISTS shortcuts targets)
  file(READ "${menu}/${shortcut}" bytes HEX)
  shortcut_forms("Umnikon/${target}" forms)
  set(found FALSE)
  foreach(form IN LISTS forms)
    string(FIND "${bytes}" "${form}" at)
    if(at GREATER_EQUAL 0)
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "the shortcut ${shortcut} does not lead to ${target}")
  endif()
endforeach()

# "Programs and Features", as the registry holds it (exported in UTF-16, which keeps the name).
set(key "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Umnikon")
run(COMMAND "${WINE_RUN}" reg export "${key}" "${WORK}/uninstall.reg")
find_program(ICONV iconv REQUIRED)
execute_process(COMMAND "${ICONV}" -f UTF-16 -t UTF-8 "${WORK}/uninstall.reg" OUTPUT_VARIABLE entry)
string(REPLACE "\r" "" entry "${entry}")
foreach(value "\"DisplayName\"=\"Умникон\"" "\"DisplayVersion\"=\"${version}\""
    "\"QuietUninstallString\"=\"\\\"C:\\\\Program Files\\\\Umnikon\\\\uninstall.exe\\\" /S\"")
  string(FIND "${entry}" "${value}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the uninstall entry has no ${value}:\n${entry}")
  endif()
endforeach()

# The installed tools at work, from where the installer put them, on the installed sample.
set(bin "C:\\Program Files\\Umnikon\\bin")
set(sample "C:\\Program Files\\Umnikon\\share\\umnikon\\examples\\qz_land")
run(COMMAND "${WINE_RUN}" "${bin}\\umnikon-pack.exe" "${sample}\\test.toml"
  --bundle "${WORK}/qz_land.bundle")
expect_same_file("${WORK}/qz_land.bundle" "${LINUX_BUILD}/quizzes/qz_land.bundle")
run(COMMAND "${WINE_RUN}" "${bin}\\umnikon-settings.exe" write "${sample}\\settings.toml"
  "${WORK}/QZ_LAND.CFG")
execute_process(COMMAND "${LINUX_BUILD}/bin/umnikon-settings" write
  "${SOURCE_DIR}/quizzes/qz_land/settings.toml" "${WORK}/linux.CFG" OUTPUT_QUIET)
expect_same_file("${WORK}/QZ_LAND.CFG" "${WORK}/linux.CFG")
if("umnikon.exe" IN_LIST programs)
  file(MAKE_DIRECTORY "${WORK}/Тестове")
  run(COMMAND "${WINE_RUN}" "${bin}\\umnikon-pack.exe" "${sample}\\test.toml" -o "${WORK}/Тестове")
  if(NOT EXISTS "${WORK}/Тестове/QZ_LAND.exe")
    message(FATAL_ERROR "the installed packer did not make QZ_LAND.exe")
  endif()
  file(SIZE "${WORK}/Тестове/QZ_LAND.exe" packed)
  file(SIZE "${installed}/bin/umnikon.exe" runner)
  file(SIZE "${WORK}/qz_land.bundle" bundle)
  if(NOT packed GREATER runner OR NOT packed GREATER bundle)
    message(FATAL_ERROR "QZ_LAND.exe (${packed} bytes) is not the runner with the test attached")
  endif()
endif()

# Uninstalled silently. The uninstaller copies itself away and goes on from there, so its end is
# awaited by the folder's going.
run(COMMAND "${WINE_RUN}" "${installed}/uninstall.exe" /S)
foreach(i RANGE 120)
  if(NOT EXISTS "${installed}")
    break()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.5)
endforeach()
if(EXISTS "${installed}")
  file(GLOB_RECURSE left "${installed}/*")
  message(FATAL_ERROR "the uninstaller left ${installed}: ${left}")
endif()
if(EXISTS "${menu}")
  message(FATAL_ERROR "the uninstaller left the Start-menu folder ${menu}")
endif()
execute_process(COMMAND "${WINE_RUN}" reg query "${key}" RESULT_VARIABLE result
  OUTPUT_QUIET ERROR_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "the uninstaller left the uninstall entry ${key}")
endif()
