# What `cmake --install` puts in place, and the Debian package CPack makes of it:
#   bin/umnikon, bin/umnikon-pack, bin/umnikon-settings, bin/umnikon-results
#   share/umnikon/shared/         the shared sections the packer reads (appearance, classes,
#                                 reveal effects)
#   share/umnikon/examples/qz_land/  the sample test source with its pictures and settings
#   share/doc/umnikon/            the teacher's guide and the other documents
# The packer finds the runner and share/umnikon/shared beside itself, so the installed files
# work with no other step.
# On Windows the same layout goes into a ZIP file (and an NSIS installer when NSIS is there), with
# the Qt libraries beside the programs (Qt's deployment script runs windeployqt); see
# docs/DEVELOPING.md, "Windows". The cross build from Debian has no Qt: its ZIP holds the tools.

include(GNUInstallDirs)
set(UMNIKON_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/umnikon")

install(TARGETS umnikon-pack umnikon-settings RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET umnikon)
  install(TARGETS umnikon umnikon-results RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(WIN32 AND UMNIKON_WITH_QT AND NOT CMAKE_CROSSCOMPILING)
  # windeployqt, run by Qt's own deployment script (Qt 6.5 or later), puts the Qt libraries, the
  # platform plugin and the image plugins beside the programs in bin/.
  foreach(program umnikon umnikon-results)
    qt_generate_deploy_app_script(TARGET ${program} OUTPUT_SCRIPT deploy_${program}
      NO_UNSUPPORTED_PLATFORM_ERROR)
    install(SCRIPT "${deploy_${program}}")
  endforeach()
endif()
install(FILES quizzes/shared/defaults.toml quizzes/shared/reveal_effects.toml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/umnikon/shared)
install(FILES quizzes/qz_land/test.toml quizzes/qz_land/settings.toml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/umnikon/examples/qz_land)
install(DIRECTORY quizzes/qz_land/pictures
  DESTINATION ${CMAKE_INSTALL_DATADIR}/umnikon/examples/qz_land
  FILES_MATCHING PATTERN "*.png")
install(FILES README.md docs/RAKOVODSTVO.md docs/TEACHER.md docs/AUTHORING.md
  DESTINATION ${UMNIKON_DOC_DIR})
include(cmake/InstallWindows.cmake)

if(WIN32)
  find_program(UMNIKON_MAKENSIS makensis)
  set(CPACK_GENERATOR ZIP)
  if(UMNIKON_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
  endif()
  set(CPACK_PACKAGE_INSTALL_DIRECTORY "Umnikon")
  set(CPACK_NSIS_DISPLAY_NAME "Umnikon ${PROJECT_VERSION}")
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  set(CPACK_NSIS_MODIFY_PATH ON)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
set(CPACK_PACKAGE_NAME umnikon)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Umnikon")
set(CPACK_PACKAGE_CONTACT "Umnikon team <umnikon@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz runner for school classes (in Bulgarian)")
set(CPACK_PACKAGE_DESCRIPTION
  "Umnikon runs a multiple-choice test for one student at a time and writes the results to a \
file the teacher opens in a spreadsheet. umnikon-pack makes the program of a test from its \
source in seconds; umnikon-settings writes the settings file of a test; umnikon-results \
shows and exports the results of a whole class.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's fonts: Times New Roman is shown as Liberation Serif.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core")
# Build files only: no test, benchmark or tool of the developers is installed.
set(CPACK_STRIP_FILES ON)
include(CPack)
