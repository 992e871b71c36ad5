#!/usr/bin/env bash
# Builds the Windows libraries of the Qt programs (the runner and umnikon-results) on Debian:
#   Qt 6.4.2 base (Core, Gui, Widgets, Test, the windows platform plugin, the image readers) and
#   Qt Charts, STATIC, from Debian's source packages, with mingw-w64 (posix threads), against the
#   host tools of the installed Qt (qt6-base-dev-tools, the same version);
#   libxlsxwriter, static, from Debian's source package, against Debian's zlib for mingw-w64;
#   Qt's Bulgarian translations (the .qm files of qt6-translations-l10n, which are the same
#   bytes on every system).
# Static, so that a packed test is one .exe that starts from a stick, C:\TEST\ or a share with no
# DLL beside it.
#
# The result is kept outside the tree, in
#   ${UMNIKON_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-~/.cache}/umnikon}/qt-6.4.2-mingw-static-<key>
# where <key> is a hash of the versions and of every option below; a build that is there already
# is reused at once. An interrupted build goes on where it stopped when the script runs again.
#
#   build-qt.sh             build (or find) the libraries and print their folder
#   build-qt.sh --prefix    print the folder the libraries have, or would have, and nothing else
#   build-qt.sh --check     print the folder and exit 0 when the libraries are complete, 1 if not
#
# It runs at low priority (nice 19) on at most UMNIKON_QT_JOBS (2) jobs: the build shares the
# machine. Needs root or sudo for apt (a deb-src line and the build's packages).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache_root=${UMNIKON_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/umnikon}
jobs=${UMNIKON_QT_JOBS:-2}

# Debian packages whose versions the build takes: the sources are fetched at the versions of the
# host packages installed, so the host tools (moc, rcc, uic) and the Windows libraries agree.
HOST_QT=qt6-base-dev-tools
HOST_CHARTS=qt6-charts-dev
HOST_TRANSLATIONS=qt6-translations-l10n
HOST_XLSX=libxlsxwriter-dev
MINGW_CXX=g++-mingw-w64-x86-64-posix
BUILD_PACKAGES=(dpkg-dev cmake ninja-build perl python3 xz-utils "$MINGW_CXX"
                qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-translations-l10n
                libxlsxwriter-dev libz-mingw-w64-dev)

# What the programs use and nothing else: a static Qt with every third-party library it needs
# built in from its own 3rdparty folder (zlib, libpng, libjpeg, harfbuzz, freetype, pcre2,
# double-conversion), never the host's (pkg-config off).
QTBASE_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DINPUT_openssl=no
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
    # -no-opengl as configure says it; FEATURE_opengl=OFF alone leaves dynamic OpenGL on, and
    # the windows plugin does not build then. Direct2D stays: Qt's DirectWrite fonts need it.
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_accessibility=ON
    # Debian's source has no wintab (its licence forbids changes), which pen tablets need.
    -DFEATURE_tabletevent=OFF
)
CHARTS_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_charts_qml=OFF
)
# Its own minizip (Debian has none for mingw); no MD5, which it needs only to store a picture
# inserted twice once, and the workbook holds no pictures.
XLSX_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
    -DUSE_SYSTEM_MINIZIP=OFF -DUSE_NO_MD5=ON
)
# The Qt translations the programs load (QLibraryInfo's TranslationsPath, "qtbase_bg").
TRANSLATIONS=(qtbase_bg.qm qt_bg.qm)

die() { echo "build-qt: $*" >&2; exit 1; }

