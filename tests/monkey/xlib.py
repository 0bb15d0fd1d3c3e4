"""The few Xlib and XTest calls the monkey run needs, through ctypes (no Python packages beyond the standard
library). Each Display object is one X connection and must be used by one thread only."""

import ctypes
import ctypes.util

# Xlib constants (X.h, Xatom.h).
SUCCESS = 0
NONE = 0
CURRENT_TIME = 0
ANY_PROPERTY_TYPE = 0
XA_ATOM = 4
XA_CARDINAL = 6
XA_STRING = 31
XA_WINDOW = 33
CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
SUBSTRUCTURE_REDIRECT_MASK = 1 << 20
IS_VIEWABLE = 2
ICONIC_STATE = 3
REVERT_TO_PARENT = 2
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF

Window = ctypes.c_ulong
Atom = ctypes.c_ulong


class _ClientMessageData(ctypes.Union):
    _fields_ = [("b", ctypes.c_char * 20), ("s", ctypes.c_short * 10), ("l", ctypes.c_long * 5)]


class _ClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", Window),
        ("message_type", Atom),
        ("format", ctypes.c_int),
        ("data", _ClientMessageData),
    ]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", _ClientMessageEvent), ("pad", ctypes.c_long * 24)]


class _WindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int),
        ("y", ctypes.c_int),
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("border_width", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p),
        ("root", Window),
        ("class_", ctypes.c_int),
        ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int),
        ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


_ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def _load(names):
    for name in names:
        try:
            return ctypes.CDLL(name)
        except OSError:
            continue
    found = ctypes.util.find_library(names[0].split(".")[0][3:])
    if found:
        return ctypes.CDLL(found)
    raise OSError("cannot load " + names[0])


_x11 = None
_xtst = None
_ignore_errors = None


def _libraries():
    """Loads libX11 and libXtst once, declares the calls used, and makes X errors harmless: a window that
    vanishes between two requests is normal here, and Xlib's default handler would end the whole run."""
    global _x11, _xtst, _ignore_errors
    if _x11 is not None:
        return _x11, _xtst
    x11 = _load(["libX11.so.6", "libX11.so"])
    xtst = _load(["libXtst.so.6", "libXtst.so"])
    p, u, i, ul = ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong
    ref = ctypes.POINTER
    signatures = {
        "XInitThreads": (i, []),
        "XOpenDisplay": (p, [ctypes.c_char_p]),
        "XCloseDisplay": (i, [p]),
        "XDefaultRootWindow": (Window, [p]),
        "XConnectionNumber": (i, [p]),
        "XDisplayWidth": (i, [p, i]),
        "XDisplayHeight": (i, [p, i]),
        "XInternAtom": (Atom, [p, ctypes.c_char_p, i]),
        "XGetAtomName": (p, [p, Atom]),
        "XFree": (i, [p]),
        "XFlush": (i, [p]),
        "XSync": (i, [p, i]),
        "XPending": (i, [p]),
        "XNextEvent": (i, [p, ref(_Event)]),
        "XSelectInput": (i, [p, Window, ctypes.c_long]),
        "XSendEvent": (i, [p, Window, i, ctypes.c_long, ref(_Event)]),
        "XQueryTree": (i, [p, Window, ref(Window), ref(Window), ref(p), ref(u)]),
        "XGetWindowAttributes": (i, [p, Window, ref(_WindowAttributes)]),
        "XTranslateCoordinates": (i, [p, Window, Window, i, i, ref(i), ref(i), ref(Window)]),
        "XGetWindowProperty": (
            i,
            [p, Window, Atom, ctypes.c_long, ctypes.c_long, i, Atom, ref(Atom), ref(i), ref(ul), ref(ul), ref(p)],
        ),
        "XGetInputFocus": (i, [p, ref(Window), ref(i)]),
        "XSetInputFocus": (i, [p, Window, i, ul]),
        "XRaiseWindow": (i, [p, Window]),
        "XStringToKeysym": (ul, [ctypes.c_char_p]),
        "XKeysymToKeycode": (ctypes.c_ubyte, [p, ul]),
        "XGetImage": (p, [p, Window, i, i, u, u, ul, i]),
        "XGetPixel": (ul, [p, i, i]),
        "XDestroyImage": (i, [p]),
        "XSetErrorHandler": (p, [_ErrorHandler]),
    }
    for name, (result, arguments) in signatures.items():
        function = getattr(x11, name)
        function.restype = result
        function.argtypes = arguments
    for name, arguments in {
        "XTestFakeKeyEvent": [p, u, i, ul],
        "XTestFakeButtonEvent": [p, u, i, ul],
        "XTestFakeMotionEvent": [p, i, i, i, ul],
    }.items():
        function = getattr(xtst, name)
        function.restype = i
        function.argtypes = arguments
    x11.XInitThreads()
    _ignore_errors = _ErrorHandler(lambda display, event: 0)
    x11.XSetErrorHandler(_ignore_errors)
    _x11, _xtst = x11, xtst
    return x11, xtst


