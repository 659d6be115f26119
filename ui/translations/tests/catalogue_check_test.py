#!/usr/bin/env python3
"""The catalogue check on damaged copies of the real catalogues: each fault is named, and the run
fails. Arguments: the lupdate program, the sources list, the catalogues."""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "catalogues.py")


def damage(path, old, new):
    with open(path, encoding="utf-8") as stream:
        text = stream.read()
    if old not in text:
        sys.exit(f"{os.path.basename(path)} lacks {old!r}: the fixture needs updating")
    with open(path, "w", encoding="utf-8") as stream:
        stream.write(text.replace(old, new, 1))


def main():
    lupdate, sources, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for path in catalogues:
            copies.append(shutil.copy(path, folder))
        german = os.path.join(folder, "de_DE.ts")
        french = os.path.join(folder, "fr_FR.ts")
        english = os.path.join(folder, "en_US.ts")
        damage(german, ">Sprache</translation>", "></translation>")
        damage(german, "<translatorcomment>unreviewed</translatorcomment>\n"
               "        <translation type=\"unfinished\">Treiberversion</translation>",
               "<translation>Treiberversion</translation>")
        damage(german, ">Konfiguration gelöscht.<", ">Konfiguration %1 gelöscht.<")
        damage(french, "<message>\n        <source>Rescan</source>", "<message>\n        <source>Rescan!</source>")
        damage(english, "<translation>Never</translation>", "<translation>Nie</translation>")
        run = subprocess.run([sys.executable, CHECK, "check", "--lupdate", lupdate, "--sources", sources]
                             + copies, capture_output=True, text=True)
    expected = [
        "de_DE.ts: PageApplicationSettings: 'Language': untranslated",
        "de_DE.ts: AdapterInfo: 'Driver version': not marked unfinished and \"unreviewed\"",
        "de_DE.ts: Models::RangeModel: 'Configuration cleared.' (Quintor Bridge API: Miscellaneous "
        "event type): placeholders or tags differ in 'Konfiguration %1 gelöscht.'",
        "fr_FR.ts: PageOverviewRescan: 'Rescan': missing from the catalogue",
        "en_US.ts: Helpers::ActualVersionHelper: 'Never' (Last update checking date time format): "
        "must keep the source text",
        "5 problem(s) in 13 catalogue(s)",
    ]
    lines = run.stdout.splitlines()
    missing = [line for line in expected if line not in lines]
    if run.returncode != 1 or missing or len(lines) != len(expected):
        print(run.stdout, run.stderr, sep="\n")
        print("expected, not reported:", *missing, sep="\n  ")
        return 1
    print("the check named every fault")
    return 0


if __name__ == "__main__":
    sys.exit(main())
