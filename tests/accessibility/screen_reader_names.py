#!/usr/bin/python3
"""What a screen reader finds in the quiz window, read over AT-SPI.

Starts the built quiz program on its sample test with a fresh results folder,
lists the role and name of every object of its accessibility tree after the
start and on the first question, and fails on an object without a name or
with a name that says nothing (blank, punctuation only, an internal
identifier). On the way it registers a student through the accessibility
interfaces alone (typing into the boxes, pressing "Въведи"), chooses an
option the same way, and checks that the new question and the choice are
announced.

Run it inside a virtual display and a private session bus, as CTest does:
  xvfb-run -a dbus-run-session -- /usr/bin/python3 screen_reader_names.py \
      --program build/debug/qz_land --settings-tool .../umnikon-settings \
      --settings quizzes/qz_land/settings.toml
The program takes its results folder from the mount point of its current
directory, so it runs in a mount namespace of its own (unshare -rm) with a
temporary folder mounted as TEST.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import tomllib

import pyatspi
from gi.repository import GLib

IDENTIFIER = re.compile(r"^(Q[A-Z]\w*|[A-Za-z]\w*_\w*)$")


def meaningful(name):
    text = (name or "").strip()
    if not any(ch.isalnum() for ch in text):
        return False
    return IDENTIFIER.match(text) is None


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(predicate, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        found = predicate()
        if found:
            return found
    raise SystemExit(f"FAIL: {what} did not happen within {seconds} s")


def walk(node, depth=0, out=None):
    if out is None:
        out = []
    try:
        role = node.getRoleName()
        name = node.name
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        count = node.childCount
    except Exception as error:  # an object that vanished while being read
        out.append((depth, "?", f"<{error}>", False, None))
        return out
    out.append((depth, role, name, showing, node))
    for i in range(count):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)
    return out


def find_application(program):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == os.path.basename(program):
            for j in range(app.childCount):
                frame = app.getChildAtIndex(j)
                if frame is not None and frame.getRoleName() == "frame":
                    return app
    return None


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def check_tree(app, moment):
    rows = walk(app)
    print(f"--- the accessibility tree {moment} ---")
    bad = []
    for depth, role, name, showing, node in rows:
        mark = "" if showing else "  (hidden)"
        labels = labels_of(node) if node is not None and role == "combo box" else []
        label_text = f"  labelled by {labels}" if labels else ""
        print(f"{'  ' * depth}[{role}] {name!r}{label_text}{mark}")
        if role == "application":
            continue  # named by the system after the executable
        if not meaningful(name):
            bad.append(f"[{role}] {name!r} at depth {depth}")
        # On Linux a combo box is named by its text; its label says what it is for.
        if role == "combo box" and not any(meaningful(label) for label in labels):
            bad.append(f"[{role}] {name!r} has no label")
    if bad:
        print(f"--- objects without a meaningful name {moment} ---")
        for line in bad:
            print(line)
    return rows, bad


def find(rows, role, name_test):
    for _, r, name, _, node in rows:
        if r == role and node is not None and name_test(name or ""):
            return node
    return None


def do_action(node, wanted):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in wanted:
            action.doAction(i)
            return
    names = [action.getName(i) for i in range(action.nActions)]
    raise SystemExit(f"FAIL: {node.name!r} offers none of {wanted}, only {names}")


def type_into(node, text):
    node.queryEditableText().setTextContents(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--settings-tool", required=True)
    parser.add_argument("--settings", required=True)
    args = parser.parse_args()

    with open(args.settings, "rb") as f:
        short_name = tomllib.load(f)["test"]
    results = tempfile.mkdtemp(prefix="umnikon-a11y-results-")
    scratch = tempfile.mkdtemp(prefix="umnikon-a11y-root-")
    subprocess.run([args.settings_tool, "write", args.settings,
                    os.path.join(results, short_name + ".CFG")], check=True)

    announced = []

    def on_event(event):
        try:
            if event.source.getRoleName() == "notification" and event.detail1 == 1:
                announced.append(event.source.name)
        except Exception:
            pass

    # Asking for the desktop starts the accessibility bus before the program looks for it.
    pyatspi.Registry.getDesktop(0)
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing")

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    program = subprocess.Popen(
        ["unshare", "-rm", "sh", "-c",
         'mount -t tmpfs tmpfs "$1" && mkdir "$1/TEST" && mount --bind "$2" "$1/TEST" '
         '&& cd "$1" && exec "$3"',
         "sh", scratch, results, os.path.abspath(args.program)],
        env=env)
    failures = []
    try:
        app = wait_for(lambda: find_application(args.program), 60,
                       "the program's window appearing over AT-SPI")
        pump(1.0)
        rows, bad = check_tree(app, "after the start")
        failures += [f"after the start: {b}" for b in bad]

        name_box = find(rows, "text", lambda n: n == "Име, презиме и фамилия")
        number = find(rows, "combo box", lambda n: n == "Номер в клас")
        klass = find(rows, "combo box", lambda n: n == "Клас")
        start = find(rows, "push button", lambda n: n == "Въведи")
        if None in (name_box, number, klass, start):
            raise SystemExit("FAIL: the registration controls were not found by their names")

        def editor_of(combo):
            for i in range(combo.childCount):
                child = combo.getChildAtIndex(i)
                if child is not None and child.getRoleName() == "text":
                    return child
            raise SystemExit(f"FAIL: {combo.name!r} has no text part")

        type_into(name_box, "Ана Иванова Петрова")
        type_into(editor_of(number), "7")
        type_into(editor_of(klass), "10б")
        do_action(start, ("Press",))

        def first_option():
            for _, role, name, _, node in walk(app):
                if role == "radio button" and (name or "").startswith("Отговор 1: "):
                    return node
            return None

        wait_for(first_option, 20, "the first question (option names with their texts)")
        pump(0.5)
        rows, bad = check_tree(app, "on the first question")
        failures += [f"on the first question: {b}" for b in bad]

        if not any(a.startswith("Въпрос 1 от ") for a in announced):
            failures.append(f"the first question was not announced (heard: {announced})")

        second = find(rows, "radio button", lambda n: n.startswith("Отговор 2: "))
        if second is None:
            raise SystemExit("FAIL: no option button named \"Отговор 2: ...\"")
        do_action(second, ("Press", "Toggle", "Check"))
        try:
            wait_for(lambda: any(a.startswith("Избран отговор 2") for a in announced), 10,
                     "the announcement of the chosen option")
        except SystemExit as error:
            failures.append(str(error))
        if not second.getState().contains(pyatspi.STATE_CHECKED):
            failures.append("option 2 is not checked after pressing it")
        print("--- announcements heard ---")
        for text in announced:
            print(repr(text))
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
        shutil.rmtree(results, ignore_errors=True)
        shutil.rmtree(scratch, ignore_errors=True)

    if failures:
        print("FAIL")
        for failure in failures:
            print("  " + failure)
        return 1
    print("PASS: every object has a meaningful name; the question and the choice are announced")
    return 0


if __name__ == "__main__":
    sys.exit(main())
