# What a Windows installation holds besides the programs (included by cmake/Install.cmake):
#   bin/umnikon-prompt.cmd        the command prompt of the Start-menu shortcut
#   share/doc/umnikon/NOTICES.txt the libraries inside the programs and what their licences give
#   share/doc/umnikon/licenses/   (cross build) the Debian copyright files of those libraries,
#                                 and the texts of the GNU licences
# The NSIS installer (packaging/windows/umnikon.nsi) is made from this tree.
if(NOT WIN32)
  return()
endif()
install(PROGRAMS packaging/windows/umnikon-prompt.cmd DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/windows/NOTICES.txt DESTINATION ${UMNIKON_DOC_DIR})
if(NOT CMAKE_CROSSCOMPILING)
  return()
endif()
# Each library linked into a Windows program, by the Debian package whose copyright file
# states its licence (the Windows build is made from the same sources).
set(packages libtomlplusplus-dev libstb-dev mingw-w64-x86-64-dev gcc-mingw-w64-base)
if(UMNIKON_WITH_QT)
  list(APPEND packages libqt6core6 libqt6charts6 libxlsxwriter-dev libz-mingw-w64-dev)
endif()
foreach(package IN LISTS packages)
  install(FILES /usr/share/doc/${package}/copyright
    DESTINATION ${UMNIKON_DOC_DIR}/licenses RENAME ${package}.txt)
endforeach()
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION ${UMNIKON_DOC_DIR} RENAME LGPL-3.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION ${UMNIKON_DOC_DIR} RENAME GPL-3.txt)
