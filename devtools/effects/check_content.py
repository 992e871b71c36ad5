#!/usr/bin/env python3
"""Checks the shared test content and the sample test source.

    python3 devtools/effects/check_content.py [ROOT]

Checks quizzes/shared/defaults.toml, quizzes/shared/reveal_effects.toml and
every quizzes/*/test.toml against the layout the test-source compiler reads:
the keys and their types, the fixed default rows, the 30 reveal effects (each
a permutation of 1..100, effects 1, 5 and 21 exactly as fixed), and that every
text fits the Windows Cyrillic code page and never mixes Latin and Cyrillic
letters inside one word. Exits with 1 and lists the faults when any is found.
"""

import pathlib
import re
import sys
import tomllib

HERE = pathlib.Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, str(HERE))
import catalogue  # noqa: E402

CYRILLIC_CLASS_LETTERS = "\u0430\u0431\u0432\u0433\u0434\u0435"  # а б в г д е

APPEARANCE_ROWS = [
    "Times New Roman", "", "12",
    "8421504", "128", "128", "128",
    "13158600", "200", "200", "200",
    "0", "0", "0", "0",
    "13486794", "202", "202", "202",
]

TEST_KEYS = {
    "title": str, "subject": str, "author": str, "short_name": str,
    "questions": int, "options": int, "instructions": list,
    "expected_results": list, "textbooks": list, "material": list,
    "key_comment": str, "weight_comment": str,
    "start_picture": str, "start_picture_alt": str, "explanation_pictures_note": str,
}
QUESTION_REQUIRED = {"text": str, "options": list, "right": int, "weight": int,
                     "explanation": list}
QUESTION_OPTIONAL = {"help": str, "answers_help": str, "more_help": str,
                     "picture": str, "picture_alt": str,
                     "explanation_picture": str, "explanation_picture_alt": str}

WORD = re.compile(r"[^\W\d_]+")


class Faults:
    def __init__(self):
        self.items = []

    def __call__(self, where, message):
        self.items.append(f"{where}: {message}")


def is_int(value):
    return isinstance(value, int) and not isinstance(value, bool)


def check_keys(fault, where, table, required, optional=None):
    optional = optional or {}
    if not isinstance(table, dict):
        fault(where, "is not a table")
        return False
    for key in table.keys() - required.keys() - optional.keys():
        fault(where, f"unexpected key '{key}'")
    ok = True
    for key, kind in {**required, **optional}.items():
        if key not in table:
            if key in required:
                fault(where, f"missing key '{key}'")
                ok = False
            continue
        value = table[key]
        if not (is_int(value) if kind is int else isinstance(value, kind)):
            fault(where, f"'{key}' must be {kind.__name__}")
            ok = False
    return ok


def check_rows(fault, where, rows, min_rows=1, max_rows=None):
    if not isinstance(rows, list) or not all(isinstance(r, str) for r in rows):
        fault(where, "must be a list of texts")
        return
    if len(rows) < min_rows or (max_rows is not None and len(rows) > max_rows):
        fault(where, f"has {len(rows)} rows, expected {min_rows}..{max_rows or 'any'}")
    for i, row in enumerate(rows):
        if not row.strip():
            fault(f"{where}[{i}]", "is empty")


def strings(value, where):
    """Every text inside a parsed TOML value, with its place."""
    if isinstance(value, str):
        yield where, value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield from strings(item, f"{where}.{key}")
    elif isinstance(value, list):
        for i, item in enumerate(value):
            yield from strings(item, f"{where}[{i}]")


def check_texts(fault, data, where, trimmed=True):
    for place, text in strings(data, where):
        try:
            text.encode("cp1251")
        except UnicodeEncodeError as error:
            fault(place, f"character {text[error.start]!r} is not in code page 1251")
        if any(ord(ch) < 32 for ch in text):
            fault(place, "holds a line break or control character")
        for word in WORD.findall(text):
            has_latin = any("a" <= ch.lower() <= "z" for ch in word)
            has_cyrillic = any("\u0400" <= ch <= "\u04ff" for ch in word)
            if has_latin and has_cyrillic:
                fault(place, f"word '{word}' mixes Latin and Cyrillic letters")
        if trimmed and text != text.strip():
            fault(place, "has leading or trailing blanks")


def load(fault, path):
    try:
        with open(path, "rb") as f:
            return tomllib.load(f)
    except (OSError, tomllib.TOMLDecodeError) as error:
        fault(str(path), str(error))
        return None


def check_defaults(fault, path):
    data = load(fault, path)
    if data is None:
        return
    where = path.name
    if not check_keys(fault, where, data, {"appearance": dict, "classes": dict}):
        return
    if check_keys(fault, f"{where}.appearance", data["appearance"], {"rows": list}):
        if data["appearance"]["rows"] != APPEARANCE_ROWS:
            fault(f"{where}.appearance.rows", "differs from the shipped appearance rows")
    classes = data["classes"]
    if check_keys(fault, f"{where}.classes", classes, {"numbers": list, "classes": list}):
        numbers = [f"{n:2d}" for n in range(1, 31)]
        if classes["numbers"] != numbers:
            fault(f"{where}.classes.numbers", 'must be " 1" .. "30"')
        names = [f"{g:2d}{letter}" for g in range(9, 13) for letter in CYRILLIC_CLASS_LETTERS]
        if classes["classes"] != names:
            fault(f"{where}.classes.classes",
                  'must be " 9а" .. "12е" with the Cyrillic letters а б в г д е')
    check_texts(fault, data, where, trimmed=False)


