#!/usr/bin/python3
"""What Orca, the screen reader of Debian's desktops, speaks of the program.

Usage: orca_speech.py [--lessons] PROGRAM SOURCE_FOLDER

Runs Orca with its speech off in a D-Bus session, an X server and a window
manager of its own, starts the program on a file, presses each row's keys
with xdotool as a pupil would, and waits until Orca's debug log holds every
utterance ("SPEECH OUTPUT") the row expects. What Orca said for each row is
printed, and each row that missed a line fails the test. Exits 77 with the
reason when Orca or its desktop cannot start; in CI (AMPELUNE_CI set), where
everything is installed, that fails the test instead. With AMPELUNE_ORCA_LOG set,
Orca's whole debug log is copied to that file; with AMPELUNE_ORCA_ROWS, only
the rows whose description holds it are run.

Adding a row: a Row in ROWS with what the pupil does, its steps (key, keys,
type_text, focus; `start` runs the program afresh on other arguments) and
the words Orca must speak after it, each a part of one utterance (with
`from_start`, from the program's start on, its window coming up). Words in
`unheard` must not be spoken from the row's keys until the next row has
been heard in full.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from typing import Callable, List, Optional

# Every wait is bounded; the bounds are generous, for a machine running
# several copies of the suite at once.
START_WAIT = 120  # s for Orca, the window manager or the program to come up
ROW_WAIT = 60  # s for a row's words
STEP_WAIT = 20  # s for what one focus step says
QUIET = 1.0  # s with nothing new spoken: Orca has caught up with the program

TOOLS = ["dbus-run-session", "xvfb-run", "openbox", "xdotool", "orca"]

# Orca's user settings: speech off (each utterance is still logged), no
# braille, no echo of the keys pressed.
ORCA_SETTINGS = """{"general": {"enableSpeech": false, "enableBraille": false,
  "enableKeyEcho": false, "enableEchoByCharacter": false, "enableEchoByWord": false},
  "pronunciations": {}, "keybindings": {},
  "profiles": {"default": {"profile": ["Default", "default"]}}}"""
# Orca writes its debug log through a buffer: each line is flushed, so that
# the test reads an utterance as soon as it is spoken.
ORCA_CUSTOMIZATIONS = "import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n"
ORCA_READY = "ORCA: Starting registry"
# Orca refuses to start beside another Orca of the same user and, asked to
# replace it, kills every one by its process name: copies of this test run
# side by side would stop each other's. Each runs Orca's own start script
# with that check off and without taking the name "orca".
ORCA_ALONE = """
import runpy, sys
script = runpy.run_path(sys.argv[1], run_name="orca_alone")
script["main"].__globals__.update(otherOrcas=lambda: [], setProcessName=lambda name: None)
sys.argv = sys.argv[1:]
sys.exit(script["main"]())
"""

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?(?:\{.*\})?$", re.S)


class Desk:
    """The desktop the pupil works at: X server, window manager, Orca, the program."""

    def __init__(self, program, source, home):
        self.program = program
        self.source = source
        self.home = home
        self.log_path = os.path.join(home, "orca.log")
        self.spoken: List[str] = []  # every utterance so far
        self._read_at = 0
        self._partial = ""
        self.app: Optional[subprocess.Popen] = None
        self.app_arguments: Optional[List[str]] = None
        self.children: List[subprocess.Popen] = []
        self.row_start = 0  # the first utterance of the row being run

    # -- starting -------------------------------------------------------
    def start_desktop(self):
        ready = os.path.join(self.home, "window-manager-ready")
        self.children.append(subprocess.Popen(["openbox", "--startup", "touch " + ready],
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        if not wait_for(lambda: os.path.exists(ready), START_WAIT):
            return "the window manager (openbox) did not start"
        prefs = os.path.join(self.home, "orca")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            f.write(ORCA_SETTINGS)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(ORCA_CUSTOMIZATIONS)
        self.children.append(subprocess.Popen(
            ["/usr/bin/python3", "-c", ORCA_ALONE, shutil.which("orca"), "-u", prefs, "--debug-file",
             self.log_path],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        if not wait_for(lambda: ORCA_READY in self.log_text(), START_WAIT):
            return "Orca did not start (no \"%s\" in its log)" % ORCA_READY
        return None

    def log_text(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def start_program(self, arguments):
        self.stop_program()
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.app = subprocess.Popen([self.program] + [self.copy(a) for a in arguments], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.app_arguments = arguments
        # Up once Orca has read its window and what has the focus.
        start = len(self.read())
        return wait_for(lambda: len(self.read()) > start and self.app.poll() is None, START_WAIT)

    def stop_program(self):
        if self.app is not None and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(30)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()
        self.app = None

    def stop(self):
        self.stop_program()
        for child in reversed(self.children):
            child.send_signal(signal.SIGTERM)
            try:
                child.wait(10)
            except subprocess.TimeoutExpired:
                child.kill()

    def path(self, argument):
        """A file of the source tree ("examples/...", "tests/...") by its full path."""
        candidate = os.path.join(self.source, argument)
        return candidate if argument.startswith(("examples/", "tests/")) else argument

    def copy(self, argument):
        """A file of the source tree copied into the home, which the program may save over."""
        if not argument.startswith(("examples/", "tests/")):
            return argument
        copied = os.path.join(self.home, os.path.basename(argument))
        shutil.copyfile(self.path(argument), copied)
        return copied

    # -- hearing ----------------------------------------------------------
    def read(self):
        """Every utterance so far, reading what the log gained."""
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                f.seek(self._read_at)
                more = f.read()
                self._read_at = f.tell()
        except OSError:
            return self.spoken
        text = self._partial + more
        lines = text.split("\n")
        self._partial = lines.pop()  # not yet ended
        entry = None
        entries = []
        for line in lines:
            # A logged text's own line breaks continue on indented lines.
            if entry is not None and line.startswith(" " * 18):
                entry += "\n" + line[18:]
                continue
            if entry is not None:
                entries.append(entry)
            entry = line
        if entry is not None:
            # The last complete line may still gain continuation lines: keep it back.
            self._partial = entry + "\n" + self._partial
        for e in entries:
            found = SPEECH.search(e)
            if found:
                self.spoken.append(found.group(1))
        return self.spoken

    def heard_since(self, start):
        return self.read()[start:]

    def settle(self):
        """Waits (at most STEP_WAIT) until Orca has spoken nothing new for QUIET
        seconds, so that what is said late of an earlier gesture (the program
        coming up, on a loaded machine) is not taken for what a key says."""
        end = time.monotonic() + STEP_WAIT
        count, since = len(self.read()), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = len(self.read())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= QUIET:
                return

    # -- the pupil's keys -------------------------------------------------
    def xdotool(self, *arguments):
        subprocess.run(["xdotool"] + list(arguments), check=True)


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    delay = 0.05
    while True:
        if condition():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(delay)
        delay = min(delay * 2, 0.5)


# -- steps ----------------------------------------------------------------
Step = Callable[[Desk], Optional[str]]  # returns why it could not be done, else None


def key(*names) -> Step:
    """Presses keys one after another ("space", "ctrl+z", "F9")."""
    return lambda desk: desk.xdotool("key", "--clearmodifiers", "--delay", "100", *names)


def type_text(text) -> Step:
    """Types text; a file of the source tree is typed by its full path."""
    return lambda desk: desk.xdotool("type", "--delay", "30", desk.path(text))


def caught_up() -> Step:
    """Waits (at most STEP_WAIT) until Orca has handled every event the program
    sent: its log stays still for QUIET seconds. A pupil listens so before
    going on; keys typed faster than Orca can follow leave it a backlog in which
    it drops what comes next."""

    def step(desk):
        end = time.monotonic() + STEP_WAIT
        size, since = os.path.getsize(desk.log_path), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = os.path.getsize(desk.log_path)
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= QUIET:
                return None
        return None

    return step


def copied(path) -> Step:
    """Copies a file of the source tree into the home, where file dialogs open."""
    return lambda desk: desk.copy(path) and None


def focus(start, key_name="Tab", tries=80) -> Step:
    """Presses Tab (or another key) until Orca speaks an utterance starting with
    `start` (a function: for which it is true)."""
    sought = start if callable(start) else lambda u: u.startswith(start)

    def step(desk):
        for _ in range(tries):
            desk.settle()
            at = len(desk.read())
            desk.xdotool("key", "--clearmodifiers", key_name)
            if not wait_for(lambda: len(desk.read()) > at, STEP_WAIT):
                continue
            # What the key said may come in pieces: wait a moment for the one sought.
            if wait_for(lambda: any(sought(u) for u in desk.heard_since(at)), 1):
                return None
        return "never reached \"%s\"" % start

    return step


def until(words) -> Step:
    """Waits until Orca has spoken `words` since the row began (a dialog come up)."""

    def step(desk):
        if wait_for(lambda: any(words in u for u in desk.heard_since(desk.row_start)), ROW_WAIT):
            return None
        return "never heard \"%s\"" % words

    return step


@dataclass
class Row:
    what: str
    steps: List[Step]
    heard: List[str]  # each part of some utterance after the steps
    once: List[str] = field(default_factory=list)  # spoken once from the steps until the next row is heard
    unheard: List[str] = field(default_factory=list)  # spoken never in that time
    start: Optional[List[str]] = None  # the program's arguments, when it starts afresh
    in_order: bool = False  # the heard words come one after another, in the order given
    from_start: bool = False  # the heard words count from the program's start, as its window comes up


LESSONS = False  # --lessons: the lessons' rows in place of ROWS

SERIES = ["--lang", "zh", "tests/fixtures/series_lamp_meters.aie"]
LESSON = ["--lang", "zh", "examples/lesson_01_series_circuit.ail"]

ROWS = [
    Row("Space on S1 closes the switch", [focus("S1，"), key("space")],
        ["L1，电灯，亮", "A1，双量程电流表，实际电流为0.6安培", "V1，双量程电压表，两端实际电压为6伏特"], start=SERIES),
    Row("F9 tells the whole circuit", [key("F9")], ["5个元件", "L1亮"]),
    Row("Right arrow moves L1", [focus("L1，"), key("Right")], ["已移动L1"], once=["已移动L1"]),
    Row("Ctrl+Z takes the move back", [key("ctrl+z")], ["已撤销：移动L1"], once=["已撤销：移动L1"]),
    Row("Ctrl+Y makes it again", [key("ctrl+y")], ["已重做：移动L1"], once=["已重做：移动L1"]),
    Row("Enter on L1, Tab to the panel's resistance field: its 10 ohms", [key("Return"), focus("电阻(Ω)")],
        ["10 selected"]),
    Row("A value changed in the panel: L1's resistance to 20 ohms",
        [key("Return"), until("修改电阻值"), key("ctrl+a"), type_text("20"), key("Return")],
        ["实际电流为0.3安培"]),
    Row("Esc back to L1, Delete on V1", [key("Escape"), focus("V1，"), key("Delete")], ["已删除V1"],
        once=["已删除V1"]),
    Row("? shows the keys, Esc goes back", [key("question"), until("键盘操作"), key("Escape")], ["A1，"],
        unheard=["直流电路实验模拟", "已删除V1"]),
    Row("Ctrl+S saves", [key("ctrl+s")], []),
    Row("Ctrl+O opens examples/04, then F9",
        [key("ctrl+o"), until("打开"), type_text("examples/04_current_and_voltage.aie"), key("Return"),
         until("04_current_and_voltage.aie frame"), key("F9")], ["6个元件"]),
    # What Orca names is what the keys act on: the area rests with no item named.
    Row("Ctrl+O opens examples/01, the focus resting in the area, no item named",
        [key("ctrl+o"), until("打开"), type_text("examples/01_lamp_and_switch.aie"), key("Return"),
         until("01_lamp_and_switch.aie frame")], ["实验区"], unheard=["S1，开关"]),
    Row("Delete right after opening deletes nothing and says why", [key("Delete")],
        ["还没有选中任何项目：按Tab选择"], unheard=["已删除"]),
    Row("The first Tab after Ctrl+O comes to the top item, S1", [key("Tab")], ["S1，开关"]),
    Row("Tab from S1 on the board opened is heard", [key("Tab")], ["注释：实验：电灯和开关"]),
    Row("Shift+Tab back to S1 is heard", [key("shift+Tab")], ["S1，开关"]),
    Row("Space on S1 meets a task of the lesson", [focus("S1，"), key("space")], ["任务完成：闭合开关S1"],
        start=LESSON),
    # The list is heard before Down: Down past the task met cannot come back.
    Row("F8 goes to the task list, Down to the task met",
        [key("F8"), until("课堂任务"), caught_up(), focus("闭合开关S1", "Down", tries=5)], ["闭合开关S1：已完成"]),
    Row("F8 back to S1, Space opens it: the task no longer met is said",
        [key("F8"), until("S1，"), caught_up(), key("space")], ["S1，开关，断开", "任务未完成：闭合开关S1"]),
]

# The keys that adjust, tell and refuse: a new board, a slider moved press
# by press, F9 with the source and the rheostat, keys that do nothing.
OHMS = ["--lang", "zh", "examples/05_ohms_law.aie"]
OHMS_LESSON = ["--lang", "zh", "examples/lesson_04_ohms_law.ail"]

ROWS += [
    Row("Ctrl+N in a lesson: a new board, the lesson ended, the focus on a part to place",
        [key("ctrl+n")], ["已开始新的实验，课堂任务已结束", "电源 push button"], start=OHMS_LESSON),
    Row("Page Up on the rheostat moves its slider a step", [focus("R1，"), key("Prior")],
        ["R1，变阻器，接入电路22.5欧，触点位置45%", "A1，双量程电流表，实际电流为"], start=OHMS),
    Row("Page Down moves it back", [key("Next")], ["接入电路20欧，触点位置40%", "实际电流为0.2安培"]),
    Row("End takes it to its end", [key("End")], ["触点位置100%", "A1，"]),
    Row("F9 tells the source's voltage and the rheostat", [key("F9")],
        ["电源 6伏", "R1 接入电路50欧，触点位置100%"]),
    Row("Space on the rheostat does nothing and says so", [key("space")], ["空格对R1不起作用"]),
    Row("Alt+Down with no part wired below", [focus("R2，"), key("alt+Down")],
        ["R2下边没有用导线与它相连的元件"]),
    Row("A resistor placed from its button by keys", [key("F6"), focus("电阻 push", "Down"), key("Return")],
        ["已放置R3"]),
    Row("F6 comes back to the part button last used", [key("F6")], ["电阻 push button"]),
    Row("Enter on the wired source: its name field says which fields the wires lock",
        [focus("电源，"), key("Return")], ["已连接导线，不能修改："]),
    Row("S1 closed, Enter on L1, Tab to its rated voltage",
        [focus("S1，"), key("space"), focus("L1，"), key("Return"), focus("额定电压(V)")], ["L1，电灯，亮"],
        start=SERIES),
    Row("L1's rated voltage set far below what it gets burns it out",
        [key("Return"), until("修改额定电压"), key("ctrl+a"), type_text("1"), key("Return")], ["L1，电灯，已烧坏"]),
    Row("Space on L1 still over its rating says why it stays burnt", [key("Escape"), key("space")],
        ["L1修复后又烧坏了：电压仍超过额定电压"]),
]

# The same keys turn a resistance box, by the knob Shift with them chooses,
# and the multimeter's selector, each press heard with the new setting.
BRIDGE = ["--lang", "zh", "examples/14_wheatstone_bridge.aie"]
MULTIMETER = ["--lang", "zh", "examples/10_multimeter_ohms.aie"]

ROWS += [
    Row("Page Up on the resistance box raises it 1 ohm", [focus("R3，"), key("Prior")], ["R3，电阻箱，16欧"],
        start=BRIDGE),
    Row("Shift+Page Up: its keys now take the tens' knob", [key("shift+Prior")],
        ["R3：Page Up／Page Down每次改变10欧"]),
    Row("Page Down lowers it 10 ohms", [key("Next")], ["R3，电阻箱，6欧"]),
    # The needle as a sighted pupil reads it: the ohm-adjust knob left off its
    # mark by the turn onto the range, the rest off the scale's zero, so the
    # 150 ohms between the probes read otherwise on each range until zeroed;
    # on the x1 range they stand past the scale's highest figure, 200.
    Row("Page Up on the multimeter turns its selector a range on, the needle past the figures",
        [focus("多用表1，"), key("Prior")],
        ["多用表1，多用表，欧姆×1挡，指针在刻度数字以外，无法读数，指针未调零，欧姆调零未调好"], start=MULTIMETER),
    Row("P on the multimeter: its red probe lifted off the resistor, one end open",
        [key("p"), until("红表笔接"), key("Return"), key("End"), key("Return")],
        ["多用表1，多用表，欧姆×1挡，某端空接，指针偏出刻度左端"]),
    Row("P on the multimeter again: the red probe back on the resistor's right post",
        [key("p"), until("红表笔，未接触"), key("Return"), key("Down"), key("Return")],
        ["欧姆×1挡，指针在刻度数字以外，无法读数"]),
    Row("Page Down turns it back a range: the needle read on the x10 scale", [key("Next")],
        ["多用表1，多用表，欧姆×10挡，指针读数180.4347826087欧"]),
    Row("Shift+Home, then Shift+Page Up ten times: the ohm-adjust knob on its mark",
        [key("shift+Home")] + [key("shift+Prior")] * 10, ["多用表1：欧姆调零已调好", "指针未调零，欧姆调零已调好"]),
    Row("Ctrl+Home, then Ctrl+Page Up ten times: the needle zeroed reads the resistor's 150 ohms",
        [key("ctrl+Home")] + [key("ctrl+Prior")] * 10,
        ["多用表1：指针已调零", "欧姆×10挡，指针读数150欧，指针已调零，欧姆调零已调好"]),
    Row("End turns it to its last range", [key("End")], ["直流电流1000毫安挡"]),
    Row("Shift+Page Up on the multimeter turns its ohm-adjust knob", [key("shift+Prior")],
        ["多用表1：欧姆调零"]),
    Row("Ctrl+Home on the multimeter turns its zero screw as far as it goes", [key("ctrl+Home")],
        ["多用表1：指针零点偏左6度"]),
]

# The motor and the bell, said as their state changes: a switch opened and
# closed stops and starts them; the motor's direction is heard as it turns.
MOTOR = ["--lang", "zh", "examples/12_motor_and_bell.aie"]

ROWS += [
    Row("Space on S1 opens it: the motor stops, the bell falls silent", [focus("S1，"), key("space")],
        ["M，电动机，不转", "HA，电铃，不响"], start=MOTOR),
    Row("Space on S1 again: the motor turns clockwise, the bell rings", [key("space")],
        ["M，电动机，顺时针转动", "HA，电铃，在响"]),
]

# In English: the lesson's task list by its name; the main window's
# description, told as it first shows, is not told again as it comes back.
# It is back for later questions with the next key, so "?" waits until the
# window's return is heard: Orca reads the description only as it gets to it.
ROWS += [
    Row("In English, F8 goes to the lesson's tasks", [key("F8")], ["Lesson Tasks"],
        start=["--lang", "en", "examples/en/lesson_01_series_circuit.ail"]),
    Row("In English, ? and Esc come back to the window without its description",
        [key("Escape"), until("Ampelune"), key("question"), until("Keyboard"), key("Escape")], ["Ampelune"],
        unheard=["DC Circuit Lab"]),
]


# The dialogs that open modal over the window: what they say while they are
# up is heard at once, not after they close.
ROWS += [
    Row("The state list of L1's parameter dialog: named by its prompt, a choice by Down heard",
        [focus("L1，"), key("Return"), focus(lambda u: "元件状态" in u), key("Return"), until("修改元件状态"),
         caught_up(), key("shift+Tab"), until("请选择一种状态"), caught_up(), key("Down"), until("断路"),
         caught_up(), key("Escape")], ["断路"], start=SERIES),
    Row("The lesson editor from the menu: its kind of check chosen by Down, 添加任务 heard with the task",
        [key("alt+f"), until("开始新的实验"), focus(lambda u: u.startswith("课堂"), "Down", tries=30), key("Right"),
         until("新建课堂任务"), key("Return"), until("新建课堂任务"), caught_up(),
         focus(lambda u: "检查" in u, tries=40), key("Down"), until("电灯发光"), caught_up(),
         focus(lambda u: u.startswith("添加任务"), tries=40), key("space")], ["已添加任务："], start=SERIES),
]

# The hand-drawing board by keys, started on a drawing: each key heard as
# the board tells it, what a teacher needs to know that it worked.
DRAWING = ["--lang", "zh", "tests/fixtures/drawing_switch.aip"]

ROWS += [
    Row("Drawing board: opened on a drawing, its window and canvas are heard", [],
        ["电路图手绘板 - drawing_switch.aip", "绘图区"], start=DRAWING, from_start=True),
    Row("Drawing board: Tab to R1 is heard with its kind", [focus("R1，")], ["R1，电阻"]),
    Row("Drawing board: P places a lamp chosen from its list",
        [key("p"), caught_up(), focus("电灯", "Down", tries=20), key("Return")], ["已放置L1", "L1，电灯"],
        once=["已放置L1"], unheard=["用电路符号画电路图"]),
    Row("Drawing board: Right moves it a cell", [key("Right")], ["已移动L1"], once=["已移动L1"]),
    Row("Drawing board: R turns it", [key("r")], ["已修改L1"], once=["已修改L1"]),
    Row("Drawing board: F2 renames it", [key("F2"), until("修改手绘元件名称"), type_text("L9"), key("Return")],
        ["L9，电灯"]),
    Row("Drawing board: Delete deletes it", [key("Delete")], ["已删除L9"], once=["已删除L9"]),
    Row("Drawing board: Ctrl+Z brings it back", [key("ctrl+z")], ["已撤销：删除L9"], once=["已撤销：删除L9"]),
    Row("Drawing board: ? shows the keys, Esc goes back without the window's description",
        [key("question"), until("键盘操作"), key("Escape")], ["绘图区"], unheard=["用电路符号画电路图"]),
]


def wire(part, own_downs, far, far_downs, back=False) -> List[Step]:
    """W on `part` (its label; None: the part focused), the own terminal
    `own_downs` below the first, the far part found by typing its label and
    its terminal `far_downs` below its first, each list left with Enter. The
    part is sought with Tab, or with Shift+Tab when it lies `back` in the
    reading order (top to bottom, left to right)."""
    reach = [] if part is None else [focus(part + "，", "shift+Tab" if back else "Tab")]
    return (reach + [key("w"), until("从本元件的接线柱")] + [key("Down")] * own_downs +
            [key("Return"), type_text(far)] + [key("Down")] * far_downs + [key("Return")])


def space_on(part, back=False) -> List[Step]:
    return [focus(part + "，", "shift+Tab" if back else "Tab"), key("space")]


def open_lesson(path) -> List[Step]:
    """Past the box that said all was done, once the window it came from is
    heard back, Ctrl+O on the lesson's file (typed by its name in the home,
    where the dialog opens), answering No to saving the board before."""
    return [copied(path), key("Return"), caught_up(), key("ctrl+o"), until("是否保存"), key("alt+n"), until("打开"),
            type_text(os.path.basename(path)), caught_up(), key("Return")]


def between(a, b):
    """A wire's description, its ends either way round."""
    return lambda u: u.startswith((a + "连到" + b, b + "连到" + a))


