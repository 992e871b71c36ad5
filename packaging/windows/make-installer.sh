#!/usr/bin/env bash
# Makes the Windows installer of a Windows build tree (the cross build, or a Windows one copied
# over):
#   make-installer.sh BUILD_DIR SETUP.exe [--sign]
# It installs the build into a staging folder beside SETUP.exe (cmake --install), signs the
# programs there and then the installer and its uninstaller with --sign (sign.sh, which takes the
# certificate from the environment), and runs Debian's makensis on umnikon.nsi.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR SETUP.exe [--sign]" >&2; exit 2; }
build=$1
setup=$(realpath -m "$2")
sign=${3:-}
command -v makensis >/dev/null || { echo "make-installer.sh: makensis is not installed (Debian's nsis)" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "make-installer.sh: $build is not a configured build tree" >&2; exit 1; }
stage="${setup%.exe}.stage"
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
[ -f "$stage/bin/umnikon-pack.exe" ] || { echo "make-installer.sh: $build is not a Windows build" >&2; exit 1; }

defines=()
if [ "$sign" = "--sign" ]; then
    "$here/sign.sh" "$stage"/bin/*.exe
    defines+=("-DSIGN=$here/sign.sh")
fi
mkdir -p "$(dirname "$setup")"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
    "${defines[@]}" "$here/umnikon.nsi"
echo "$setup"
