"""The monkey's hands: random clicks and keys into the program's windows, answers to its message and input
boxes, and a bias towards the controls that move a session on, so that every window gets reached."""

import shutil
import subprocess
import time
from collections import Counter, deque

import windows as program_windows
import xlib

LETTERS = "abcdefghijklmnopqrstuvwxyz"
DIGITS = "0123456789"
# Where the start form's menu captions lie when they cannot be read off the screen (x from the window's left).
MENU_FALLBACK = {"Exit": (10, 31), "Help": (45, 69), "Continue": (83, 131)}
MENU_ORDER = ("Exit", "Help", "Continue")
# Characters typed through XTest directly, on the US layout every X server starts with.
SHIFTED = {
    "!": "1", "@": "2", "#": "3", "$": "4", "%": "5", "^": "6", "&": "7", "*": "8", "(": "9", ")": "0",
    "_": "minus", "+": "equal", ":": "semicolon", '"': "apostrophe", "<": "comma", ">": "period", "?": "slash",
}
PLAIN = {
    " ": "space", "-": "minus", "=": "equal", ".": "period", ",": "comma", "/": "slash", ";": "semicolon",
    "'": "apostrophe",
}


def pick(rng, weighted):
    """One choice of a list of (weight, value)."""
    total = sum(weight for weight, _ in weighted)
    point = rng.random() * total
    for weight, value in weighted:
        point -= weight
        if point < 0:
            return value
    return weighted[-1][1]


def random_reply(rng):
    """A reply for an input box: sensible numbers, nonsense, extremes, nothing at all."""
    letters = "".join(rng.choice(LETTERS + LETTERS.upper()) for _ in range(rng.randint(1, 12)))
    return pick(
        rng,
        [
            (6, ""),
            (10, str(rng.randint(-5, 60))),
            (6, str(rng.randint(0, 2000))),
            (4, letters),
            (3, "9" * rng.randint(10, 40)),
            (2, "-" + "9" * rng.randint(10, 40)),
            (2, rng.choice(["2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296"])),
            (3, rng.choice(["12.9", "-2.5", "1e308", "-1e308", "1e-9", "0.0", "-0", "+7", "1,5", "nan", "inf"])),
            (2, " " * rng.randint(1, 4) + str(rng.randint(1, 99)) + " " * rng.randint(0, 4)),
            (2, str(rng.randint(1, 50)) + letters),
            (3, rng.choice(["Zoë", "Łukasz Żółć", "数学の練習", "Ωμέγα", "😀 🦜", "ﻣﺮﺣﺒﺎ", "Ǳ̶̧e̸", "e\u0301\u200f"])),
            (2, "".join(rng.choice(LETTERS + DIGITS + " ") for _ in range(rng.randint(60, 300)))),
            (1, rng.choice(["!@#$%^&*()", "'; DROP TABLE", "%s%s%n", "\\\\", "<b>bold</b>", "&&&"])),
        ],
    )


