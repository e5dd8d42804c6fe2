#!/usr/bin/python3
"""Listens on the AT-SPI bus as a screen reader does, for one program.

Started by the accessibility tests with the process id of the program under
test. Each event that program sends goes to stdout as one JSON line:
  {"event": "focus" | "name" | "description" | "text" | "announcement" | "window",
   "name": the source's name, "role": its role, "description": its
   description, "text": the new name, description, text or announcement
   (a window: the texts its labels show),
   "focused": whether the source is the object with the focus}
A notification appearing is an "announcement" of its name.
A name change whose new name starts with "mark " is a barrier the test set:
it goes out as {"event": "mark", "text": ...} once every earlier event has.
A line "tree" on stdin prints the program's experiment canvas and its
children as {"event": "item", ...} lines, then {"event": "end"}.
"ready" (or "no bus: why") is the first line.
"""

import json
import sys

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    print(json.dumps({"event": "no bus", "text": str(error)}), flush=True)
    sys.exit(0)

PID = int(sys.argv[1])
focus = None


def say(**fields):
    print(json.dumps(fields, ensure_ascii=False), flush=True)


def ours(source):
    try:
        return source.get_application().get_process_id() == PID
    except Exception:
        return False


def described(source, event, **more):
    say(event=event, name=source.name, role=source.getRoleName(), description=source.description, **more)


def new_text(event, asked):
    """A property change carries its new text, or (as Qt's bridge sends it) the object: then it is asked."""
    return event.any_data if isinstance(event.any_data, str) else asked()


def on_event(event):
    try:
        tell(event)
    except Exception:
        pass  # an object gone before its event was read


def tell(event):
    global focus
    source = event.source
    if source is None or not ours(source):
        return
    kind = event.type
    if kind.startswith("window:activate"):
        if source.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            return
        # A dialog comes up: its title and the texts it shows, as a reader speaks them.
        said = [label.name for label in pyatspi.findAllDescendants(
            source, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name)]
        say(event="window", name=source.name, role=source.getRoleName(), text="；".join(said))
        return
    if kind.startswith("object:state-changed:showing"):
        # A notification appearing is read out, as an announcement is.
        if event.detail1 == 1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
            say(event="announcement", text=source.name, name=source.name, focused=True)
        return
    if kind.startswith("object:state-changed:focused"):
        if event.detail1 == 1:
            # An object gone before its focus was read is not where the reader is.
            described(source, "focus")
            focus = source
        return
    if kind.startswith("object:property-change:accessible-name"):
        name = new_text(event, lambda: source.name)
        if name.startswith("mark "):
            say(event="mark", text=name)
            return
    is_focus = focus is not None and source == focus
    if kind.startswith("object:property-change:accessible-name"):
        say(event="name", text=new_text(event, lambda: source.name), role=source.getRoleName(), focused=is_focus)
    elif kind.startswith("object:property-change:accessible-description"):
        say(event="description", text=new_text(event, lambda: source.description), name=source.name,
            focused=is_focus)
    elif kind.startswith("object:text-changed"):
        say(event="text", text=str(event.any_data), name=source.name, focused=is_focus)
    elif kind.startswith("object:announcement", "object:state-changed:showing"):
        say(event="announcement", text=str(event.any_data), name=source.name, focused=True)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def print_tree():
    app = program()
    canvas = None
    if app is not None:
        canvas = pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_CANVAS and a.childCount > 0)
    if canvas is not None:
        for child in canvas:
            described(child, "item")
    say(event="end")


def on_input(stream, condition):
    line = stream.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    if line.strip() == "tree":
        print_tree()
    return True


def main():
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:
        say(event="no bus", text=str(error))
        return
    for kind in ("window:activate", "object:state-changed:focused", "object:property-change:accessible-name",
                 "object:property-change:accessible-description", "object:text-changed",
                 "object:announcement", "object:state-changed:showing"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_input)
    GLib.idle_add(lambda: say(event="ready") and False)
    pyatspi.Registry.start()


main()
