#!/usr/bin/env python3
"""The game in a real window on a virtual X display (Xvfb), driven by real X input events (xdotool).

Clicks through the splash screen, the preloader and the map (the map's connect popup is closed by
its button), takes screenshots of the window (xwd) and checks that the map's counters are drawn (the
cash and gold icons and the gold count's white digits), then ends the game once with SIGTERM and once with the window's close button (the
WM_DELETE_WINDOW message a window manager sends); both must exit 0 and leave the store on disk. No
"ALSA lib" line may reach standard error.

Usage: window_test.py GAME_BINARY
"""

import ctypes
import ctypes.util
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

TITLE = "Puzzle Defence"
# Where the map's counters are, as fractions of the window (the canvas scales with the window).
CASH_ICON = ((44 / 450, 25 / 800), (68 / 450, 49 / 800))
GOLD_ICON = ((293 / 450, 25 / 800), (317 / 450, 49 / 800))
GOLD_DIGITS = ((330 / 450, 28 / 800), (372 / 450, 47 / 800))
# The social-connect popup that opens on the map, and its close button.
POPUP_MIDDLE = (225 / 450, 470 / 800)
POPUP_CLOSE = (387 / 450, 268 / 800)


def fail(message):
    print("window test: FAIL: " + message, flush=True)
    sys.exit(1)


class Display:
    """A private Xvfb display, ended with the test."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x1400x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                fail("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()

    def env(self):
        # The sound drivers that SDL loads at run time keep allocations to the end in a sanitizer
        # build; they are not the game's.
        env = dict(os.environ, DISPLAY=self.name, ASAN_OPTIONS="detect_leaks=0")
        for key in ("SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "WAYLAND_DISPLAY"):
            env.pop(key, None)
        return env

    def close(self):
        self.process.terminate()
        self.process.wait(10)


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env=display.env(), capture_output=True, text=True, timeout=30)


def find_window(display, game, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if game.poll() is not None:
            fail(f"the game ended before its window showed (exit {game.returncode})")
        found = xdotool(display, "search", "--name", TITLE).stdout.split()
        for window in found:
            geometry = xdotool(display, "getwindowgeometry", "--shell", window).stdout
            values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
            if int(values.get("WIDTH", "0")) > 100:
                return window, values
        time.sleep(0.2)
    fail("no game window within %d s" % seconds)


def click(display, window, geometry, fraction):
    x = int(int(geometry["WIDTH"]) * fraction[0])
    y = int(int(geometry["HEIGHT"]) * fraction[1])
    # Pressed and released a moment apart, as a hand does: the game sees each in its own frame.
    for step in (["mousemove", "--window", window, str(x), str(y)], ["mousedown", "1"], ["mouseup", "1"]):
        result = xdotool(display, *step)
        if result.returncode != 0:
            fail("xdotool could not click: " + result.stderr)
        time.sleep(0.15)


def screenshot(display, window):
    """The window's pixels as on screen: (width, height, rows of (r, g, b) tuples)."""
    data = subprocess.run(["xwd", "-id", str(window), "-silent"], env=display.env(), capture_output=True,
                          timeout=30).stdout
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = header[7], header[11], header[12], header[19]
    pixels = data[header_size + colours * 12:]
    step = bits_per_pixel // 8
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:(y + 1) * bytes_per_line]
        row = []
        for x in range(width):
            p = line[x * step:x * step + step]
            row.append((p[2], p[1], p[0]) if byte_order == 0 else (p[-3], p[-2], p[-1]))
        rows.append(row)
    return width, height, rows


def pixel(shot, geometry, fraction):
    x = int(int(geometry["WIDTH"]) * fraction[0])
    y = int(int(geometry["HEIGHT"]) * fraction[1])
    return shot[2][y][x]


def count(shot, geometry, box, wanted):
    (x0, y0), (x1, y1) = box
    found = 0
    for fy in range(int(y0 * 1000), int(y1 * 1000), 2):
        for fx in range(int(x0 * 1000), int(x1 * 1000), 2):
            found += wanted(*pixel(shot, geometry, (fx / 1000, fy / 1000)))
    return found


def map_is_shown(shot, geometry):
    gold = count(shot, geometry, GOLD_ICON, lambda r, g, b: r > 170 and g > 120 and b < 120 and r > b + 60)
    cash = count(shot, geometry, CASH_ICON, lambda r, g, b: g > r + 40 and g > b + 20)
    white = count(shot, geometry, GOLD_DIGITS, lambda r, g, b: r > 225 and g > 225 and b > 225)
    shown = gold >= 20 and cash >= 20 and white >= 10
    return shown, f"gold icon pixels {gold}, cash icon pixels {cash}, white digit pixels {white}"