class Hands:
    def __init__(self, display, display_name, rng, with_window_manager, screen_size, record):
        self.display = display
        self.display_name = display_name
        self.rng = rng
        self.with_window_manager = with_window_manager
        self.screen_width, self.screen_height = screen_size
        self.record = record  # callable(description) for the event log
        self.counts = Counter()
        self.rested = 0.0
        self.xdotool = shutil.which("xdotool")
        self._menu_items = {}
        # Until when to leave the program alone: a child waits for the sound of a pick.
        self.resting_until = 0.0

    @property
    def events_sent(self):
        return self.counts["click"] + self.counts["key"] + self.counts["character"] + self.counts["close request"]

    # One step of the monkey.

    def step(self, seen):
        """Does one random thing to the program's windows as they are now (bottom of the stack first)."""
        rng = self.rng
        popups = [w for w in seen if w.popup]
        dialogs = [w for w in seen if not w.popup and w.design is None and w.kind == "dialog"]
        framed = [w for w in seen if not w.popup]
        if popups and rng.random() < 0.75:
            return self._in_popup(popups[-1])
        if dialogs and rng.random() < 0.8:
            return self.answer_dialog(dialogs[-1])
        if not framed:
            return self.random_key(None)
        if rng.random() < 0.6:
            window = framed[-1]
        else:
            # The backdrop, with nothing on it, only now and then.
            others = [w for w in framed if w.kind != "startfor"]
            window = rng.choice(others if others and rng.random() < 0.9 else framed)
        choice = rng.random()
        if window.design is not None and choice < 0.5 and self._aim(window):
            return
        if choice < 0.8:
            return self.random_click(window)
        if choice < 0.997:
            return self.random_key(window if rng.random() < 0.3 else None)
        self.close_request(window)

    # Aiming at the controls that carry a session on.

    def _aim(self, window):
        aim = getattr(self, "_aim_" + window.design.name, None)
        if aim is None:
            return False
        aim(window)
        return True

    def _aim_startfrm(self, window):
        caption = pick(self.rng, [(55, "Continue"), (40, "Help"), (5, "Exit")])
        self.click_menu(window, caption)

    def _aim_Form6(self, window):
        target = pick(
            self.rng,
            [(50, "NEXT"), (35, self.rng.choice(["Addition", "Subtraction", "Multiplication", "Division"])),
             (15, "RE-INITIAL")],
        )
        self.click_target(window, target)

    def _aim_Form1(self, window):
        # Every pick plays a sound, and picks made while one plays wait for it and then play their own: few picks,
        # a rest after each, many NEXT QUESTIONs, or the session never ends.
        rng = self.rng
        choice = pick(
            rng,
            [(10, "answer key"), (40, "n"), (6, "answer button"), (30, "NEXT QUESTION"), (9, "loudspeaker or ear"),
             (4, "problem text"), (1, "EXIT")],
        )
        if choice in ("answer key", "answer button") and rng.random() < 0.3:
            # The pick plays its sound; picks sent meanwhile would wait for it and each play their own.
            rest = rng.uniform(0.2, 0.7)
            self.resting_until = time.monotonic() + rest
            self.rested += rest
        if choice == "answer key":
            self.key_to(window, rng.choice("abcd"), shifted=rng.random() < 0.25)
        elif choice == "n":
            self.key_to(window, "n", shifted=rng.random() < 0.25)
        elif choice == "answer button":
            self.click_target(window, rng.choice("ABCD"))
        else:
            self.click_target(window, choice)

    def _aim_Form3(self, window):
        choice = pick(self.rng, [(40, "NEXT"), (30, "PRINT"), (25, "F2"), (5, "name line")])
        if choice == "F2":
            self.key_to(window, "F2")
        else:
            self.click_target(window, choice)

    def _aim_AboutBox(self, window):
        self.click_target(window, "OK")

    def click_target(self, window, name):
        x, y, width, height = window.target_rect(name)
        self.click(self.rng.randint(x, x + width - 1), self.rng.randint(y, y + height - 1), 1, f"{window.label} {name}")

    def click_menu(self, window, caption):
        # Caption places are kept from the window's left edge: the window may move once its frame is known.
        items = self._menu_items.get(window.window)
        if items is None:
            on_screen = program_windows.menu_bar_items(self.display, window)
            found = [(left - window.x, right - window.x) for left, right in on_screen]
            if len(found) == len(MENU_ORDER):
                items = self._menu_items[window.window] = dict(zip(MENU_ORDER, found))
            else:
                items = MENU_FALLBACK
        left, right = items[caption]
        y = window.y + window.client_offset() // 2
        self.click(window.x + self.rng.randint(left, right), y, 1, f"{window.label} menu {caption}")

    # Message and input boxes.

    def answer_dialog(self, dialog):
        rng = self.rng
        self.activate(dialog)
        if rng.random() < 0.6:
            reply = random_reply(rng)
            self.key("a", ("Control_L",), "select all")
            self.key("BackSpace", (), "erase")
            if reply:
                self.type_text(reply)
        finish = pick(rng, [(45, "Return"), (20, "Escape"), (20, "click"), (15, "Tab")])
        if finish == "click":
            self.random_click(dialog)
        elif finish == "Tab":
            for _ in range(rng.randint(1, 3)):
                self.key("Tab", (), "in " + dialog.label)
            self.key("space", (), "in " + dialog.label)
        else:
            self.key(finish, (), "in " + dialog.label)

    def type_text(self, text):
        self.record(f"type {text!r}")
        if text.isascii() or self.xdotool is None:
            for character in text:
                self._type_character(character)
            return
        subprocess.run(
            [self.xdotool, "type", "--delay", "2", "--", text],
            env={"DISPLAY": self.display_name, "PATH": "/usr/bin:/bin"},
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            timeout=30,
            check=False,
        )
        self.counts["character"] += len(text)

    def _type_character(self, character):
        if character in SHIFTED:
            sent = self.display.key(SHIFTED[character], ("Shift_L",))
        elif character in PLAIN:
            sent = self.display.key(PLAIN[character])
        elif character.isupper():
            sent = self.display.key(character.lower(), ("Shift_L",))
        else:
            sent = self.display.key(character)
        if sent:
            self.counts["character"] += 1

    # Menus.

    def _in_popup(self, popup):
        choice = self.rng.random()
        if choice < 0.6:
            self.random_click(popup)
        elif choice < 0.8:
            self.key(self.rng.choice(("Escape", "Down", "Up", "Return")), (), "in " + popup.label)
        else:
            self.key("Escape", (), "in " + popup.label)

    # Plain random input.

    def random_click(self, window):
        rng = self.rng
        x = rng.randint(window.x, window.x + window.width - 1)
        y = rng.randint(window.y, window.y + window.height - 1)
        left, right, top, _ = window.frame
        if top > 4 and rng.random() < 0.05:
            # On the title bar, short of the buttons at its right end.
            x = rng.randint(window.x - left, max(window.x - left, window.x + window.width - 80))
            y = rng.randint(window.y - top, window.y - 1)
        kind = pick(rng, [(90, "click"), (3, "double"), (3, "right"), (2, "drag"), (2, "wheel")])
        where = f"{window.label} at {x - window.x},{y - window.y}"
        if kind == "click":
            self.click(x, y, 1, where)
        elif kind == "double":
            self.click(x, y, 1, where + " (double, 1)")
            self.click(x, y, 1, where + " (double, 2)")
        elif kind == "right":
            self.click(x, y, 3, where)
        elif kind == "wheel":
            self.click(x, y, rng.choice((4, 5)), where)
        else:
            self.drag(x, y, x + rng.randint(-60, 60), y + rng.randint(-60, 60), where)

    def random_key(self, window):
        rng = self.rng
        if window is not None:
            self.activate(window)
        choice = pick(
            rng,
            [(50, "letter"), (15, "digit"), (8, "space"), (8, "Return"), (6, "Escape"), (8, "Tab"), (5, "F2")],
        )
        target = "to " + (window.label if window is not None else "the focus")
        if choice == "letter":
            letter = rng.choice(LETTERS)
            self.key(letter, ("Shift_L",) if rng.random() < 0.2 else (), target)
        elif choice == "digit":
            self.key(rng.choice(DIGITS), (), target)
        elif choice == "Tab" and rng.random() < 0.25:
            self.key("Tab", ("Shift_L",), target)
        else:
            self.key(choice, (), target)

    def key_to(self, window, keysym, shifted=False):
        self.activate(window)
        self.key(keysym, ("Shift_L",) if shifted else (), "to " + window.label)

    def close_request(self, window):
        """What the close box of the window's frame (or Alt+F4) sends."""
        display = self.display
        display.send_client_message(
            window.window,
            window.window,
            display.atom("WM_PROTOCOLS"),
            [display.atom("WM_DELETE_WINDOW"), xlib.CURRENT_TIME],
        )
        self.counts["close request"] += 1
        self.record(f"close request to {window.label}")

    def restore(self, window):
        self.record(f"restore iconified window 0x{window:x}")
        self._request_activation(window)

    def activate(self, window):
        if self.display.focus() == window.window:
            return
        if self.with_window_manager:
            self._request_activation(window.window)
        else:
            self.display.set_focus(window.window)
        time.sleep(0.005)

    def _request_activation(self, window):
        display = self.display
        mask = xlib.SUBSTRUCTURE_NOTIFY_MASK | xlib.SUBSTRUCTURE_REDIRECT_MASK
        if self.with_window_manager:
            display.send_client_message(
                display.root, window, display.atom("_NET_ACTIVE_WINDOW"), [2, xlib.CURRENT_TIME, 0], mask
            )
        else:
            display.set_focus(window)

    # The events themselves.

    def click(self, x, y, button, where):
        x = min(max(x, 0), self.screen_width - 1)
        y = min(max(y, 0), self.screen_height - 1)
        self.display.click(x, y, button)
        self.counts["click"] += 1
        self.record(f"click button {button} at {x},{y} on {where}")

    def drag(self, x1, y1, x2, y2, where):
        display = self.display
        display.move_pointer(x1, y1)
        display.button(1, True)
        for step in range(1, 5):
            display.move_pointer(x1 + (x2 - x1) * step // 4, y1 + (y2 - y1) * step // 4)
        display.button(1, False)
        display.sync()
        self.counts["click"] += 1
        self.record(f"drag from {x1},{y1} to {x2},{y2} on {where}")

    def key(self, keysym, modifiers, where):
        if self.display.key(keysym, modifiers):
            self.counts["key"] += 1
            self.record(f"key {'+'.join(modifiers + (keysym,))} {where}")


class EventLog:
    """The latest events, for a failure report, and all of them in a file when asked."""

    def __init__(self, started, path=None, keep=80):
        self.started = started
        self.recent = deque(maxlen=keep)
        self.file = open(path, "w") if path else None

    def __call__(self, description):
        line = f"{time.monotonic() - self.started:9.3f} {description}"
        self.recent.append(line)
        if self.file:
            self.file.write(line + "\n")

    def close(self):
        if self.file:
            self.file.close()
