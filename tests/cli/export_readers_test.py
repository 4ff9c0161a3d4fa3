#!/usr/bin/env python3
"""Reads the CSV and JSON exports of kestravo-log back with Python's own csv
and json modules, as a user would without touching an option, and checks
they give the same entries as the log and the summary's total.

Usage: export_readers_test.py KESTRAVO_LOG"""
import csv
import datetime
import json
import os
import re
import subprocess
import sys
import tempfile

TOOL = sys.argv[1]

# (date, start, stop, activity as typed; a line feed starts a new line)
ENTRIES = [
    ("02/03/2026", "09:00 AM", "10:30 AM", "Design, review"),
    ("02/03/2026", "01:15 PM", "02:00 PM", 'Call with "Ann"'),
    ("03/03/2026", "08:00 AM", "08:05 AM", "two\nlines, one comma"),
    ("13/03/2026", "11:00 PM", "11:59 PM", "=SUM(1)"),
    ("04/08/2026", "12:00 PM", "12:45 PM", "Caf\u00e9 \u20ac 5"),
    ("05/08/2026", "07:00 AM", "09:10 AM", "+1 -2 @3"),
    ("06/08/2026", "12:00 AM", "12:30 AM", "-minus first"),
    ("07/08/2026", "10:00 AM", "10:01 AM", "@at first"),
    ("08/08/2026", "10:00 AM", "10:20 AM", "Tea; cake\tand more"),
]


def tool(*args):
    run = subprocess.run([TOOL, *args], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"kestravo-log {' '.join(args)} failed: {run.stderr}")
    return run.stdout


def minutes(start, stop):
    def of(text):
        t = datetime.datetime.strptime(text, "%I:%M %p")
        return t.hour * 60 + t.minute
    return of(stop) - of(start)


def main():
    failures = []

    def check(what, got, expected):
        if got != expected:
            failures.append(f"{what}: got {got!r}, expected {expected!r}")

    with tempfile.TemporaryDirectory() as folder:
        log = os.path.join(folder, "work.kvo")
        tool("new", log, "Readers", "Ann")
        for date, start, stop, text in ENTRIES:
            tool("add", log, date, start, stop, text)
        info = tool("info", log)
        total_line = [l for l in info.splitlines() if l.startswith("Total Time :")][0]
        hours, mins = total_line.split(":", 1)[1].strip().split(":")
        total = int(hours) * 60 + int(mins)

        expected = []
        for date, start, stop, text in ENTRIES:
            d, m, y = date.split("/")
            expected.append({
                "date": f"{y}-{m}-{d}",
                "start": datetime.datetime.strptime(start, "%I:%M %p").strftime("%H:%M"),
                "stop": datetime.datetime.strptime(stop, "%I:%M %p").strftime("%H:%M"),
                "minutes": minutes(start, stop),
                # The log keeps a line break as CR LF.
                "text": text.replace("\n", "\r\n"),
            })

        out = os.path.join(folder, "work.csv")
        tool("export", log, out, "--format", "csv")
        with open(out, newline="") as file:
            rows = list(csv.DictReader(file))
        check("CSV columns", list(rows[0].keys()) if rows else None,
              ["Date", "Start Time", "Stop Time", "Minutes", "Duration", "Activity"])
        check("CSV rows", len(rows), len(expected))
        for row, want in zip(rows, expected):
            check("CSV date", row["Date"], want["date"])
            check("CSV start", row["Start Time"], want["start"])
            check("CSV stop", row["Stop Time"], want["stop"])
            check("CSV minutes", int(row["Minutes"]), want["minutes"])
            h, m = row["Duration"].split(":")
            check("CSV h:mm", int(h) * 60 + int(m), want["minutes"])
            text = row["Activity"]
            if want["text"][:1] in ("=", "+", "-", "@"):
                check("CSV formula guard", text[:1], "'")
                text = text[1:]
            check("CSV activity", text, want["text"])
        check("CSV minutes total", sum(int(r["Minutes"]) for r in rows), total)
        with open(out, "rb") as file:
            raw = file.read()
        check("CSV starts without a byte-order mark", raw[:3] != b"\xef\xbb\xbf", True)
        # Spreadsheets split on semicolons and tabs too unless they are quoted.
        unquoted = re.sub(rb'"(?:[^"]|"")*"', b"", raw)
        check("CSV semicolons and tabs outside quotes",
              [c for c in b";\t" if c in unquoted], [])

        tool("export", log, out, "--format", "csv", "--total")
        with open(out, newline="") as file:
            last = list(csv.reader(file))[-1]
        check("CSV total row", last, ["", "", "", str(total),
                                      f"{total // 60}:{total % 60:02d}",
                                      "Total Project Duration"])

        out = os.path.join(folder, "work.json")
        tool("export", log, out, "--format", "json")
        with open(out) as file:
            objects = json.load(file)
        check("JSON objects", len(objects), len(expected))
        for number, (entry, want) in enumerate(zip(objects, expected), 1):
            check("JSON entry", entry["entry"], number)
            start = datetime.datetime.fromisoformat(entry["start"])
            end = datetime.datetime.fromisoformat(entry["end"])
            check("JSON start has an offset", start.utcoffset() is not None, True)
            check("JSON date", start.date().isoformat(), want["date"])
            check("JSON start", start.strftime("%H:%M"), want["start"])
            check("JSON end", end.strftime("%H:%M"), want["stop"])
            check("JSON minutes", entry["minutes"], want["minutes"])
            check("JSON span", int((end - start).total_seconds()) // 60, want["minutes"])
            check("JSON text", entry["text"], want["text"])
        check("JSON minutes total", sum(e["minutes"] for e in objects), total)

        try:
            import pandas
        except ImportError:
            print("pandas is not installed: the pandas reading is not checked")
        else:
            frame = pandas.read_csv(os.path.join(folder, "work.csv"))
            check("pandas rows", len(frame), len(expected) + 1)

    for failure in failures:
        print(failure)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