# The version of the source package an installed package was built from (a rebuild of the same
# source adds "+b1" to the package's own version, not to its source's).
version_of() {
    dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_build_packages() {
    local missing=()
    for p in "${BUILD_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    as_root apt-get update
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y "${missing[@]}"
}

# The source packages come from the archive apt already uses for binaries: a deb-src entry is
# added beside each deb entry that has none (deb822 files and one-line lists alike).
ensure_deb_src() {
    apt-cache showsrc "$HOST_QT" 2>/dev/null | grep -q '^Package:' && return 0
    local list=/etc/apt/sources.list.d/umnikon-deb-src.sources
    local entries
    entries=$(python3 - <<'PY'
import glob, re
out = []
def add(uris, suites, comps, signed):
    out.append("Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n%s" % (
        uris, suites, comps, ("Signed-By: %s\n" % signed) if signed else ""))
for path in glob.glob("/etc/apt/sources.list.d/*.sources") + ["/etc/apt/sources.list"]:
    try:
        text = open(path, encoding="utf-8").read()
    except OSError:
        continue
    if path.endswith(".sources"):
        for stanza in re.split(r"\n\s*\n", text):
            fields = {}
            for line in stanza.splitlines():
                if line.startswith("#") or ":" not in line or line[:1].isspace():
                    continue
                key, value = line.split(":", 1)
                fields[key.strip().lower()] = value.strip()
            if "deb" in fields.get("types", "").split() and "deb-src" not in fields["types"].split() \
                    and fields.get("enabled", "yes") != "no" and "debian" in fields.get("uris", ""):
                add(fields["uris"], fields.get("suites", ""), fields.get("components", ""),
                    fields.get("signed-by"))
    else:
        for line in text.splitlines():
            m = re.match(r"\s*deb\s+(\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s+(.*)", line)
            if m and "debian" in m.group(2):
                signed = re.search(r"signed-by=(\S+?)[\] ]", m.group(1) or "")
                add(m.group(2), m.group(3), m.group(4).strip(), signed.group(1) if signed else None)
print("\n".join(out), end="")
PY
)
    [ -n "$entries" ] || die "no Debian archive found among apt's sources to add a deb-src line for"
    echo "build-qt: adding the source packages of apt's Debian archive ($list)" >&2
    printf '%s' "$entries" | as_root tee "$list" >/dev/null
    as_root apt-get update >/dev/null
    apt-cache showsrc "$HOST_QT" 2>/dev/null | grep -q '^Package:' ||
        die "apt still finds no source package $HOST_QT after adding $list"
}

qt_version=$(version_of "$HOST_QT")
charts_version=$(version_of "$HOST_CHARTS")
translations_version=$(version_of "$HOST_TRANSLATIONS")
xlsx_version=$(version_of "$HOST_XLSX")
mingw_version=$(version_of "$MINGW_CXX")

key_text() {
    printf 'recipe 1\n%s %s\n%s %s\n%s %s\n%s %s\n%s %s\n' \
        "$HOST_QT" "$qt_version" "$HOST_CHARTS" "$charts_version" \
        "$HOST_TRANSLATIONS" "$translations_version" "$HOST_XLSX" "$xlsx_version" \
        "$MINGW_CXX" "$mingw_version"
    printf 'qtbase %s\n' "${QTBASE_OPTIONS[@]}"
    printf 'charts %s\n' "${CHARTS_OPTIONS[@]}"
    printf 'xlsx %s\n' "${XLSX_OPTIONS[@]}"
    printf 'translation %s\n' "${TRANSLATIONS[@]}"
    cat "$here/mingw-w64-posix.cmake"
}
key=$(key_text | sha256sum | cut -c1-12)
upstream=${qt_version%%+*}
upstream=${upstream%%-*}
prefix="$cache_root/qt-${upstream:-6.4.2}-mingw-static-$key"

case "${1:-}" in
    --prefix) echo "$prefix"; exit 0 ;;
    --check) echo "$prefix"; [ -f "$prefix/.complete" ]; exit $? ;;
    "") ;;
    *) echo "usage: $0 [--prefix | --check]" >&2; exit 2 ;;
esac

if [ -f "$prefix/.complete" ] && [ ! -f "$prefix/.charts-missing" ]; then
    echo "build-qt: the Windows Qt is there already" >&2
    echo "$prefix"
    exit 0
fi

install_build_packages
qt_version=$(version_of "$HOST_QT")
charts_version=$(version_of "$HOST_CHARTS")
translations_version=$(version_of "$HOST_TRANSLATIONS")
xlsx_version=$(version_of "$HOST_XLSX")
mingw_version=$(version_of "$MINGW_CXX")
new_key=$(key_text | sha256sum | cut -c1-12)
if [ "$new_key" != "$key" ]; then
    # The packages just installed changed the versions: the key follows them.
    exec "$0" "$@"
fi
ensure_deb_src

# The build folder is kept until the result is complete, and named in the result's folder: an
# interrupted build goes on in it, where it stopped.
mkdir -p "$prefix"
if [ -f "$prefix/.work" ]; then
    work=$(cat "$prefix/.work")
else
    work="$cache_root/build-$key"
    echo "$work" >"$prefix/.work"
fi
mkdir -p "$work"
cp "$here/mingw-w64-posix.cmake" "$prefix/mingw-w64-posix.cmake"
# The build's time is added up over interrupted runs, for BUILD-INFO.txt.
started=$SECONDS
spent_before=$(cat "$work/seconds" 2>/dev/null || echo 0)
trap 'echo $(( spent_before + SECONDS - started )) >"$work/seconds"' EXIT
run() { nice -n 19 "$@"; }

