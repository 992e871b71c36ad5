#!/usr/bin/env python3
"""The Windows programs with their windows, under Wine in a private X server (Xvfb, openbox),
driven by the keyboard as a student and a teacher drive them (xdotool).

  gui_checks.py program --wine-run W --program QZ_LAND.exe --settings-tool umnikon-settings.exe
                --linux-program qz_land --linux-settings-tool umnikon-settings --source S
                --work DIR [--shots DIR]
      The sample test packed for Windows starts on drive X: (a folder of DIR), two folders deep;
      a student registers with a Cyrillic name, answers two questions and leaves with "Изход".
      X:\\TEST\\ then holds the result file, which must be the Linux program's, driven the same
      way, byte for byte but for the date, the time and the seconds spent on each question.
  gui_checks.py results --wine-run W --results-program umnikon-results.exe
                --linux-results-program umnikon-results --reader read_workbook.py
                --result-files DIR --work DIR [--shots DIR]
      umnikon-results.exe reads a folder of result files (those the program check left in DIR)
      and writes the class's workbook, which openpyxl reads back (read_workbook.py, the Linux
      tests' reader) as it reads the Linux program's workbook of the same folder.

Exit code 0 when every check holds; what failed is printed.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

MAIN_WINDOW = "Версия 1.27$"
BOX = "^Умникон$"
NAME = "Ана Петрова"
NUMBER = "7"
CLASS = "7а"


class Failure(Exception):
    pass


def run(argv, env=None, timeout=120, check=True, cwd=None):
    done = subprocess.run(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    if check and done.returncode != 0:
        raise Failure("%s: exit %d\n%s" % (" ".join(argv), done.returncode,
                                           done.stdout.decode("utf-8", "replace")))
    return done.stdout.decode("utf-8", "replace")


class Display:
    """A private X server with a window manager, for one check."""

    def __init__(self, size="1280x1024"):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.name = ":" + number
        self.env = dict(os.environ, DISPLAY=self.name)
        self.manager = None
        if shutil.which("openbox"):
            self.manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL)
            time.sleep(1.0)
        # Then (openbox sets a layout of its own as it starts) the Bulgarian phonetic layout:
        # Cyrillic letters are typed by their keys, as a student types them. (xdotool's own way,
        # a key remapped for each letter not on the keyboard, loses letters: the program reads
        # some keys before it has seen the new map.)
        run(["setxkbmap", "-layout", "bg", "-variant", "phonetic"], env=self.env)


    def close(self):
        for process in (self.manager, self.server):
            if process is not None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()

    def windows(self, pattern):
        found = run(["xdotool", "search", "--onlyvisible", "--name", pattern], env=self.env,
                    check=False)
        return [line for line in found.split() if line.isdigit()]

    def wait_for_window(self, pattern, process, patience=90):
        deadline = time.monotonic() + patience
        while time.monotonic() < deadline:
            found = self.windows(pattern)
            if found:
                return found[0]
            if process is not None and process.poll() is not None:
                raise Failure("the program ended before its window %r opened:\n%s"
                              % (pattern, process.output()))
            time.sleep(0.2)
        raise Failure("no window %r within %d s" % (pattern, patience))

    def keys(self, window, *keys):
        run(["xdotool", "windowactivate", "--sync", window], env=self.env, check=False)
        run(["xdotool", "windowfocus", "--sync", window], env=self.env, check=False)
        run(["xdotool", "key", "--delay", "80"] + list(keys), env=self.env)

    def type(self, window, text):
        keys = []
        for c in text:
            if c.lower() not in PHONETIC_KEYS:
                raise Failure("no key for %r in the phonetic layout" % c)
            key = str(PHONETIC_KEYS[c.lower()])
            keys.append("shift+" + key if c != c.lower() else key)
        self.keys(window, *keys)

    def screenshot(self, path):
        run(["import", "-window", "root", path], env=self.env)


# The keys (X key codes of a PC keyboard) of the letters typed here in the Bulgarian phonetic
# layout.
PHONETIC_KEYS = {
    "а": 38, "б": 56, "в": 25, "г": 42, "д": 40, "е": 26, "и": 31, "к": 45, "л": 46, "м": 58,
    "н": 57, "о": 32, "п": 33, "р": 27, "с": 39, "т": 28, "у": 30, " ": 65,
    "1": 10, "2": 11, "3": 12, "4": 13, "5": 14, "6": 15, "7": 16, "8": 17, "9": 18, "0": 19,
}


class Program:
    """A program started in the background, its output kept in a file."""

    def __init__(self, argv, env, cwd, log):
        self.log = log
        with open(log, "wb") as out:
            self.process = subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                            stdout=out, stderr=subprocess.STDOUT,
                                            start_new_session=True)

    def poll(self):
        return self.process.poll()

    def wait(self, patience=60):
        try:
            return self.process.wait(patience)
        except subprocess.TimeoutExpired:
            self.kill()
            raise Failure("the program did not end within %d s:\n%s" % (patience, self.output()))

    def kill(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()

    def output(self):
        with open(self.log, "rb") as log:
            return log.read().decode("utf-8", "replace")


# The settings of the runs: a typed registration, a CSV result file that keeps earlier runs,
# questions and options in their own order (so that two runs driven alike give the same lines)
# and no training mode (whose boxes would ask before every next question).
SETTINGS = """test = "QZ_LAND"
version = "1.27"

