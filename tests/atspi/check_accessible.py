#!/usr/bin/python3
"""Reads the running viewer through the desktop accessibility interface (AT-SPI).

check_accessible.py warning TEXT   a warning box shows TEXT; its OK button is pressed
check_accessible.py menus          the menu bar shows the program's menu tree
check_accessible.py window TITLE   a window called TITLE is open
Exits 0 when what it looks for is there, 1 otherwise, and says what it saw."""

import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The interface getters used here are deprecated in newer versions but still present.
warnings.filterwarnings("ignore", category=DeprecationWarning)

APP = "BRENNIC20"
MENUS = {
    "Archivo": ["Nueva Lista", "Salir"],
    "Razas": ["Federation", "Lizard", "Bird Men", "Fascists", "Privateers", "The Cyborg",
              "Crystals", "Empire", "Robots", "Rebels", "Colonies"],
    "Opciones": ["Ocultar Fondo", "Ver...", "BitMaps", "Componentes compartidos"],
    "Ver...": ["Motores", "Cañones", "Torpedos", "Cazas"],
}


def application(timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == APP:
                return app
        time.sleep(0.2)
    sys.exit(f"no application called {APP} on the accessibility bus")


def walk(node, depth=0):
    yield node
    if depth > 12:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


def texts(node):
    """Every name and every text content in node's subtree."""
    found = []
    for item in walk(node):
        found.append(item.get_name() or "")
        text = item.get_text_iface()
        if text is not None:
            found.append(text.get_text(0, text.get_character_count()))
    return found


def check_warning(expected):
    deadline = time.time() + 30
    while time.time() < deadline:
        for item in walk(application()):
            if item.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG):
                seen = texts(item)
                if not any(expected in text for text in seen):
                    sys.exit(f"warning box without the text {expected!r}: {seen}")
                print(f"warning box {item.get_name()!r} exposes {expected!r}")
                for button in walk(item):
                    if button.get_role() == Atspi.Role.PUSH_BUTTON and button.get_name() == "OK":
                        button.get_action_iface().do_action(0)
                        return
                sys.exit("warning box without an OK button")
        time.sleep(0.2)
    sys.exit("no warning box appeared")


def check_menus():
    deadline = time.time() + 30
    bars = []
    while time.time() < deadline and not bars:
        try:
            bars = [n for n in walk(application()) if n.get_role() == Atspi.Role.MENU_BAR]
        except GLib.Error:
            bars = []  # an object went away while the tree was read (the answered box)
        time.sleep(0.2)
    if not bars:
        sys.exit("no menu bar")
    # Each menu item that opens a menu holds that popup menu as its child.
    shown = {}
    for item in walk(bars[0]):
        if item.get_role() == Atspi.Role.MENU_ITEM and item.get_child_count() == 1:
            popup = item.get_child_at_index(0)
            children = [popup.get_child_at_index(i) for i in range(popup.get_child_count())]
            shown[item.get_name()] = [c.get_name() for c in children if c and c.get_name()]
    top = [bars[0].get_child_at_index(i).get_name() for i in range(bars[0].get_child_count())]
    print("menu bar:", top)
    missing = [title for title in ("Archivo", "Razas", "Opciones") if title not in top]
    for menu, items in MENUS.items():
        print(f"  {menu}: {shown.get(menu, [])}")
        missing += [f"{menu}/{item}" for item in items if item not in shown.get(menu, [])]
    if missing:
        sys.exit(f"missing from the menu tree: {missing}")


def check_window(title):
    deadline = time.time() + 30
    while time.time() < deadline:
        app = application()
        try:
            frames = [app.get_child_at_index(i) for i in range(app.get_child_count())]
            names = [frame.get_name() for frame in frames if frame is not None]
        except GLib.Error:
            names = []  # a window closed while they were read
        if title in names:
            print(f"window {title!r} is open")
            return
        time.sleep(0.2)
    sys.exit(f"no window called {title!r}; open: {names}")


if __name__ == "__main__":
    if sys.argv[1] == "warning":
        check_warning(sys.argv[2])
    elif sys.argv[1] == "window":
        check_window(sys.argv[2])
    else:
        check_menus()
