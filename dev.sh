#!/usr/bin/env bash
# One entry point for newcomers and CI.
#   ./dev.sh run   install what is needed, build, pack the sample test with umnikon-pack and
#                  start its program
#   ./dev.sh test  install what is needed, check the formatting, build with the sanitizers, and run
#                  every test (the Debian package is built and its file list checked among them);
#                  then build the engine and the tools for Windows (mingw-w64) and run their tests
#                  under Wine, the installer's and the signing's among them; and, when the Windows
#                  Qt has been built, the runner and umnikon-results for Windows with their checks
#                  under Wine. `./dev.sh test linux` or `./dev.sh test windows` runs one part.
#   ./dev.sh windows-qt  build the static Qt for Windows from Debian's sources, once (about two
#                  hours on two shared cores; cached outside the tree, see docs/DEVELOPING.md)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config git
          qt6-base-dev qt6-charts-dev libgl1-mesa-dev libtomlplusplus-dev
          libxlsxwriter-dev python3-openpyxl qt6-translations-l10n
          libgtest-dev libgmock-dev clang clang-format
          xvfb xauth xdotool strace faketime util-linux
          fonts-dejavu-core fonts-liberation
          dbus dbus-x11 at-spi2-core python3-pyatspi python3-gi
          openbox x11-utils imagemagick
          dpkg-dev file
          g++-mingw-w64-x86-64-posix wine wine64 libstb-dev
          nsis osslsigncode openssl tzdata)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
}

case "${1:-}" in
    test)
        part="${2:-all}"
        case "$part" in all|linux|windows) ;; *) echo "usage: $0 test [linux|windows]" >&2; exit 2;; esac
        install_packages
        # Everybody's code in one form: the project's .clang-format, checked before anything builds.
        git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
        if [ "$part" != windows ]; then
            cmake --preset asan
            cmake --build --preset asan
            # Most whole-program tests wait on a window or a clock: they share the cores well.
            ctest --preset asan -j "$(( $(nproc) + 1 ))"
        fi
        if [ "$part" != linux ]; then
            # Windows: the engine, the tools and their tests cross-built with mingw-w64 and run
            # under Wine, the Windows tools held to the Linux ones of the asan build (built here
            # when it is missing).
            started=$SECONDS
            [ -x build/asan/bin/umnikon-settings ] || { cmake --preset asan && cmake --build --preset asan; }
            cmake --preset windows
            cmake --build --preset windows
            ctest --preset windows -j 2
            echo "The Windows build and its tests took $(( SECONDS - started )) s."
            # The Windows Qt programs, when the Windows Qt is there (./dev.sh windows-qt).
            if qt=$(devtools/windows_qt/build-qt.sh --check); then
                started=$SECONDS
                cmake --preset windows-gui
                cmake --build --preset windows-gui
                ctest --preset windows-gui
                echo "The Windows Qt programs and their checks took $(( SECONDS - started )) s."
            else
                echo "SKIPPED: the Windows GUI checks (the runner and umnikon-results built for" \
                     "Windows and run under Wine): there is no Windows Qt in $qt." \
                     "'./dev.sh windows-qt' builds it."
            fi
        fi
        ;;
    windows-qt)
        install_packages
        devtools/windows_qt/build-qt.sh
        ;;
    run)
        install_packages
        cmake --preset debug
        cmake --build --preset debug
        tool=build/debug/bin/umnikon-settings
        # The program reads its settings from, and writes its results to, the
        # folder TEST at the root of the file system it is started from.
        folder=$("$tool" results-folder)
        if [ ! -d "$folder" ] || [ ! -w "$folder" ]; then
            mkdir -p "$folder" 2>/dev/null && [ -w "$folder" ] ||
                { sudo mkdir -p "$folder" && sudo chown "$(id -u):$(id -g)" "$folder"; }
        fi
        if [ ! -f "$folder/QZ_LAND.CFG" ]; then
            "$tool" write quizzes/qz_land/settings.toml "$folder/QZ_LAND.CFG"
            echo "Wrote the sample settings file $folder/QZ_LAND.CFG"
        fi
        # The build packed the sample test with umnikon-pack, as a teacher packs a test.
        exec build/debug/quizzes/qz_land
        ;;
    *)
        echo "usage: $0 run | test [linux|windows] | windows-qt" >&2
        exit 2
        ;;
esac