[settings]
registration_required = 1
help_aids = 1
going_back = 1
evaluation = 1
show_time = 1
result_format = 1
result_file_number = 1

[[grade]]
threshold = 50
name = "Среден (3.00)"

[[grade]]
threshold = 75
name = "Много добър (5.00)"
"""


def settings_description(work):
    path = os.path.join(work, "settings.toml")
    with open(path, "w", encoding="utf-8") as f:
        f.write(SETTINGS)
    return path


def wait_for_growth(path, size, program, patience=30):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        if os.path.exists(path) and os.path.getsize(path) > size:
            return
        if program.poll() is not None:
            raise Failure("the program ended early:\n" + program.output())
        time.sleep(0.1)
    raise Failure("%s did not grow within %d s:\n%s" % (path, patience, program.output()))


def drive_a_run(display, program, result_file, shots=None, prefix=""):
    """The registration with a typed Cyrillic name, number and class, two answers, "Изход" and
    Yes, as a student does it with the keyboard."""
    window = display.wait_for_window(MAIN_WINDOW, program)
    time.sleep(2.5)
    if shots:
        display.screenshot(os.path.join(shots, prefix + "01_start.png"))
    display.type(window, NAME)
    display.keys(window, "Tab")
    display.type(window, NUMBER)
    display.keys(window, "Tab")
    display.type(window, CLASS)
    display.keys(window, "Tab", "Return")
    # "Въведи" writes the start line before the first question shows.
    wait_for_growth(result_file, 0, program)
    time.sleep(1.0)
    if shots:
        display.screenshot(os.path.join(shots, prefix + "02_question.png"))
    display.keys(window, "1", "Next")
    time.sleep(0.5)
    display.keys(window, "2", "Next")
    time.sleep(0.5)
    size = os.path.getsize(result_file)
    display.keys(window, "ctrl+q")
    box = display.wait_for_window(BOX, program, patience=30)
    display.keys(box, "shift+Tab", "space")  # Yes; No is the default
    code = program.wait(60)
    if code != 0:
        raise Failure("the program ended with %d:\n%s" % (code, program.output()))
    if os.path.getsize(result_file) <= size:
        raise Failure("leaving wrote no report:\n" + program.output())


MASKS = [
    (re.compile(r" Дата ,\d\d-\d\d-\d{4}, Час ,\d\d:\d\d:\d\d,".encode("cp1251")),
     " Дата ,<date>, Час ,<time>,".encode("cp1251")),
]


def masked_lines(data):
    """The lines of a result file with the date, the time and the seconds per question masked."""
    lines = data.split(b"\r\n")
    out = []
    for line in lines:
        for pattern, replacement in MASKS:
            line = pattern.sub(replacement, line)
        fields = line.split(b",")
        # A question line: test, class, number, name, question, answer, validity, weight,
        # seconds, tries, hints.
        if len(fields) == 11 and re.fullmatch(rb" *\d+", fields[4]):
            fields[8] = b"<seconds>"
            line = b",".join(fields)
        out.append(line)
    return out


def check_program(args):
    work = args.work
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    description = settings_description(work)
    prefix = args.wineprefix

    # Windows: drive X: is a folder of the work folder; the program lies two folders deep.
    drive = os.path.join(work, "drive_x")
    os.makedirs(os.path.join(drive, "TEST"))
    here = os.path.join(drive, "Кабинет по география", "Компютър 3")
    os.makedirs(here)
    shutil.copyfile(args.program, os.path.join(here, "QZ_LAND.exe"))
    link = os.path.join(prefix, "dosdevices", "x:")
    run([args.wine_run, "cmd", "/c", "exit"])  # the prefix exists
    if os.path.lexists(link):
        os.remove(link)
    os.symlink(drive, link)
    run([args.wine_run, args.settings_tool, "write", description, "X:\\TEST\\QZ_LAND.CFG"])

    display = Display()
    try:
        program = Program([args.wine_run, "X:\\Кабинет по география\\Компютър 3\\QZ_LAND.exe"],
                          display.env, here, os.path.join(work, "windows.log"))
        try:
            drive_a_run(display, program, os.path.join(drive, "TEST", "QZ_LAND01.CSV"),
                        args.shots, "windows_")
        finally:
            program.kill()
    finally:
        display.close()
    files = sorted(os.listdir(os.path.join(drive, "TEST")))
    if files != ["QZ_LAND.CFG", "QZ_LAND01.CSV"]:
        raise Failure("X:\\TEST\\ holds %s" % files)
    leftovers = sorted(os.listdir(here))
    if leftovers != ["QZ_LAND.exe"]:
        raise Failure("the program wrote into the folder it ran from: %s" % leftovers)
    with open(os.path.join(drive, "TEST", "QZ_LAND01.CSV"), "rb") as f:
        windows = f.read()

    # Linux: the same run of the Linux program, its TEST folder given by a mount namespace.
    results = os.path.join(work, "linux_results")
    root = os.path.join(work, "linux_root")
    os.makedirs(results)
    os.makedirs(root)
    run([args.linux_settings_tool, "write", description, os.path.join(results, "QZ_LAND.CFG")])
    display = Display()
    try:
        env = dict(display.env, QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS="disabled:",
                   HOME=work, XDG_RUNTIME_DIR=work)
        program = Program(
            ["unshare", "-rm", "sh", "-c",
             'mount -t tmpfs none "$1" && mkdir "$1/TEST" && mount --bind "$2" "$1/TEST" && '
             'cd "$1" && exec "$3"', "sh", root, results, args.linux_program],
            env, work, os.path.join(work, "linux.log"))
        try:
            drive_a_run(display, program, os.path.join(results, "QZ_LAND01.CSV"))
        finally:
            program.kill()
    finally:
        display.close()
    with open(os.path.join(results, "QZ_LAND01.CSV"), "rb") as f:
        linux = f.read()

    if NAME.encode("cp1251") not in windows:
        raise Failure("the name typed on Windows is not in the result file:\n%r" % windows)
    if masked_lines(windows) != masked_lines(linux):
        raise Failure("the Windows result file differs from the Linux one:\n--- Windows\n%s\n"
                      "--- Linux\n%s" % (windows.decode("cp1251"), linux.decode("cp1251")))
    for name, data in (("windows.CSV", windows), ("linux.CSV", linux)):
        with open(os.path.join(work, name), "wb") as f:
            f.write(data)
    print("X:\\TEST\\QZ_LAND01.CSV is the Linux program's, but for date, time and seconds:")
    print(windows.decode("cp1251"))


def read_workbook(reader, path):
    python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
    return run([python, reader, path])


def check_results(args):
    work = args.work
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    folder = os.path.join(work, "Резултати 7а клас")
    os.makedirs(folder)
    for name, copy in (("windows.CSV", "QZ_LAND01.CSV"), ("linux.CSV", "QZ_LAND02.CSV")):
        source = os.path.join(args.result_files, name)
        if not os.path.exists(source):
            raise Failure("%s is missing: the program check leaves it" % source)
        shutil.copyfile(source, os.path.join(folder, copy))
    windows_book = os.path.join(work, "Клас 7а.xlsx")
    said = run([args.wine_run, args.results_program, "--xlsx", windows_book, folder])
    said = said.replace("\r\n", "\n")
    expected = "Прочетени файлове: 2, решения: 2, проблеми: 0\n"
    if not said.startswith(expected) or "Клас 7а.xlsx" not in said:
        raise Failure("umnikon-results.exe said:\n%s" % said)
    linux_book = os.path.join(work, "linux.xlsx")
    run([args.linux_results_program, "--xlsx", linux_book, folder])
    on_windows = read_workbook(args.reader, windows_book)
    on_linux = read_workbook(args.reader, linux_book)
    if NAME not in on_windows:
        raise Failure("the workbook has no %s:\n%s" % (NAME, on_windows))
    # The files are named as each system writes paths: the folder given, then "\\" or "/".
    if on_windows.replace("\\", "/") != on_linux:
        raise Failure("the Windows workbook reads otherwise than the Linux one:\n--- Windows\n"
                      "%s\n--- Linux\n%s" % (on_windows, on_linux))
    print("Клас 7а.xlsx as openpyxl reads it, the same as the Linux program's:")
    print(on_windows)
    if args.shots:
        display = Display()
        try:
            program = Program([args.wine_run, args.results_program, folder], display.env, work,
                              os.path.join(work, "window.log"))
            try:
                display.wait_for_window("Резултати", program)
                time.sleep(3)
                display.screenshot(os.path.join(args.shots, "windows_results.png"))
            finally:
                program.kill()
        finally:
            display.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=["program", "results"])
    parser.add_argument("--wine-run", required=True)
    parser.add_argument("--wineprefix", default="")
    parser.add_argument("--program")
    parser.add_argument("--settings-tool")
    parser.add_argument("--linux-program")
    parser.add_argument("--linux-settings-tool")
    parser.add_argument("--results-program")
    parser.add_argument("--linux-results-program")
    parser.add_argument("--reader")
    parser.add_argument("--result-files")
    parser.add_argument("--source")
    parser.add_argument("--work", required=True)
    parser.add_argument("--shots")
    args = parser.parse_args()
    try:
        if args.check == "program":
            check_program(args)
        else:
            check_results(args)
    except (Failure, subprocess.TimeoutExpired) as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
