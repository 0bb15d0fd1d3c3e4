"""Finds the program's windows on the display and tells which of its windows each one is.

X shows a window's caption, WM_CLASS, role, type and state, never its Qt objectName. A window whose role
(WM_WINDOW_ROLE) is one of the design names is that window. Otherwise: the program's own windows have fixed
designed sizes (in twips, 15 to a pixel at 96 dpi), so a window is told by its caption and its client size; the
start form's menu bar lies above its designed client area. Modal windows that match no design are the
program's message and input boxes; override-redirect windows are its menus."""

from dataclasses import dataclass, field

import xlib


@dataclass(frozen=True)
class Design:
    name: str
    caption: object  # the caption it must have, or None for any
    width: int
    height: int
    # Controls worth aiming at, in twips from the top left of the designed client area.
    targets: dict = field(default_factory=dict)
    menu_bar: bool = False


def _twips(left, top, width, height):
    return (left, top, width, height)


DESIGNS = [
    Design("startfrm", "Quorbel", 633, 437, menu_bar=True),
    Design("startfor", None, 447, 401),
    Design(
        "Form6",
        "Quorbel",
        152,
        177,
        {
            "Addition": _twips(0, 540, 2295, 375),
            "Subtraction": _twips(0, 900, 2295, 315),
            "Multiplication": _twips(0, 1200, 2295, 315),
            "Division": _twips(0, 1500, 2295, 315),
            "NEXT": _twips(0, 1860, 2295, 375),
            "RE-INITIAL": _twips(0, 2280, 2295, 375),
        },
    ),
    Design(
        "Form1",
        "Quorbel",
        632,
        457,
        {
            "A": _twips(480, 4080, 735, 735),
            "B": _twips(480, 4920, 735, 735),
            "C": _twips(5100, 4140, 735, 735),
            "D": _twips(5100, 4980, 735, 735),
            "NEXT QUESTION": _twips(480, 6000, 2775, 735),
            "EXIT": _twips(6120, 6000, 2415, 735),
            "loudspeaker or ear": _twips(4380, 5760, 495, 555),
            "problem text": _twips(120, 120, 9255, 3795),
        },
    ),
    Design(
        "Form3",
        "Quorbel",
        639,
        449,
        {
            "PRINT": _twips(360, 5520, 1815, 855),
            "NEXT": _twips(7440, 5520, 1815, 855),
            "name line": _twips(1200, 3120, 6975, 855),
            "grade": _twips(3840, 4920, 1935, 1815),
        },
    ),
    Design("AboutBox", "About", 462, 286, {"OK": _twips(300, 1440, 615, 360)}),
]
DESIGN_BY_NAME = {design.name: design for design in DESIGNS}
# Room above the designed client area for a menu bar.
MENU_BAR_HEIGHTS = range(8, 41)
# Twips turn into whole pixels at 96 dpi; one pixel more or less allows for rounding elsewhere.
SIZE_TOLERANCE = 1


@dataclass
class SeenWindow:
    window: int
    caption: str
    wm_class: str
    role: str
    x: int  # client area on the root window
    y: int
    width: int
    height: int
    frame: tuple  # extents left, right, top, bottom (zeros without a window manager)
    modal: bool
    popup: bool
    kinds: tuple  # _NET_WM_WINDOW_TYPE names
    design: object = None  # the Design it matches, if any

    @property
    def kind(self):
        if self.design is not None:
            return self.design.name
        if self.popup:
            if any("TOOLTIP" in kind for kind in self.kinds):
                return "tooltip"
            return "menu"
        if self.modal or any(kind.endswith("_DIALOG") for kind in self.kinds):
            return "dialog"
        return "window"

    @property
    def label(self):
        """How the window is listed among the windows reached."""
        if self.design is not None:
            return self.design.name
        if self.popup:
            return f"{self.kind} {self.width}x{self.height}"
        return f"{self.kind} '{self.caption}' {self.width}x{self.height}"

    def client_offset(self):
        """Pixels between the top of the window and its designed client area (the menu bar)."""
        if self.design is None:
            return 0
        return max(0, self.height - self.design.height)

    def target_rect(self, name):
        """A named control as a rectangle on the root window: x, y, width, height."""
        left, top, width, height = self.design.targets[name]
        offset = self.client_offset()
        return (
            self.x + round(left / 15),
            self.y + offset + round(top / 15),
            max(1, round(width / 15)),
            max(1, round(height / 15)),
        )