def popup_is_open(shot, geometry):
    r, g, b = pixel(shot, geometry, POPUP_MIDDLE)
    return g < 90 and abs(r - b) < 30  # the popup's dark grey, not the map's green


def send_close_request(display, window):
    """What a window manager does when the close button is pressed: a WM_DELETE_WINDOW message."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]

    connection = x11.XOpenDisplay(display.name.encode())
    if not connection:
        fail("cannot open the display to send the close request")
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = int(window)
    event.client.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    event.client.data[1] = 0  # CurrentTime
    x11.XSendEvent(connection, int(window), 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


def play_to_the_map(display, game_binary, save_dir, log, first_run):
    game = subprocess.Popen([game_binary, "--save-dir", save_dir, "--seed", "7"], env=display.env(),
                            stdout=log, stderr=subprocess.STDOUT)
    window, geometry = find_window(display, game)
    started = time.time()
    # The splash screen, then the preloader: clicks land on each on their way to the map.
    click(display, window, geometry, (0.5, 0.5))
    time.sleep(2.2)
    click(display, window, geometry, (0.5, 0.5))
    deadline = started + 90
    verdict = ""
    while time.time() < deadline:
        shown, verdict = map_is_shown(screenshot(display, window), geometry)
        if shown:
            break
        if game.poll() is not None:
            fail(f"the game ended before the map showed (exit {game.returncode})")
        time.sleep(0.5)
    else:
        fail("the map's counters never showed: " + verdict)
    if first_run:
        close_connect_popup(display, window, geometry)
    return game, window


def close_connect_popup(display, window, geometry):
    """A first run's map offers the social connection in a popup: it is closed with its button."""
    deadline = time.time() + 30
    while not popup_is_open(screenshot(display, window), geometry):
        if time.time() > deadline:
            fail("the map's connect popup never opened")
        time.sleep(0.5)
    # It eases in first; a click while it moves may miss the button, so a few are tried.
    time.sleep(1.5)
    for _attempt in range(5):
        click(display, window, geometry, POPUP_CLOSE)
        deadline = time.time() + 4
        while popup_is_open(screenshot(display, window), geometry) and time.time() < deadline:
            time.sleep(0.3)
        if not popup_is_open(screenshot(display, window), geometry):
            break
    else:
        fail("clicks on the popup's close button did not close it")
    shown, verdict = map_is_shown(screenshot(display, window), geometry)
    if not shown:
        fail("after the popup closed the map's counters are gone: " + verdict)


def show_log(log_path):
    with open(log_path, encoding="utf-8", errors="replace") as f:
        print(f.read()[-3000:], flush=True)


def wait_for_exit(game, how):
    try:
        code = game.wait(60)
    except subprocess.TimeoutExpired:
        game.kill()
        fail(f"the game did not end within 60 s of {how}")
    if code != 0:
        fail(f"the game ended with {code} after {how}")


def main():
    if len(sys.argv) != 2:
        fail("usage: window_test.py GAME_BINARY")
    for tool in ("Xvfb", "xdotool", "xwd"):
        if shutil.which(tool) is None:
            fail(tool + " is not installed (scripts/setup installs it)")
    work = tempfile.mkdtemp(prefix="pd-window-")
    display = Display()
    try:
        log_path = os.path.join(work, "game.log")
        save_dir = os.path.join(work, "save")
        try:
            with open(log_path, "wb") as log:
                game, _window = play_to_the_map(display, sys.argv[1], save_dir, log, first_run=True)
                game.send_signal(signal.SIGTERM)
                wait_for_exit(game, "SIGTERM")
                game, window = play_to_the_map(display, sys.argv[1], save_dir, log, first_run=False)
                send_close_request(display, window)
                wait_for_exit(game, "the close button")
        except SystemExit:
            show_log(log_path)
            raise
        with open(log_path, encoding="utf-8", errors="replace") as f:
            output = f.read()
        if "ALSA lib" in output:
            fail("ALSA messages reached standard error:\n" + output)
        if not os.path.exists(os.path.join(save_dir, "prefs.sqlite3")):
            fail("no store was left in the save folder")
        print("window test: splash, preloader and map in a real window; SIGTERM and the close button end it cleanly")
    finally:
        display.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
