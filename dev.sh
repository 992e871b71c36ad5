#!/usr/bin/env bash
# One entry point for newcomers and CI.
#   ./dev.sh run   install what is needed, build, and start the quiz on the sample test
#   ./dev.sh test  install what is needed, build with the sanitizers, and run every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config git
          qt6-base-dev libgl1-mesa-dev libtomlplusplus-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang
          xvfb xauth fonts-dejavu-core fonts-liberation)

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
        exec build/debug/tools/settings_tool/umnikon-settings ensure-sample-and-run "$@"
        ;;
    *)
        echo "usage: $0 run | test" >&2
        exit 2
        ;;
esac