# Fetches and unpacks a source package at an exact version, with Debian's patches applied.
unpack() {  # package version folder
    local package=$1 version=$2 folder=$3
    [ -f "$work/$folder/.unpacked" ] && return 0
    rm -rf "${work:?}/$folder" "$work/download-$package"
    mkdir -p "$work/download-$package"
    if ! (cd "$work/download-$package" && apt-get source --download-only "$package=$version" >&2); then
        echo "build-qt: apt-get source $package=$version failed: its files cannot be fetched from the archive" >&2
        return 1
    fi
    dpkg-source --no-check -x "$work/download-$package"/*.dsc "$work/$folder" >/dev/null
    touch "$work/$folder/.unpacked"
}

# Qt's Bulgarian translations, where QLibraryInfo's TranslationsPath points in the static Qt;
# the programs also carry them inside (a packed test is one file).
mkdir -p "$prefix/translations"
for qm in "${TRANSLATIONS[@]}"; do
    cp "/usr/share/qt6/translations/$qm" "$prefix/translations/$qm"
done

# libxlsxwriter, against Debian's zlib for mingw-w64.
[ -n "$xlsx_version" ] || die "$HOST_XLSX is not installed"
if [ ! -f "$prefix/lib/libxlsxwriter.a" ]; then
    unpack libxlsxwriter "$xlsx_version" libxlsxwriter-src || die "no source of libxlsxwriter"
    run cmake -G Ninja -S "$work/libxlsxwriter-src" -B "$work/libxlsxwriter-build" \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-posix.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${XLSX_OPTIONS[@]}" >"$work/libxlsxwriter-configure.log" 2>&1 ||
        { tail -40 "$work/libxlsxwriter-configure.log" >&2; die "configuring libxlsxwriter failed (log: $work/libxlsxwriter-configure.log)"; }
    run cmake --build "$work/libxlsxwriter-build" -j "$jobs"
    run cmake --install "$work/libxlsxwriter-build" >/dev/null
fi

# Qt base.
[ -n "$qt_version" ] || die "$HOST_QT is not installed"
if [ ! -f "$prefix/.qtbase-installed" ]; then
    unpack qt6-base "$qt_version" qtbase-src || die "no source of Qt base"
    run cmake -G Ninja -S "$work/qtbase-src" -B "$work/qtbase-build" \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-posix.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
        "${QTBASE_OPTIONS[@]}" >"$work/qtbase-configure.log" 2>&1 ||
        { tail -40 "$work/qtbase-configure.log" >&2; die "configuring Qt base failed (log: $work/qtbase-configure.log)"; }
    run cmake --build "$work/qtbase-build" -j "$jobs"
    run cmake --install "$work/qtbase-build" >/dev/null
    touch "$prefix/.qtbase-installed"
fi

# Qt Charts, with the Qt just built. Where its source cannot be fetched the rest is still complete:
# the runner does not need it, and umnikon-results is built without its charts page (the
# project's CMake says so). The next run of this script tries Qt Charts again.
[ -n "$charts_version" ] || die "$HOST_CHARTS is not installed"
charts_note="Qt Charts: built"
if [ ! -f "$prefix/lib/cmake/Qt6Charts/Qt6ChartsConfig.cmake" ]; then
    if unpack qt6-charts "$charts_version" qtcharts-src; then
        run "$prefix/bin/qt-cmake" -G Ninja -S "$work/qtcharts-src" -B "$work/qtcharts-build" \
            -DCMAKE_INSTALL_PREFIX="$prefix" "${CHARTS_OPTIONS[@]}" >"$work/qtcharts-configure.log" 2>&1 ||
            { tail -40 "$work/qtcharts-configure.log" >&2; die "configuring Qt Charts failed (log: $work/qtcharts-configure.log)"; }
        run cmake --build "$work/qtcharts-build" -j "$jobs"
        run cmake --install "$work/qtcharts-build" >/dev/null
        rm -f "$prefix/.charts-missing"
    else
        charts_note="Qt Charts: NOT built, its source package qt6-charts=$charts_version could not be fetched"
        touch "$prefix/.charts-missing"
        echo "build-qt: WARNING: $charts_note; umnikon-results.exe will have no charts page" >&2
    fi
fi

trap - EXIT
seconds=$(( spent_before + SECONDS - started ))
{
    echo "Windows libraries for Umnikon, built by devtools/windows_qt/build-qt.sh on $(date -u +%Y-%m-%d)"
    key_text
    echo "$charts_note"
    echo "build time: ${seconds} s with ${jobs} jobs at nice 19"
    echo "size: $(du -sh "$prefix" | cut -f1)"
} >"$prefix/BUILD-INFO.txt"
touch "$prefix/.complete"
rm -rf "$work" "$prefix/.work"
echo "build-qt: done in ${seconds} s; $(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$prefix"
