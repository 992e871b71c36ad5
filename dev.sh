#!/usr/bin/env bash
# One entry point for newcomers and CI.
#   ./dev.sh run   install what is needed, build, and start the quiz on the sample test
#   ./dev.sh test  install what is needed, build with the sanitizers, and run every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config git
          qt6-base-dev qt6-charts-dev libgl1-mesa-dev libtomlplusplus-dev
          libxlsxwriter-dev python3-openpyxl qt6-translations-l10n
          libgtest-dev libgmock-dev clang
          xvfb xauth fonts-dejavu-core fonts-liberation
          dbus dbus-x11 at-spi2-core python3-pyatspi python3-gi util-linux xdotool
          openbox x11-utils imagemagick)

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
        install_packages
        cmake --preset asan
        cmake --build --preset asan
        ctest --preset asan
        ;;
    run)
        install_packages
        cmake --preset debug
        cmake --build --preset debug
        tool=build/debug/tools/settings_tool/umnikon-settings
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
        exec build/debug/qz_land
        ;;
    *)
        echo "usage: $0 run | test" >&2
        exit 2
        ;;
esac
