# A Windows tool's message as a teacher reads it in a console window: the tool runs under Wine
# inside a terminal (script gives it one), so that Wine hands it a real console, and the screen
# must show the Bulgarian words and the Cyrillic file name, not their UTF-8 bytes read as
# Latin-1 ("Ð³Ñ€ÐµÑˆÐºÐ°"). Run with cmake -P:
#   -DWINE_RUN=<wine-run.sh> -DTOOL=<umnikon-settings.exe> -DWORK=<folder>
cmake_policy(VERSION 3.25)
find_program(SCRIPT script REQUIRED)  # util-linux

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# A settings file that is not there: the tool names it in its error.
set(command "'${WINE_RUN}' '${TOOL}' print 'Липсващ файл.CFG'")
execute_process(COMMAND "${SCRIPT}" -qec "${command}" /dev/null
  WORKING_DIRECTORY "${WORK}" INPUT_FILE /dev/null
  RESULT_VARIABLE result OUTPUT_VARIABLE screen ERROR_VARIABLE error TIMEOUT 120)
# Wine's console draws on the terminal with control sequences: a move right by n is n blanks on
# the screen, the rest (cursor shown or hidden, line cleared) leaves no mark.
string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[1C" " " screen "${screen}")
string(REGEX REPLACE "${escape}\\[[0-9;?]*[A-Za-z]" "" screen "${screen}")
string(REPLACE "\r" "" screen "${screen}")
message(STATUS "the console showed:\n${screen}")
if(result EQUAL 0)
  message(FATAL_ERROR "printing a missing settings file must fail: ${result}\n${error}")
endif()
set(expected "грешка: Липсващ файл.CFG: файлът не може да се прочете")
string(FIND "${screen}" "${expected}" at)
if(at LESS 0)
  message(FATAL_ERROR "the console does not show \"${expected}\"")
endif()