def opened(title, tasks):
    return "已打开课堂任务：%s。任务：%s" % (title, "；".join(tasks))


def met(*tasks):
    return ["任务完成：" + t for t in tasks]


DONE = "本课堂任务的全部任务都已完成"

# Every lesson that comes with the program, done to the end by keys alone:
# each wire and each task met is heard as it happens, the states and ticks
# before the box that says all is done.
LESSON_ROWS = [
    Row("Lesson 1: the source's + to S1", wire("电源", 0, "S1", 0), ["已连线：电源正极—S1左接线柱"],
        start=["--lang", "zh", "examples/lesson_01_series_circuit.ail"]),
    Row("Lesson 1: S1 to L2", wire("S1", 1, "L2", 1, back=True), ["已连线：S1右接线柱—L2右接线柱"]),
    Row("Lesson 1: L2 to L1", wire("L2", 0, "L1", 1), ["已连线：L2左接线柱—L1右接线柱"]),
    Row("Lesson 1: the source's - to L1", wire("电源", 1, "L1", 0, back=True),
        ["已连线：电源负极—L1左接线柱"] + met("电灯L1与L2串联", "开关S1与电灯L1串联"), in_order=True),
    Row("Lesson 1: Space on S1", space_on("S1", back=True),
        ["S1，开关，闭合"] + met("闭合开关S1", "电灯L1和L2都发光") + [DONE], in_order=True),
    Row("Lesson 2 opens after the save question", open_lesson("examples/lesson_02_parallel_circuit.ail"),
        [opened("课堂：连接并联电路", ["电灯L1与L2并联", "闭合开关S1", "电灯L1和L2都发光"])],
        unheard=["都发光；S1"]),  # nothing of the board before after the tasks
    Row("Lesson 2: the source's + to S1", wire("电源", 0, "S1", 0), ["已连线：电源正极—S1左接线柱"]),
    Row("Lesson 2: S1 to L1", wire("S1", 1, "L1", 1, back=True), ["已连线：S1右接线柱—L1右接线柱"]),
    Row("Lesson 2: L2 to L1, right posts", wire("L2", 1, "L1", 1), ["已连线：L2右接线柱—L1右接线柱"]),
    Row("Lesson 2: L2 to L1, left posts", wire(None, 0, "L1", 0), ["已连线：L2左接线柱—L1左接线柱"]),
    Row("Lesson 2: the source's - to L1", wire("电源", 1, "L1", 0, back=True),
        ["已连线：电源负极—L1左接线柱"] + met("电灯L1与L2并联"), in_order=True),
    Row("Lesson 2: Space on S1", space_on("S1", back=True),
        ["S1，开关，闭合"] + met("闭合开关S1", "电灯L1和L2都发光") + [DONE], in_order=True),
    Row("Lesson 3 opens", open_lesson("examples/lesson_03_meters.ail"),
        [opened("课堂：用电流表和电压表测量",
                ["电流表A1与电阻R1串联", "电压表V1与电阻R2并联", "电流表A1的示数约为0.2A", "电压表V1的示数约为4V"])]),
    Row("Lesson 3: R1 to A1's 0.6 A post", wire("R1", 0, "A1", 0), ["已连线：R1左接线柱—A1的0.6A接线柱"]),
    Row("Lesson 3: the source's - to A1's -", wire("电源", 1, "A1", 1, back=True),
        ["已连线：电源负极—A1负接线柱"] + met("电流表A1与电阻R1串联"), in_order=True),
    Row("Lesson 3: V1's 15 V post to R2", wire("V1", 1, "R2", 1), ["已连线：V1的15V接线柱—R2右接线柱"]),
    Row("Lesson 3: V1's - to R2", wire(None, 2, "R2", 0),
        ["已连线：V1负接线柱—R2左接线柱"] + met("电压表V1与电阻R2并联"), in_order=True),
    Row("Lesson 3: Space on S1", space_on("S1", back=True),
        ["S1，开关，闭合"] + met("电流表A1的示数约为0.2A", "电压表V1的示数约为4V") + [DONE], in_order=True),
    Row("Lesson 4 opens", open_lesson("examples/lesson_04_ohms_law.ail"),
        [opened("课堂：欧姆定律", ["电压表V1与电阻R1并联", "闭合开关S1", "移动变阻器R2的滑片，使电压表V1的示数为3V",
                                 "此时电流表A1的示数约为0.3A"])]),
    Row("Lesson 4: V1's 3 V post to R1", wire("V1", 0, "R1", 1), ["已连线：V1的3V接线柱—R1右接线柱"]),
    Row("Lesson 4: V1's - to R1", wire(None, 2, "R1", 0),
        ["已连线：V1负接线柱—R1左接线柱"] + met("电压表V1与电阻R1并联"), in_order=True),
    Row("Lesson 4: Space on S1", space_on("S1", back=True), ["S1，开关，闭合"] + met("闭合开关S1"), in_order=True),
    Row("Lesson 4: Page Down on R2, 15 times", [focus("R2，")] + [key("Next")] * 15,
        ["R2，变阻器，接入电路12.5欧"]),
    Row("Lesson 4: once more, V1 reads 3 V", [key("Next")],
        ["R2，变阻器，接入电路10欧"] + met("移动变阻器R2的滑片，使电压表V1的示数为3V", "此时电流表A1的示数约为0.3A") + [DONE],
        in_order=True),
    Row("Lesson 5 opens", open_lesson("examples/lesson_05_short_circuit.ail"),
        [opened("课堂：查找并排除短路", ["闭合开关S1", "电灯L1和L2都发光", "电流表A1的示数约为0.3A"])]),
    Row("Lesson 5: Space on S1", space_on("S1"), ["S1，开关，闭合"] + met("闭合开关S1"), in_order=True),
    Row("Lesson 5: Delete on the wire over L2", [focus(between("L2左接线柱", "L2右接线柱")), key("Delete")],
        ["已删除导线："] + met("电灯L1和L2都发光", "电流表A1的示数约为0.3A") + [DONE], in_order=True),
    Row("Lesson 6 opens", open_lesson("examples/lesson_06_motor_direction.ail"),
        [opened("课堂：电动机的转动方向", ["闭合开关S1", "使电动机M转动", "改变通过电动机M的电流方向，使它反时针转动"])]),
    Row("Lesson 6: Space on S1", space_on("S1"), met("闭合开关S1", "使电动机M转动"), in_order=True),
    Row("Lesson 6: Space on S1 again opens it, the motor stops", [key("space")], ["S1，开关，断开", "M，电动机，不转"]),
    Row("Lesson 6: Delete the wire from S1 to M", [focus(between("S1右接线柱", "M右接线柱")), key("Delete")],
        ["已删除导线：S1右接线柱—M右接线柱"]),
    Row("Lesson 6: Delete the wire from M to the source", [focus(between("M左接线柱", "电源负极")), key("Delete")],
        ["已删除导线：M左接线柱—电源负极"]),
    Row("Lesson 6: S1 to M's left post", wire("S1", 1, "M", 0, back=True), ["已连线：S1右接线柱—M左接线柱"]),
    Row("Lesson 6: the source's - to M's right post", wire("电源", 1, "M", 1), ["已连线：电源负极—M右接线柱"]),
    Row("Lesson 6: Space on S1", space_on("S1", back=True),
        ["S1，开关，闭合"] + met("改变通过电动机M的电流方向，使它反时针转动") + [DONE], in_order=True),
    Row("Lesson 6: past the box, Tab to M hears it turn the other way", [key("Return"), caught_up(), focus("M，")],
        ["M，电动机，反时针转动"]),
    # The lesson editor over a board without a motor: its list heard with its
    # choice, the reason a motor's task is refused as it appears, and again as
    # Tab passes over the 添加任务 it disables.
    Row("The lesson editor: a list heard with its choice, a slip's reason as it comes and past 添加任务",
        [key("alt+f"), until("开始新的实验"), focus(lambda u: u.startswith("课堂"), "Down", tries=30), key("Right"),
         until("新建课堂任务"), key("Return"), until("新建课堂任务"), caught_up(),
         focus(lambda u: u.startswith("检查"), tries=40), caught_up()] + [key("Down"), caught_up()] * 6 +
        [focus(lambda u: "添加任务不可用" in u, tries=20)],
        ["电表读数在范围内", "实验中没有电动机", "添加任务不可用：实验中没有电动机"], start=SERIES),
    # Made again from lesson 1: its task list heard by its name, and each task
    # the keys come to with its check, once.
    Row("The lesson editor's task list: End and Home each heard with the task they come to",
        [key("alt+f"), until("开始新的实验"), focus(lambda u: u.startswith("课堂"), "Down", tries=30), key("Right"),
         until("新建课堂任务"), key("Return"), until("新建课堂任务"), caught_up(), focus("任务： tree", tries=40),
         caught_up(), key("End"), caught_up(), key("Home")],
        ["电灯L1和L2都发光", "电灯发光：L1、L2", "电灯L1与L2串联", "两个元件串联：L1、L2"],
        once=["电灯L1和L2都发光"], start=LESSON, in_order=True),
]