class Display:
    """One connection to an X server."""

    def __init__(self, name):
        self.x, self.xtst = _libraries()
        self.handle = self.x.XOpenDisplay(name.encode())
        if not self.handle:
            raise OSError("cannot open display " + name)
        self.root = self.x.XDefaultRootWindow(self.handle)
        self.fd = self.x.XConnectionNumber(self.handle)
        self._atoms = {}
        self._keycodes = {}

    def close(self):
        if self.handle:
            self.x.XCloseDisplay(self.handle)
            self.handle = None

    def screen_size(self):
        return self.x.XDisplayWidth(self.handle, 0), self.x.XDisplayHeight(self.handle, 0)

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.x.XInternAtom(self.handle, name.encode(), 0)
        return self._atoms[name]

    def atom_name(self, atom):
        pointer = self.x.XGetAtomName(self.handle, atom)
        if not pointer:
            return ""
        name = ctypes.string_at(pointer).decode(errors="replace")
        self.x.XFree(pointer)
        return name

    def sync(self):
        self.x.XSync(self.handle, 0)

    def flush(self):
        self.x.XFlush(self.handle)

    # Windows and their properties.

    def children(self, window):
        root, parent = Window(), Window()
        children, count = ctypes.c_void_p(), ctypes.c_uint()
        if not self.x.XQueryTree(
            self.handle, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)
        ):
            return []
        if not children.value:
            return []
        result = list(ctypes.cast(children, ctypes.POINTER(Window))[: count.value])
        self.x.XFree(children)
        return result

    def attributes(self, window):
        """(x, y, width, height, viewable, override_redirect), or None for a window that is gone."""
        attributes = _WindowAttributes()
        if not self.x.XGetWindowAttributes(self.handle, window, ctypes.byref(attributes)):
            return None
        return (
            attributes.x,
            attributes.y,
            attributes.width,
            attributes.height,
            attributes.map_state == IS_VIEWABLE,
            bool(attributes.override_redirect),
        )

    def root_position(self, window):
        x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
        if not self.x.XTranslateCoordinates(
            self.handle, window, self.root, 0, 0, ctypes.byref(x), ctypes.byref(y), ctypes.byref(child)
        ):
            return None
        return x.value, y.value

    def property(self, window, name, kind=ANY_PROPERTY_TYPE):
        """(format, bytes or list of numbers) of a window property, or None."""
        actual_type, actual_format = Atom(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self.x.XGetWindowProperty(
            self.handle,
            window,
            self.atom(name),
            0,
            4096,
            0,
            kind,
            ctypes.byref(actual_type),
            ctypes.byref(actual_format),
            ctypes.byref(count),
            ctypes.byref(after),
            ctypes.byref(data),
        )
        if status != SUCCESS or actual_type.value == NONE:
            if data.value:
                self.x.XFree(data)
            return None
        if actual_format.value == 8:
            value = ctypes.string_at(data, count.value)
        elif actual_format.value == 16:
            value = list(ctypes.cast(data, ctypes.POINTER(ctypes.c_short))[: count.value])
        else:
            value = list(ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[: count.value])
        if data.value:
            self.x.XFree(data)
        return actual_format.value, value

    def numbers(self, window, name):
        found = self.property(window, name)
        return found[1] if found and found[0] == 32 else []

    def text(self, window, name):
        found = self.property(window, name)
        if not found or found[0] != 8:
            return None
        return found[1].decode("utf-8", errors="replace")

    def atoms(self, window, name):
        return [self.atom_name(atom) for atom in self.numbers(window, name)]

    def focus(self):
        window, revert = Window(), ctypes.c_int()
        self.x.XGetInputFocus(self.handle, ctypes.byref(window), ctypes.byref(revert))
        return window.value

    def set_focus(self, window):
        self.x.XRaiseWindow(self.handle, window)
        self.x.XSetInputFocus(self.handle, window, REVERT_TO_PARENT, CURRENT_TIME)
        self.flush()

    def pixels(self, window, x, y, width, height):
        """Rows of (red, green, blue) of a window's area, or None."""
        image = self.x.XGetImage(self.handle, window, x, y, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        rows = []
        for row in range(height):
            line = []
            for column in range(width):
                pixel = self.x.XGetPixel(image, column, row)
                line.append(((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF))
            rows.append(line)
        self.x.XDestroyImage(image)
        return rows

    # Client messages.

    def send_client_message(self, destination, window, message_type, data, mask=0):
        event = _Event()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.send_event = 1
        event.xclient.window = window
        event.xclient.message_type = message_type
        event.xclient.format = 32
        for index, value in enumerate(data):
            event.xclient.data.l[index] = value
        self.x.XSendEvent(self.handle, destination, 0, mask, ctypes.byref(event))
        self.flush()

    def select_input(self, window, mask):
        self.x.XSelectInput(self.handle, window, mask)
        self.flush()

    def client_messages(self):
        """The client messages among the pending events, each as (window, message type, data)."""
        messages = []
        event = _Event()
        while self.x.XPending(self.handle):
            self.x.XNextEvent(self.handle, ctypes.byref(event))
            if event.type == CLIENT_MESSAGE and event.xclient.format == 32:
                messages.append((event.xclient.window, event.xclient.message_type, list(event.xclient.data.l)))
        return messages

    # Input through the XTest extension, as from a real keyboard and mouse.

    def keycode(self, keysym_name):
        if keysym_name not in self._keycodes:
            keysym = self.x.XStringToKeysym(keysym_name.encode())
            self._keycodes[keysym_name] = self.x.XKeysymToKeycode(self.handle, keysym) if keysym else 0
        return self._keycodes[keysym_name]

    def key(self, keysym_name, modifiers=()):
        """Presses and releases one key with the given modifier keys held; False if the key is not mapped."""
        codes = [self.keycode(name) for name in modifiers]
        code = self.keycode(keysym_name)
        if not code or not all(codes):
            return False
        for modifier in codes:
            self.xtst.XTestFakeKeyEvent(self.handle, modifier, 1, CURRENT_TIME)
        self.xtst.XTestFakeKeyEvent(self.handle, code, 1, CURRENT_TIME)
        self.xtst.XTestFakeKeyEvent(self.handle, code, 0, CURRENT_TIME)
        for modifier in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.handle, modifier, 0, CURRENT_TIME)
        self.sync()
        return True

    def move_pointer(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.handle, -1, x, y, CURRENT_TIME)

    def button(self, button, press):
        self.xtst.XTestFakeButtonEvent(self.handle, button, 1 if press else 0, CURRENT_TIME)

    def click(self, x, y, button=1):
        self.move_pointer(x, y)
        self.button(button, True)
        self.button(button, False)
        self.sync()
