#!/bin/bash
# Screenshots of the main window for people to look at, not a test: the built
# quiz program on its sample test (questions and options in their own order),
# driven by keyboard and mouse through xdotool, under a virtual X server with
# the openbox window manager:
#   devtools/screenshots/main_window_screenshots.sh build/debug docs/screenshots
# Three looks: the design size on a 1280x1024 screen (the start, a question, the
# picture revealed, scrolled and opened whole), maximised on 2560x1440, and the
# design size at QT_SCALE_FACTOR=2. Needs xvfb-run, openbox, xdotool, xwininfo, ImageMagick
# (import) and unshare; the program gets a private results folder (its TEST
# folder lies at the mount point of its current directory).
set -euo pipefail

build=$(realpath "${1:?usage: $0 BUILD_DIR OUT_DIR}")
out=$(realpath "${2:?usage: $0 BUILD_DIR OUT_DIR}")
here=$(dirname "$(realpath "$0")")
source_dir=$(realpath "$here/../..")
program=$build/quizzes/qz_land
tool=$build/bin/umnikon-settings

if [ "${UMNIKON_SHOT_INNER:-}" != "1" ]; then
    for look in design maximised scaled; do
        case $look in
            design) screen=1280x1024 ;;
            *) screen=2560x1440 ;;
        esac
        UMNIKON_SHOT_INNER=1 UMNIKON_SHOT_LOOK=$look \
            xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$build" "$out"
    done
    exit 0
fi

look=$UMNIKON_SHOT_LOOK
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/results" "$work/root"
sed -e 's/^random_questions = 1/random_questions = 0/' \
    -e 's/^random_options = 1/random_options = 0/' \
    "$source_dir/quizzes/qz_land/settings.toml" >"$work/settings.toml"
"$tool" write "$work/settings.toml" "$work/results/QZ_LAND.CFG" >/dev/null

openbox >/dev/null 2>&1 &
sleep 1
[ "$look" = scaled ] && export QT_SCALE_FACTOR=2
unshare -rm sh -c 'mount -t tmpfs tmpfs "$1" && mkdir "$1/TEST" &&
    mount --bind "$2" "$1/TEST" && cd "$1" && exec "$3"' \
    sh "$work/root" "$work/results" "$program" &
for _ in $(seq 50); do
    wid=$(xdotool search --name "Тест по география" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.2
done
[ -n "$wid" ] || { echo "the window did not open" >&2; exit 1; }
sleep 1.5

# The position of the window's client area on the screen (the window manager's frame
# lies around it) and its size.
geometry() {
    local info
    info=$(xwininfo -id "$wid")
    X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WIDTH=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    HEIGHT=$(awk '/^ *Height:/ {print $2}' <<<"$info")
}
# The whole screen when the window fills it (or when asked with "screen"), else the
# window with its frame.
shot() {
    import -window root "$work/shot.png"
    geometry
    local sw
    sw=$(identify -format '%w' "$work/shot.png")
    if [ "$WIDTH" -ge $((sw - 10)) ] || [ "${2:-}" = screen ]; then
        cp "$work/shot.png" "$out/$1"
    else
        local left=$((X > 6 ? X - 6 : 0)) top=$((Y > 30 ? Y - 30 : 0))
        convert "$work/shot.png" -crop "$((WIDTH + 12))x$((HEIGHT + 36))+$left+$top" +repage "$out/$1"
    fi
    echo "$out/$1"
}
geometry
scale=1
[ "$look" = scaled ] && scale=2
menubar=$((HEIGHT - (8310 * scale + 7) / 15))
# Clicks a point given in design twips of the client area, wherever the window now is.
click() {
    geometry
    local x=$(($1 * WIDTH / 11880)) y=$((menubar + $2 * (HEIGHT - menubar) / 8310))
    xdotool mousemove "$((X + x))" "$((Y + y))" click 1
    sleep 0.4
}
maximise() {
    # openbox maximises a window on a double click on its title bar.
    geometry
    xdotool mousemove $((X + WIDTH / 2)) $((Y - 8))
    sleep 0.3
    xdotool click --repeat 2 --delay 100 1
    sleep 1.5
    geometry
}
register() {
    xdotool windowactivate --sync "$wid"
    # Letters outside the keyboard's layout need time, or some are lost.
    xdotool type --delay 150 "Мария Иванова Петрова"
    xdotool key Tab; xdotool type --delay 150 "12"
    xdotool key Tab; xdotool type --delay 150 "10б"
    xdotool key Tab Return
    sleep 1.5
}

case $look in
    design)
        shot main_01_start.png
        cp "$out/main_01_start.png" "$out/picture_01_start.png"
        register
        xdotool key 2; sleep 0.5
        shot main_02_question.png
        click 9350 6800                   # "Обясни": the explanation picture is revealed
        sleep 1.2
        shot picture_02_reveal_in_progress.png
        sleep 6
        shot picture_03_reveal_finished.png
        xdotool key Next; sleep 1         # question 2, whose picture is larger than the area
        click 7000 5500                   # the information box takes the focus
        xdotool key Tab Right Right Right Down Down; sleep 0.8
        shot picture_04_scrolled_large_picture.png
        xdotool key Return; sleep 1.5     # the whole picture in its own window
        shot picture_05_full_size_window.png screen
        ;;
    maximised)
        maximise
        register
        xdotool key 2; sleep 0.3
        click 9350 6800; sleep 7          # "Обясни", the reveal to its end
        shot main_03_maximised_2560x1440.png
        ;;
    scaled)
        register
        xdotool key 2; sleep 0.3
        click 9350 6800; sleep 7
        shot main_04_scale_factor_2.png
        ;;
esac
