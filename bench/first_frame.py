"""Time from the "j" at the side-view question to the first non-black pixel of the program's
window, under a private Xvfb. The X server is read through libX11 by ctypes, so nothing needs
building and no window manager is involved: the program's top-level window is a child of the root.

Usage: first_frame.py PROGRAM RUNS"""
import ctypes
import os
import secrets
import statistics
import subprocess
import sys
import tempfile
import time

QUESTION = b"Wilt u de grafische voorstelling zien ? j/n"
# The worked example, no drive data, no report file; then the side-view question.
UP_TO_QUESTION = b"60\n2\n10\n52\n20\n60\n5\nnn"
TIMEOUT = 10.0

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormaps", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):  # the leading fields, as far as the pixel data needs
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]

IS_VIEWABLE = 2
ZPIXMAP = 2
ALL_PLANES = ~0 & 0xFFFFFFFFFFFFFFFF

# A window that goes away between the tree and the image raises BadMatch; it is only skipped.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)


def add_cookie(authority, display_name, cookie):
    subprocess.run(["xauth", "-q", "-f", authority, "add", display_name, ".", cookie], check=True)


def start_xvfb(folder):
    """Xvfb serving only the clients with its cookie, kept in FOLDER (private: mkdtemp's 0700):
    a server without one takes any local user's clients. Its cookie file becomes XAUTHORITY here,
    for libX11 in this process and for the program."""
    authority = os.path.join(folder, "cookie")
    cookie = secrets.token_hex(16)
    os.close(os.open(authority, os.O_WRONLY | os.O_CREAT, 0o600))  # xauth warns of a file it must make
    # The server takes every cookie its file holds, whatever display an entry names; a client
    # looks up its own display's, added once the server has said which it took.
    add_cookie(authority, ":0", cookie)
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                               "-auth", authority],
                              pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            sys.exit("first-frame: Xvfb did not start")
        number += chunk
    os.close(read_end)
    display_name = ":" + number.decode().strip()
    add_cookie(authority, display_name, cookie)
    os.environ["XAUTHORITY"] = authority
    return server, display_name


def has_colour(pixels, image):
    """Whether any pixel is not black. At 32 bits a pixel one byte is padding (the last in
    memory for LSBFirst, the first for MSBFirst); only the three colour bytes count."""
    if pixels == bytes(len(pixels)):
        return False  # all black, padding too: the common case while waiting, compared fast
    if image.bits_per_pixel != 32:
        return True
    padding = 3 if image.byte_order == 0 else 0
    return any(pixels[k::4] != bytes(len(pixels) // 4) for k in range(4) if k != padding)


def lit_window(display, root):
    """A viewable top-level window that shows at least one non-black pixel, or None."""
    root_ret, parent_ret = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, root, ctypes.byref(root_ret), ctypes.byref(parent_ret),
                          ctypes.byref(children), ctypes.byref(count)):
        return None
    windows = [children[i] for i in range(count.value)]
    if children:
        x11.XFree(children)
    for window in windows:
        attributes = XWindowAttributes()
        if not x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
            continue
        if attributes.map_state != IS_VIEWABLE or attributes.width < 2:
            continue
        image_pointer = x11.XGetImage(display, window, 0, 0, attributes.width, attributes.height, ALL_PLANES, ZPIXMAP)
        if not image_pointer:
            continue
        image = XImage.from_address(image_pointer)
        size = image.bytes_per_line * image.height
        pixels = ctypes.string_at(image.data, size)
        x11.XFree(ctypes.c_void_p(image.data))
        x11.XFree(ctypes.c_void_p(image_pointer))
        if has_colour(pixels, image):
            return window
    return None


def read_until(stream, text, deadline):
    seen = b""
    while text not in seen:
        if time.monotonic() > deadline:
            sys.exit("first-frame: no side-view question; the program wrote:\n" + seen.decode(errors="replace"))
        chunk = os.read(stream.fileno(), 4096)
        if not chunk:
            sys.exit("first-frame: the program ended before the side-view question:\n" + seen.decode(errors="replace"))
        seen += chunk


def one_run(program, display_name, display, root):
    env = dict(os.environ, DISPLAY=display_name)
    env.pop("WAYLAND_DISPLAY", None)
    child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             env=env)
    deadline = time.monotonic() + TIMEOUT
    child.stdin.write(UP_TO_QUESTION)
    child.stdin.flush()
    read_until(child.stdout, QUESTION, deadline)
    start = time.perf_counter()
    child.stdin.write(b"j")
    child.stdin.flush()
    while lit_window(display, root) is None:
        if time.monotonic() > deadline or child.poll() is not None:
            child.kill()
            sys.exit(f"first-frame: no frame within {TIMEOUT} s (program status {child.poll()})")
    elapsed = time.perf_counter() - start
    child.stdin.write(b"n")  # ends the run from the drawing's restart question
    child.stdin.close()
    child.wait(timeout=TIMEOUT)
    return elapsed


def main():
    program, runs = sys.argv[1], int(sys.argv[2])
    with tempfile.TemporaryDirectory() as folder:
        server, display_name = start_xvfb(folder)
        try:
            display = x11.XOpenDisplay(display_name.encode())
            if not display:
                sys.exit("first-frame: cannot open " + display_name)
            x11.XSetErrorHandler(ctypes.cast(ERROR_HANDLER, ctypes.c_void_p))
            root = x11.XDefaultRootWindow(display)
            times = [one_run(program, display_name, display, root) for _ in range(runs)]
        finally:
            server.terminate()
            server.wait()
    print(f"first frame after the \"j\": median {statistics.median(times) * 1e3:.1f} ms, "
          f"slowest {max(times) * 1e3:.1f} ms of {runs} runs (target under 100 ms)")


if __name__ == "__main__":
    main()