def check_grid(fault, where, grid):
    if (not isinstance(grid, list) or len(grid) != 10
            or not all(isinstance(row, list) and len(row) == 10 for row in grid)):
        fault(where, "must be 10 rows of 10 numbers")
        return False
    cells = [value for row in grid for value in row]
    if not all(is_int(value) for value in cells):
        fault(where, "holds a value that is not a whole number")
        return False
    if sorted(cells) != list(range(1, 101)):
        missing = sorted(set(range(1, 101)) - set(cells))
        fault(where, f"is not a permutation of 1..100 (missing {missing[:5]})")
        return False
    return True


def check_effects(fault, path):
    data = load(fault, path)
    if data is None:
        return
    where = path.name
    if not check_keys(fault, where, data, {"reveal": dict}):
        return
    reveal = data["reveal"]
    if not check_keys(fault, f"{where}.reveal", reveal,
                      {"count": str, "notes": list, "effect": list}):
        return
    if reveal["count"] != "30":
        fault(f"{where}.reveal.count", 'must be the text "30"')
    check_rows(fault, f"{where}.reveal.notes", reveal["notes"], 2, 2)
    effects = reveal["effect"]
    if len(effects) != 30:
        fault(f"{where}.reveal.effect", f"has {len(effects)} effects, expected 30")
    for e, effect in enumerate(effects, start=1):
        place = f"{where} effect {e}"
        if not check_keys(fault, place, effect, {"label": str, "grid": list}):
            continue
        if e <= len(catalogue.LABELS) and effect["label"] != catalogue.LABELS[e - 1]:
            fault(f"{place}.label", f"must be \"{catalogue.LABELS[e - 1]}\"")
        if check_grid(fault, f"{place}.grid", effect["grid"]):
            fixed = catalogue.FIXED_GRIDS.get(e)
            if fixed is not None and effect["grid"] != fixed:
                fault(f"{place}.grid", "differs from the fixed grid of this effect")
    check_texts(fault, data, where)


def check_test(fault, path):
    data = load(fault, path)
    if data is None:
        return
    where = str(path.parent.name + "/" + path.name)
    if not check_keys(fault, where, data, {"test": dict, "question": list}):
        return
    test = data["test"]
    if check_keys(fault, f"{where}.test", test, TEST_KEYS):
        if not test["title"].endswith(" ") or test["title"].endswith("  ") \
                or not test["title"].strip():
            fault(f"{where}.test.title", "must be a title followed by one blank")
        if not re.fullmatch(r"[A-Z0-9_]{1,8}", test["short_name"]):
            fault(f"{where}.test.short_name",
                  "must be 1..8 upper-case letters, digits or underscores")
        if not 5 <= test["questions"] <= 69:
            fault(f"{where}.test.questions", "must be 5..69")
        if test["questions"] != len(data["question"]):
            fault(f"{where}.test.questions",
                  f"says {test['questions']}, the file has {len(data['question'])}")
        if not 2 <= test["options"] <= 6:
            fault(f"{where}.test.options", "must be 2..6")
        check_rows(fault, f"{where}.test.instructions", test["instructions"], 8, 12)
        for key in ("expected_results", "textbooks", "material"):
            check_rows(fault, f"{where}.test.{key}", test[key])
        if test["key_comment"] != "Ключ с верните отговори":
            fault(f"{where}.test.key_comment", "differs from the usual comment")
        if test["weight_comment"] != "Тежест на въпросите":
            fault(f"{where}.test.weight_comment", "differs from the usual comment")
        options = test["options"]
        rights = set()
        for n, question in enumerate(data["question"], start=1):
            place = f"{where} question {n}"
            if not check_keys(fault, place, question, QUESTION_REQUIRED, QUESTION_OPTIONAL):
                continue
            for key in ("text", *QUESTION_OPTIONAL):
                if key in question and not question[key].strip():
                    fault(f"{place}.{key}", "is empty")
            check_rows(fault, f"{place}.options", question["options"], options, options)
            if len(set(question["options"])) != len(question["options"]):
                fault(f"{place}.options", "holds the same option twice")
            if not 1 <= question["right"] <= options:
                fault(f"{place}.right", f"must be 1..{options}")
            rights.add(question["right"])
            if question["weight"] < 0:
                fault(f"{place}.weight", "must not be negative")
            check_rows(fault, f"{place}.explanation", question["explanation"], 1, 3)
        if len(data["question"]) >= 2 * options and rights != set(range(1, options + 1)):
            fault(f"{where}.question", f"right answers use only the places {sorted(rights)}")
    texts = dict(data)
    title = texts.get("test", {}).get("title") if isinstance(texts.get("test"), dict) else None
    if title is not None:  # the title's closing blank is meant
        texts = {**texts, "test": {**texts["test"], "title": title.rstrip()}}
    check_texts(fault, texts, where)


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parents[1]
    fault = Faults()
    check_defaults(fault, root / "quizzes" / "shared" / "defaults.toml")
    check_effects(fault, root / "quizzes" / "shared" / "reveal_effects.toml")
    tests = sorted((root / "quizzes").glob("*/test.toml"))
    if not tests:
        fault("quizzes", "no test.toml found")
    for path in tests:
        check_test(fault, path)
    for item in fault.items:
        print(item, file=sys.stderr)
    if fault.items:
        print(f"{len(fault.items)} fault(s)", file=sys.stderr)
        return 1
    print(f"content ok: defaults, 30 reveal effects, {len(tests)} test(s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