def match_design(caption, width, height):
    """The design a window of this caption and client size is, or None: the closest of those that fit."""
    fits = []
    for design in DESIGNS:
        if design.caption is not None and caption != design.caption:
            continue
        extra = height - design.height
        if design.menu_bar:
            height_off = 0 if extra in MENU_BAR_HEIGHTS else None
        else:
            height_off = abs(extra) if abs(extra) <= SIZE_TOLERANCE else None
        width_off = abs(width - design.width)
        if height_off is not None and width_off <= SIZE_TOLERANCE:
            fits.append((width_off + height_off, design.name, design))
    return min(fits)[2] if fits else None


class WindowScanner:
    def __init__(self, display, with_window_manager):
        self.display = display
        self.with_window_manager = with_window_manager

    def _candidates(self):
        """Top-level client windows and override-redirect windows, bottom of the stack first."""
        display = self.display
        roots = display.children(display.root)
        popups = [w for w in roots if (a := display.attributes(w)) and a[5]]
        if not self.with_window_manager:
            return roots
        clients = display.numbers(display.root, "_NET_CLIENT_LIST_STACKING")
        return clients + popups

    def scan(self, pid):
        """The program's viewable windows, bottom first, and its iconified ones (which no click can reach). With
        pid None, the windows of any process that tells its process id (the window manager's do not)."""
        seen, iconified = [], []
        for window in self._candidates():
            pids = self.display.numbers(window, "_NET_WM_PID")
            if not pids or (pid is not None and pid not in pids):
                continue
            attributes = self.display.attributes(window)
            if attributes is None:
                continue
            if not attributes[4]:
                state = self.display.numbers(window, "WM_STATE")
                if state and state[0] == xlib.ICONIC_STATE:
                    iconified.append(window)
                continue
            described = self._describe(window, attributes)
            if described is not None:
                seen.append(described)
        return seen, iconified

    def _describe(self, window, attributes):
        display = self.display
        position = display.root_position(window)
        if position is None:
            return None
        caption = display.text(window, "_NET_WM_NAME")
        if caption is None:
            caption = display.text(window, "WM_NAME") or ""
        wm_class = (display.text(window, "WM_CLASS") or "").strip("\0").replace("\0", "/")
        role = (display.text(window, "WM_WINDOW_ROLE") or "").strip("\0")
        extents = tuple(display.numbers(window, "_NET_FRAME_EXTENTS")[:4]) or (0, 0, 0, 0)
        states = display.atoms(window, "_NET_WM_STATE")
        kinds = tuple(display.atoms(window, "_NET_WM_WINDOW_TYPE"))
        popup = attributes[5]
        width, height = attributes[2], attributes[3]
        described = SeenWindow(
            window=window,
            caption=caption,
            wm_class=wm_class,
            role=role,
            x=position[0],
            y=position[1],
            width=width,
            height=height,
            frame=extents,
            modal="_NET_WM_STATE_MODAL" in states,
            popup=popup,
            kinds=kinds,
        )
        if not popup:
            # A window that carries its design name as its role is known by it; any other by caption and size.
            described.design = DESIGN_BY_NAME.get(role) or match_design(caption, width, height)
        return described


def menu_bar_items(display, window):
    """The captions of a menu bar, as x ranges (from, to) on the root window, left to right: the columns of dark
    text pixels in the menu bar above the designed client area, grouped where they lie close together. Only
    trustworthy while no other window covers the bar."""
    offset = window.client_offset()
    if offset < 8:
        return []
    # The middle rows only: the bar's edges may carry a line all along it.
    rows = display.pixels(window.window, 0, offset // 4, window.width, max(1, offset // 2))
    if not rows:
        return []
    dark = [any(sum(row[column]) < 240 for row in rows) for column in range(window.width)]
    items, start, last = [], None, None
    for column, is_dark in enumerate(dark):
        if not is_dark:
            continue
        if start is None:
            start = column
        elif column - last > 6:
            items.append((start, last))
            start = column
        last = column
    if start is not None:
        items.append((start, last))
    return [(window.x + left, window.x + right) for left, right in items]
