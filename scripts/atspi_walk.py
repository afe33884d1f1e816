#!/usr/bin/python3
"""Walks the running program through AT-SPI and drives it by keyboard (xdotool).

Run by scripts/atspi-check inside its own session bus and display; argument: the
program's process id. Prints one line per check and exits non-zero on the first failure.
"""
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TABS = ["Hersteller-Information", "Seite 2", "dein Gruselomat für die nächsten Wochen", "[X] Programm-Ende"]
PICTURES = ["Titelseite", "Gesundheit", "Geld", "Beruf", "Liebe", "Ficki-Ficki", "das passiert außerdem"]
# Each question as a screen reader names its group, with the number of its answers.
QUESTIONS = [("Was ist der Ort von deiner Gebuhrt?", 9), ("Was ist die Uhrzeit von deiner Gebuhrt?", 4),
             ("Was ist dein Geschlechts-Trieb?", 6), ("Was ist dein Stärnzeichen?", 13),
             ("Was ist deine Stimmung jetzt?", 10)]
# Roles of what a user acts on or looks at, so each needs a name. Labels name themselves
# by their text; an empty one (the white frames behind the week's texts) says nothing.
NEED_NAMES = {Atspi.Role.PUSH_BUTTON, Atspi.Role.RADIO_BUTTON, Atspi.Role.PAGE_TAB, Atspi.Role.IMAGE,
              Atspi.Role.NOTIFICATION, Atspi.Role.PAGE_TAB_LIST}


def fail(text):
    print("FAIL: " + text)
    sys.exit(1)


def ok(text):
    print("ok: " + text)


# What a screen reader hears: (event type, role name, object name, detail1), in order.
HEARD = []


def hear(event):
    source = event.source
    try:
        HEARD.append((event.type, source.get_role_name() if source else "", source.get_name() if source else "",
                      event.detail1))
    except GLib.Error:
        pass  # the object is gone by now, as after Ctrl+Q


def pump(seconds):
    """Lets the events of the next `seconds` arrive."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def heard_since(mark, kind, role, name=None):
    return [h for h in HEARD[mark:] if h[0] == kind and h[1] == role and h[3] == 1 and (name is None or h[2] == name)]


def wait_for(what, probe, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        found = probe()
        if found:
            return found
        pump(0.1)
    fail("timed out waiting for " + what)


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def states(node):
    s = node.get_state_set()
    names = []
    for state, name in ((Atspi.StateType.SELECTED, "selected"), (Atspi.StateType.ENABLED, "enabled"),
                        (Atspi.StateType.CHECKED, "checked"), (Atspi.StateType.SHOWING, "showing"),
                        (Atspi.StateType.FOCUSED, "focused")):
        if s.contains(state):
            names.append(name)
    return names


def find_app(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window(app, title):
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        if w is not None and w.get_name() == title:
            return w
    return None


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    pump(0.25)


def position(node, coords):
    extents = Atspi.Component.get_extents(node, coords)
    return (extents.x, extents.y)


def pictures(win):
    """The showing pictures by name, with their role names."""
    return {n.get_name(): n.get_role_name() for n in walk(win)
            if n.get_name() in PICTURES and "showing" in states(n)}


def question_groups(win):
    """(name, role name, roles of the children) of each group that holds radio buttons."""
    groups = []
    for n in walk(win):
        children = [n.get_child_at_index(i) for i in range(n.get_child_count())]
        if children and any(c.get_role() == Atspi.Role.RADIO_BUTTON for c in children):
            groups.append((n.get_name(), n.get_role_name(), {c.get_role_name() for c in children}, len(children)))
    return groups


def tab_list(win):
    for node in walk(win):
        if node.get_role() == Atspi.Role.PAGE_TAB_LIST:
            return node
    fail("no page tab list")


def tabs_of(win):
    strip = tab_list(win)
    return [strip.get_child_at_index(i) for i in range(strip.get_child_count())]


def selected_tab(win):
    for i, t in enumerate(tabs_of(win)):
        if "selected" in states(t):
            return i + 1
    return 0


def checked_answers(win):
    return [n.get_name() for n in walk(win)
            if n.get_role() == Atspi.Role.RADIO_BUTTON and "checked" in states(n)]


def week_label(win):
    for n in walk(win):
        if n.get_role() == Atspi.Role.LABEL and re.fullmatch(r"\d+\. Woche", n.get_name() or "") \
                and "showing" in states(n):
            return n.get_name()
    return None


def unnamed(win):
    missing = []
    for n in walk(win):
        if n.get_role() in NEED_NAMES and "showing" in states(n) and not (n.get_name() or "").strip():
            missing.append(n.get_role_name())
    return missing


def window_title(pid):
    """The main window's title, with the version that the running program reports."""
    out = subprocess.run([f"/proc/{pid}/exe", "--version"], check=True, capture_output=True, text=True).stdout
    version = re.fullmatch(r"Gruselomat (\S+)\n", out)
    if not version:
        fail(f"--version printed {out!r}")
    return f"Gruselomat   (Version {version.group(1)})"