def chosen_rows():
    """The rows whose description holds AMPELUNE_ORCA_ROWS (all without it), the
    first starting the program as the row before it last did; with --lessons,
    the lessons' rows."""
    wanted = os.environ.get("AMPELUNE_ORCA_ROWS", "")
    rows, start = [], None
    for row in LESSON_ROWS if LESSONS else ROWS:
        start = row.start or start
        if wanted in row.what:
            rows.append(row if rows or row.start else Row(**dict(row.__dict__, start=start)))
    return rows


def count(desk, since, words):
    return sum(u.count(words) for u in desk.heard_since(since))


def run_rows(desk, rows):
    failures = []
    transcript = []
    earlier = None  # the row before, whose once and unheard words are checked once this row is heard
    for row in rows:
        started = len(desk.read())
        if row.start is not None and row.start != desk.app_arguments:
            if not desk.start_program(row.start):
                failures.append("%s: the program did not start on %s" % (row.what, row.start))
                return failures, transcript
        desk.settle()
        at = desk.row_start = started if row.from_start else len(desk.read())
        for step in row.steps:
            why = step(desk)
            if why:
                failures.append("%s: %s" % (row.what, why))
        heard_all = wait_for(
            lambda: all(any(w in u for u in desk.heard_since(at)) for w in row.heard), ROW_WAIT)
        said = desk.heard_since(at)
        transcript.append((row.what, list(said)))
        if not heard_all:
            missing = [w for w in row.heard if not any(w in u for u in said)]
            failures.append("%s: not heard %s" % (row.what, missing))
        elif row.in_order and not heard_in_order(said, row.heard):
            failures.append("%s: not heard in the order %s" % (row.what, row.heard))
        if earlier is not None:
            failures += spoken_once(desk, *earlier)
        earlier = (row, at)
    if earlier is not None:
        failures += spoken_once(desk, *earlier)
    return failures, transcript


