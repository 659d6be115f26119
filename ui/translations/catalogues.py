#!/usr/bin/env python3
"""Fills and checks the program's translation catalogues (<locale>.ts in this folder).

  catalogues.py fill [--lconvert PATH] TS...
      Fills every entry of the catalogues that the table (table.txt) translates: team
      translations go in as type="unfinished" with the translator comment "unreviewed", so that
      lrelease (run without -nounfinished) ships them until a reviewer confirms them. en_US keeps
      the source texts themselves as finished translations. Prints the texts the table lacks.

  catalogues.py check --lupdate PATH --sources LIST TS...
      Runs lupdate from the sources in LIST into a temporary copy of the catalogues and fails,
      naming each text, on a text missing from a catalogue, a text left untranslated, a team
      translation not marked unfinished and unreviewed, or a translation whose placeholders or
      tags differ from its source.

The table (table.txt): an entry starts with "= <source text>" ("\\n" stands for a line break),
optionally followed by "@ <context>" (the entry serves only that context) and "~ <comment>" (only
that disambiguation); then one line per language, "<language> <text>", the numerus forms separated
by " | ". A line "same" instead of languages gives every language the source text itself (names,
units), still as a team translation; a line "keep" leaves the text untranslated on purpose (a
finished entry holding the source). The translation takes the leading and trailing white space of
its source.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "table.txt")
SOURCE_LOCALE = "en_US"
REVIEW_MARK = "unreviewed"
LANGUAGES = ["cs", "de", "es", "fr", "it", "ja", "nl", "pl", "pt", "ru", "zh_CN", "zh_TW"]


def language_key(locale):
    return locale if locale.startswith("zh_") else locale.split("_")[0]


def unescape(text):
    return text.replace("\\n", "\n")


class Table:
    def __init__(self, path):
        # (source, context or None, comment or None) -> {language: [forms]} or "keep"
        self.entries = {}
        entry = None
        with open(path, encoding="utf-8") as stream:
            for number, line in enumerate(stream, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                where = f"{path}:{number}"
                if line.startswith("= "):
                    self._store(entry)
                    entry = {"source": unescape(line[2:]), "context": None, "comment": None,
                             "texts": {}, "where": where}
                    continue
                if entry is None:
                    raise SystemExit(f"{where}: text before the first entry")
                if line.startswith("@ "):
                    entry["context"] = line[2:]
                elif line.startswith("~ "):
                    entry["comment"] = line[2:]
                elif line == "keep":
                    entry["texts"] = "keep"
                elif line == "same":
                    entry["texts"] = {language: [entry["source"]] for language in LANGUAGES}
                else:
                    language, _, text = line.partition(" ")
                    if language not in LANGUAGES or entry["texts"] == "keep":
                        raise SystemExit(f"{where}: unknown language line {line!r}")
                    entry["texts"][language] = [unescape(form.strip()) for form in text.split(" | ")]
        self._store(entry)

    def _store(self, entry):
        if entry is None:
            return
        key = (entry["source"], entry["context"], entry["comment"])
        if key in self.entries:
            raise SystemExit(f"{entry['where']}: {entry['source']!r} is in the table twice")
        self.entries[key] = entry

    def lookup(self, context, source, comment):
        for key in ((source, context, comment), (source, context, None), (source, None, comment),
                    (source, None, None)):
            if key in self.entries:
                return self.entries[key]["texts"]
        return None


def messages(root):
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def message_key(message):
    return message.findtext("source") or "", message.findtext("comment")


def forms_of(message):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [form.text or "" for form in translation.iter("numerusform")]
    return [translation.text or ""]


def set_forms(message, forms, reviewed):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        for element, text in zip(translation.iter("numerusform"), forms):
            element.text = text
    else:
        translation.text = forms[0]
    comment = message.find("translatorcomment")
    if reviewed or not any(forms):
        if reviewed:
            translation.attrib.pop("type", None)
        else:
            translation.set("type", "unfinished")
        if comment is not None and comment.text == REVIEW_MARK:
            message.remove(comment)
    else:
        translation.set("type", "unfinished")
        if comment is None:
            comment = ET.Element("translatorcomment")
            # lupdate's order: source, comment, translatorcomment, translation.
            message.insert(list(message).index(translation), comment)
        comment.text = REVIEW_MARK


def with_source_spacing(source, text):
    lead = source[: len(source) - len(source.lstrip())]
    trail = source[len(source.rstrip()):]
    return lead + text.strip() + trail


def fill(args):
    table = Table(TABLE)
    lacking = {}
    for path in args.ts:
        tree = ET.parse(path)
        root = tree.getroot()
        locale = root.get("language")
        for context, message in messages(root):
            source, comment = message_key(message)
            count = len(forms_of(message))
            translation = message.find("translation")
            reviewed = translation.get("type") != "unfinished" and any(forms_of(message))
            if locale == SOURCE_LOCALE:
                set_forms(message, [source] * count, True)
                continue
            texts = table.lookup(context, source, comment)
            if texts == "keep":
                set_forms(message, [source] * count, True)
                continue
            forms = texts.get(language_key(locale)) if texts else None
            if not forms or len(forms) != count:
                if not reviewed:
                    # Whatever lupdate guessed for it stays out: the check then names the text.
                    set_forms(message, [""] * count, False)
                    lacking.setdefault((context, source, comment), []).append(locale)
                continue
            if reviewed:
                continue  # a reviewer's translation wins over the table
            set_forms(message, [with_source_spacing(source, form) for form in forms], False)
        tree.write(path, encoding="utf-8", xml_declaration=True)
        # lconvert writes the catalogue back in lupdate's own layout.
        subprocess.run([args.lconvert, "-i", path, "-o", path], check=True)
    for (context, source, comment), locales in sorted(lacking.items()):
        note = f" ({comment})" if comment else ""
        print(f"not in the table: {context}: {source!r}{note}: {' '.join(locales)}")
    return 0


PLACEHOLDER = re.compile(r"%(?:\d+|n)")
TAG = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)")


def markers(text):
    return sorted(set(PLACEHOLDER.findall(text))), sorted(TAG.findall(text))


def check(args):
    table = Table(TABLE)
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for path in args.ts:
            copy = os.path.join(folder, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append((path, copy))
        subprocess.run([args.lupdate, "-silent", "-locations", "none", "-no-obsolete",
                        "-disable-heuristic", "similartext", "-disable-heuristic", "number",
                        "@" + args.sources, "-ts"] + [copy for _, copy in copies], check=True)
        for path, copy in copies:
            before = {(context, message_key(message))
                      for context, message in messages(ET.parse(path).getroot())}
            root = ET.parse(copy).getroot()
            locale = root.get("language")
            name = os.path.basename(path)
            for context, message in messages(root):
                source, comment = message_key(message)
                what = f"{name}: {context}: {source!r}" + (f" ({comment})" if comment else "")
                if (context, (source, comment)) not in before:
                    problems.append(f"{what}: missing from the catalogue")
                    continue
                forms = forms_of(message)
                translation = message.find("translation")
                if not all(forms):
                    problems.append(f"{what}: untranslated")
                    continue
                if locale == SOURCE_LOCALE or table.lookup(context, source, comment) == "keep":
                    if any(form != source for form in forms):
                        problems.append(f"{what}: must keep the source text")
                    continue
                marked = (translation.get("type") == "unfinished"
                          and message.findtext("translatorcomment") == REVIEW_MARK)
                if not marked:
                    problems.append(f"{what}: not marked unfinished and \"{REVIEW_MARK}\"")
                for form in forms:
                    if markers(form) != markers(source):
                        problems.append(f"{what}: placeholders or tags differ in {form!r}")
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s) in {len(args.ts)} catalogue(s)")
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    filler = commands.add_parser("fill")
    filler.add_argument("--lconvert", default="lconvert")
    filler.add_argument("ts", nargs="+")
    checker = commands.add_parser("check")
    checker.add_argument("--lupdate", default="lupdate")
    checker.add_argument("--sources", required=True)
    checker.add_argument("ts", nargs="+")
    args = parser.parse_args()
    return fill(args) if args.command == "fill" else check(args)


if __name__ == "__main__":
    sys.exit(main())
