# Where the libraries come from, per kind of build:
#   Debian (native)         Qt 6, toml++ and GoogleTest as Debian installs them (pkg-config, CMake
#                           packages).
#   Debian -> Windows       cross build with mingw-w64 (cmake/mingw-w64-x86_64.cmake): toml++ and
#                           stb_image from Debian's headers, used header-only; GoogleTest compiled
#                           from the sources in /usr/src/googletest. The tests run under Wine
#                           (cmake/wine-run.sh.in). With UMNIKON_WITH_QT (preset windows-gui): the
#                           static Qt and libxlsxwriter of devtools/windows_qt (cmake/WindowsQt.cmake).
#   Windows (native)        Qt from its installer, the other libraries from vcpkg (see
#                           docs/DEVELOPING.md, "Windows").
# Each library is reached through one target: umnikon_tomlplusplus, umnikon_stb_image, and
# GTest::gtest, GTest::gtest_main, GTest::gmock (tests/CMakeLists.txt).

if(UMNIKON_WITH_QT)
  if(CMAKE_CROSSCOMPILING AND WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsQt.cmake)
  endif()
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test)
endif()

# Headers of the Debian host given to the cross compiler: copied one library at a time into the
# build tree, so that the cross compiler never sees the rest of /usr/include (glibc's headers).
function(umnikon_host_headers out_dir)
  set(dir "${CMAKE_BINARY_DIR}/host-headers")
  foreach(entry IN LISTS ARGN)
    if(NOT EXISTS "/usr/include/${entry}")
      message(FATAL_ERROR "/usr/include/${entry} is missing (./dev.sh installs it)")
    endif()
    get_filename_component(folder "${dir}/${entry}" DIRECTORY)
    file(COPY "/usr/include/${entry}" DESTINATION "${folder}")
  endforeach()
  set(${out_dir} "${dir}" PARENT_SCOPE)
endfunction()

# toml++ (the teacher's tools read TOML).
add_library(umnikon_tomlplusplus INTERFACE)
if(CMAKE_CROSSCOMPILING)
  umnikon_host_headers(headers toml++)
  target_include_directories(umnikon_tomlplusplus SYSTEM INTERFACE "${headers}")
  target_compile_definitions(umnikon_tomlplusplus INTERFACE TOML_HEADER_ONLY=1)
elseif(UMNIKON_FUZZ)
  # From its headers, compiled with the fuzzing instrumentation like the rest of the tree.
  target_compile_definitions(umnikon_tomlplusplus INTERFACE TOML_HEADER_ONLY=1)
elseif(WIN32)
  find_package(tomlplusplus 3 CONFIG REQUIRED)
  target_link_libraries(umnikon_tomlplusplus INTERFACE tomlplusplus::tomlplusplus)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(TOMLPP REQUIRED IMPORTED_TARGET tomlplusplus)
  target_link_libraries(umnikon_tomlplusplus INTERFACE PkgConfig::TOMLPP)
endif()

# stb_image (the packer's pictures where Qt is not there), included as <stb_image.h>; Debian's
# libstb-dev and vcpkg's stb both keep it in a folder stb/.
add_library(umnikon_stb_image INTERFACE)
if(CMAKE_CROSSCOMPILING)
  umnikon_host_headers(headers stb/stb_image.h)
  target_include_directories(umnikon_stb_image SYSTEM INTERFACE "${headers}/stb")
else()
  find_path(UMNIKON_STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
  target_include_directories(umnikon_stb_image SYSTEM INTERFACE "${UMNIKON_STB_INCLUDE_DIR}")
endif()