def heard_in_order(said, words):
    """Whether each word is heard after the one before it."""
    text, at = "\n".join(said), 0
    for w in words:
        at = text.find(w, at)
        if at < 0:
            return False
        at += len(w)
    return True


def spoken_once(desk, row, since):
    failures = []
    for w in row.once:
        n = count(desk, since, w)
        if n != 1:
            failures.append("%s: \"%s\" spoken %d times" % (row.what, w, n))
    for w in row.unheard:
        if count(desk, since, w) > 0:
            failures.append("%s: \"%s\" spoken" % (row.what, w))
    return failures


def cannot_run(why):
    """Exits as a skip, saying why; in CI, as a failure."""
    if os.environ.get("AMPELUNE_CI"):
        print("FAILED: Orca cannot run in CI: %s" % why)
        return 1
    print("SKIPPED: %s" % why)
    return 77


def inside(program, source):
    home = os.environ["HOME"]
    desk = Desk(program, source, home)
    try:
        why = desk.start_desktop()
        if why:
            return cannot_run(why)
        failures, transcript = run_rows(desk, chosen_rows())
    finally:
        desk.stop()
        if os.environ.get("AMPELUNE_ORCA_LOG"):
            shutil.copyfile(desk.log_path, os.environ["AMPELUNE_ORCA_LOG"])
    print("What Orca said:")
    for what, said in transcript:
        print("  %s:" % what)
        for u in said:
            print("    " + u.replace("\n", "\n    "))
    for f in failures:
        print("FAILED: " + f)
    return 1 if failures else 0


def main():
    global LESSONS
    if "--lessons" in sys.argv:
        sys.argv.remove("--lessons")
        LESSONS = True
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        return inside(sys.argv[2], sys.argv[3])
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    for tool in TOOLS:
        if shutil.which(tool) is None:
            return cannot_run("Orca cannot start here: %s is missing (scripts/setup.sh installs it)" % tool)
    # A home, configuration and runtime folder of its own: copies run side
    # by side share no bus, settings or log.
    with tempfile.TemporaryDirectory() as home:
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), LANG="C.UTF-8", LC_ALL="C.UTF-8")
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("DISPLAY", None)
        return subprocess.run(["dbus-run-session", "--", "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
                               sys.executable, os.path.abspath(__file__), "--inside"] +
                              (["--lessons"] if LESSONS else []) +
                              [os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])],
                              env=env).returncode


if __name__ == "__main__":
    sys.exit(main())