def main():
    pid = int(sys.argv[1])
    title = window_title(pid)
    listener = Atspi.EventListener.new(hear)
    for kind in ("object:state-changed:focused", "object:state-changed:checked",
                 "object:state-changed:selected", "object:state-changed:showing"):
        listener.register(kind)
    app = wait_for("the program on the accessibility bus", lambda: find_app(pid), 20)
    win = wait_for("the main window", lambda: window(app, title))
    wid = subprocess.run(["xdotool", "search", "--sync", "--name", "^Gruselomat"], check=True,
                         capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
    time.sleep(0.5)

    if win.get_role() != Atspi.Role.FRAME:
        fail("the main window is a %s, not a frame" % win.get_role_name())
    ok("the main window is a frame named %r" % win.get_name())

    # The tab strip as a page tab list.
    tabs = tabs_of(win)
    names = [t.get_name() for t in tabs]
    if names != TABS or any(t.get_role() != Atspi.Role.PAGE_TAB for t in tabs):
        fail("page tabs %r" % names)
    ok("page tab list with four named page tabs: %s" % names)
    got = [states(t) for t in tabs]
    if "selected" not in got[0] or "enabled" in got[2] or tabs[2].get_description() != "gesperrt":
        fail("tab states at start %r" % got)
    ok("states at start: tab 1 selected, tab 3 unavailable and described 'gesperrt'")
    # Positions relative to the window: a tab's offset inside the client area.
    origin = position(win, Atspi.CoordType.SCREEN)
    if origin == (0, 0):
        fail("the window lies at the screen's origin, so window and screen positions look alike")
    for i, t in enumerate(tabs):
        screen = position(t, Atspi.CoordType.SCREEN)
        inside = (screen[0] - origin[0], screen[1] - origin[1])
        if position(t, Atspi.CoordType.WINDOW) != inside or (i == 0 and inside != (0, 0)):
            fail("tab %d lies at %r relative to the window, at %r on the screen, the window at %r"
                 % (i + 1, position(t, Atspi.CoordType.WINDOW), screen, origin))
    ok("tab 1 lies at (0, 0) relative to the window, at %r on the screen; the others at their offsets"
       % (position(tabs[0], Atspi.CoordType.SCREEN),))
    if pictures(win) != {"Titelseite": "image"}:
        fail("pictures on the title page: %r" % pictures(win))
    ok("the title picture is an image")
    missing = unnamed(win)
    if missing:
        fail("controls without a name on the title page: %r" % missing)

    Atspi.Action.do_action(tabs[1], 0)
    wait_for("tab 2 selected by its action", lambda: selected_tab(win) == 2)
    ok("the action of tab 2 shows the questionnaire")
    Atspi.Action.do_action(tabs[2], 0)
    time.sleep(0.5)
    if selected_tab(win) != 2:
        fail("the action of locked tab 3 switched the page")
    ok("the action of locked tab 3 does nothing")
    missing = unnamed(win)
    if missing:
        fail("controls without a name on the questionnaire: %r" % missing)
    ok("every control on the questionnaire has a name")
    groups = question_groups(win)
    expected = [(q, "panel", {"radio button"}, n) for q, n in QUESTIONS]
    if [(g[0].split(" (")[0], g[1], g[2], g[3]) for g in groups] != expected:
        fail("question groups: %r" % groups)
    ok("each question is a panel named by the question that holds its answers alone: %r"
       % [(g[0][:30], g[3]) for g in groups])

    # Five answers, none of them the first, by keyboard only.
    key("Tab")
    mark = len(HEARD)
    key("Next")
    pump(0.5)
    second = "ein Auto auf dem Weg zu einem Krankenhaus"
    if not heard_since(mark, "object:state-changed:focused", "radio button", second) \
            or not heard_since(mark, "object:state-changed:checked", "radio button", second):
        fail("PgDn: a screen reader heard %r" % HEARD[mark:])
    ok("PgDn on an answer: a screen reader hears the new answer focused and checked")
    for keys in (["Tab", "End"], ["Tab", "Next", "Next"], ["Tab", "Next"], ["Tab", "End"]):
        key(*keys)
    chosen = checked_answers(win)
    if len(chosen) != 5 or chosen[0] != second:
        fail("answers chosen by keyboard: %r" % chosen)
    ok("five answers chosen by keyboard: %r" % chosen)

    key("ctrl+Return")
    wait_for("the end of the console run", lambda: "enabled" in states(tabs_of(win)[2]), 150)
    if "checked" not in states(tabs_of(win)[2]) or tabs_of(win)[2].get_description() != "erledigt":
        fail("tab 3 after the run: %r" % states(tabs_of(win)[2]))
    ok("computed with Ctrl+Return; tab 3 unlocked, checked and described 'erledigt'")
    notices = [n.get_name() for n in walk(win) if n.get_role() == Atspi.Role.NOTIFICATION and "showing" in states(n)]
    if not notices or not heard_since(0, "object:state-changed:showing", "notification", notices[0]):
        fail("the closing line was not announced as a notification")
    ok("the closing line appeared as a notification: %r" % notices[0])

    mark = len(HEARD)
    key("ctrl+Tab")
    wait_for("tab 3 selected by Ctrl+Tab", lambda: selected_tab(win) == 3)
    pump(0.5)
    if not heard_since(mark, "object:state-changed:selected", "page tab", TABS[2]) \
            or not heard_since(mark, "object:state-changed:focused", "page tab", TABS[2]):
        fail("Ctrl+Tab: a screen reader heard %r" % HEARD[mark:])
    ok("Ctrl+Tab to the results: a screen reader hears its page tab selected and focused")
    weeks = [week_label(win)]
    for _ in range(23):
        key("Right")
        weeks.append(week_label(win))
    if weeks != ["%d. Woche" % w for w in range(1, 25)]:
        fail("weeks read: %r" % weeks)
    ok("read week 1 to week 24 with the arrow keys")
    missing = unnamed(win)
    if missing:
        fail("controls without a name on the results: %r" % missing)
    ok("every control on the results has a name")
    if pictures(win) != {name: "image" for name in PICTURES[1:]}:
        fail("pictures on the results: %r" % pictures(win))
    ok("the six category pictures are images")

    subprocess.run(["xdotool", "keydown", "ctrl", "alt", "shift"], check=True)
    key("g")
    key("m")
    subprocess.run(["xdotool", "keyup", "shift", "alt", "ctrl"], check=True)
    hidden = wait_for("the hidden window", lambda: window(app, "Fenster schließen --->"))
    if hidden.get_role() != Atspi.Role.DIALOG:
        fail("the hidden window is a %s, not a dialog" % hidden.get_role_name())
    ok("the hidden window opened from the keyboard, a dialog")
    missing = unnamed(hidden)
    if missing:
        fail("controls without a name in the hidden window: %r" % missing)
    key("x")
    wait_for("the hidden window to close", lambda: window(app, "Fenster schließen --->") is None)
    ok("a typed letter closed the hidden window")

    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True)
    key("ctrl+q")


if __name__ == "__main__":
    main()
