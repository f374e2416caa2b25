#!/usr/bin/env python3
"""Fails when a translation loses what its source text needs at run time: each of the
place markers %1..%9 and %n (%L1, %Ln included) as often as the source has it, in every
plural form, and the access key (&X) of a source that has one.

Usage: check_markers.py FILE.ts...
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

MARKER = re.compile(r"%L?([1-9n])")
# An access key: an ampersand before anything but a blank or another ampersand; "&&" is an
# ampersand shown as it is.
ACCESS_KEY = re.compile(r"&(?!&|\s)")


def markers(text):
    return sorted("%" + found for found in MARKER.findall(text))


def access_keys(text):
    return len(ACCESS_KEY.findall(text.replace("&&", "")))


def faults(source, translation):
    found = []
    if markers(translation) != markers(source):
        found.append(
            "markers %s where the source has %s"
            % (" ".join(markers(translation)) or "none", " ".join(markers(source)) or "none")
        )
    if access_keys(source) != access_keys(translation):
        found.append(
            "%d access keys where the source has %d"
            % (access_keys(translation), access_keys(source))
        )
    return found


def check(path):
    count = 0
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                  "obsolete"):
                continue  # the completeness check reports these
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            for form in forms:
                for fault in faults(source, form):
                    print('%s: %s: "%s" -> "%s": %s' % (path, name, source, form, fault))
                    count += 1
    return count


def main(paths):
    return 1 if sum(check(path) for path in paths) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
