# The Qt programs of the Windows cross build (the preset windows-gui) link the static Qt 6 for
# mingw-w64 that devtools/windows_qt/build-qt.sh builds from Debian's sources and keeps outside
# the tree (./dev.sh windows-qt), with the host tools of Debian's Qt (moc, rcc, uic), and the
# static libxlsxwriter built beside it. UMNIKON_WINDOWS_QT names that folder; left empty, the
# script says where it is, and configuring stops when it is not complete.
set(UMNIKON_WINDOWS_QT "" CACHE PATH
  "The static Windows Qt of devtools/windows_qt/build-qt.sh (found by the script when empty)")
if(NOT UMNIKON_WINDOWS_QT)
  execute_process(COMMAND "${PROJECT_SOURCE_DIR}/devtools/windows_qt/build-qt.sh" --check
    OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE incomplete)
  if(incomplete)
    message(FATAL_ERROR "The Windows Qt is not built (it goes to ${prefix}): `./dev.sh windows-qt` "
      "builds it (devtools/windows_qt/build-qt.sh), or set UMNIKON_WINDOWS_QT")
  endif()
  set(UMNIKON_WINDOWS_QT "${prefix}" CACHE PATH
    "The static Windows Qt of devtools/windows_qt/build-qt.sh (found by the script when empty)" FORCE)
endif()
message(STATUS "The Windows Qt: ${UMNIKON_WINDOWS_QT}")
list(APPEND CMAKE_FIND_ROOT_PATH "${UMNIKON_WINDOWS_QT}")
list(APPEND CMAKE_PREFIX_PATH "${UMNIKON_WINDOWS_QT}")
# moc, rcc and uic of the same version, from Debian's qt6-base-dev-tools.
file(GLOB host_info /usr/lib/*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake)
list(GET host_info 0 host_info)
get_filename_component(host_cmake "${host_info}" DIRECTORY)
get_filename_component(host_cmake "${host_cmake}" DIRECTORY)
set(QT_HOST_PATH /usr CACHE PATH "The Qt whose tools the cross build runs")
set(QT_HOST_PATH_CMAKE_DIR "${host_cmake}" CACHE PATH "Its CMake packages")

# Qt's own texts in Bulgarian (the buttons of its boxes, its file dialogs) go inside the program,
# with a qt.conf that points Qt's translations there: a packed test stays one file.
#   umnikon_windows_qt_resources(<target>)
function(umnikon_windows_qt_resources target)
  set(dir "${CMAKE_BINARY_DIR}/windows-qt-resources")
  file(WRITE "${dir}/etc/qt.conf" "[Paths]\nTranslations=:/qt/translations\n")
  file(COPY "${UMNIKON_WINDOWS_QT}/translations/qtbase_bg.qm" DESTINATION "${dir}/translations")
  qt_add_resources(${target} umnikon_windows_qt_files PREFIX /qt BASE "${dir}"
    FILES "${dir}/etc/qt.conf" "${dir}/translations/qtbase_bg.qm")
endfunction()
