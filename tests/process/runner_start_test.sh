#!/usr/bin/env bash
# The shipped runner started for real on a virtual display (run under xvfb-run):
#   no_test  the runner alone, with no test attached
#   cut      a packed program that lost its last 1000 bytes, as in a copy that stopped early
#   damaged  a packed program with one byte of its test changed
#   copied   a packed program copied on its own to another folder: it runs the test
# Each failure shows its Bulgarian stop box (found by its title "Умникон"), which Enter closes,
# and the program ends with exit code 1: never a crash.
#   runner_start_test.sh CASE RUNNER PROGRAM SETTINGS_TOOL SETTINGS_TOML WORK
# With UMNIKON_SHOTS set to a folder, a screenshot of each case lands there.
set -uo pipefail
case_name=$1 runner=$2 program=$3 settings_tool=$4 settings=$5 work=$6
rm -rf "$work" && mkdir -p "$work"

fail() { echo "FAIL ($case_name): $*" >&2; exit 1; }

shot() {
    [ -n "${UMNIKON_SHOTS:-}" ] && import -window root "$UMNIKON_SHOTS/runner_$case_name.png"
    return 0
}

# Starts a program, waits for its window named $2, closes it with $3 ("Return" or "kill"),
# and leaves the exit code in $status and the program's error output in $work/stderr.
run_until_window() {
    local prog=$1 title=$2 close=$3
    "$prog" 2>"$work/stderr" &
    local pid=$!
    local window
    window=$(timeout 60 xdotool search --sync --name "$title" 2>/dev/null | head -1)
    if [ -z "$window" ]; then
        kill -9 $pid 2>/dev/null
        wait $pid
        fail "no window named '$title' appeared; error output: $(cat "$work/stderr")"
    fi
    sleep 0.3
    shot
    if [ "$close" = kill ]; then
        kill -0 $pid || fail "the program was gone while its window showed"
        kill -9 $pid
    else
        xdotool windowfocus --sync "$window" key "$close"
    fi
    wait $pid
    status=$?
}

expect_stop_box() {
    local prog=$1 first_line=$2
    run_until_window "$prog" '^Умникон$' Return
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1; $(cat "$work/stderr")"
    grep -qF "$first_line" "$work/stderr" || fail "no '$first_line' in: $(cat "$work/stderr")"
    grep -qF "Програма: $prog" "$work/stderr" || fail "the box does not name $prog"
}

case $case_name in
    no_test)
        expect_stop_box "$runner" "В тази програма няма тест, затова тя не може да започне."
        ;;
    cut)
        cp "$program" "$work/QZ_LAND"
        truncate -s -1000 "$work/QZ_LAND"
        expect_stop_box "$work/QZ_LAND" "Файлът на програмата е непълен: тестът в него е отрязан."
        ;;
    damaged)
        cp "$program" "$work/QZ_LAND"
        size=$(stat -c %s "$work/QZ_LAND")
        printf '\xA5' | dd of="$work/QZ_LAND" bs=1 seek=$((size - 500)) conv=notrunc status=none
        expect_stop_box "$work/QZ_LAND" "Тестът в програмата е повреден и не може да започне."
        ;;
    copied)
        # A file system of its own, so that the program's results folder (TEST at the root of
        # the file system it starts from) is this test's alone.
        if unshare -rm true 2>/dev/null; then
            mkdir -p "$work/stick"
            export -f run_until_window fail shot
            export case_name work
            unshare -rm bash -c '
                set -uo pipefail
                mount -t tmpfs none "$1" || exit 3
                mkdir -p "$1/TEST" "$1/elsewhere"
                "$2" write "$3" "$1/TEST/QZ_LAND.CFG" >/dev/null 2>&1 || exit 4
                cp "$4" "$1/elsewhere/QZ_LAND"
                cd "$1/elsewhere"
                run_until_window ./QZ_LAND "Версия 1\.27" kill
                grep -q "Програма:" "$work/stderr" && fail "$(cat "$work/stderr")"
                exit 0
            ' copied "$work/stick" "$settings_tool" "$settings" "$program" || exit 1
        else
            # No private file system: with no settings file in the results folder the copied
            # program still reads its test and then stops with message 1; with one there, it
            # would leave a restart guard behind, so the case is skipped.
            mkdir -p "$work/elsewhere" && cp "$program" "$work/elsewhere/QZ_LAND" && cd "$work/elsewhere"
            folder=$("$settings_tool" results-folder)
            [ -e "$folder/QZ_LAND.CFG" ] && { echo "skipped: $folder holds a settings file"; exit 77; }
            run_until_window ./QZ_LAND '^Умникон$' Return
            [ "$status" -eq 0 ] || fail "exit status $status after message 1"
            grep -q "Програма:" "$work/stderr" && fail "the copied program did not read its test"
        fi
        ;;
    *)
        fail "unknown case"
        ;;
esac
echo "ok ($case_name)"
