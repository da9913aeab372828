#!/usr/bin/env python3
"""A shipped mission played to its end by the bot, through the game's own touch input, in a real
window on a virtual X display (Xvfb) and headless.

Each run is `game --bot --mission N`: the map comes up, the mission starts, the bot plays it by
injected touches and leaves the end popup by its exit button, and the run ends by itself back on
the map. Both runs must exit 0 and log that the mission was played to its end. While the windowed
battle runs, screenshots of the window (xwd) must show the board's coloured tiles.
PD_WINDOW_SHOTS=DIR keeps those screenshots there as PNG files.

Usage: bot_mission_test.py headless|window GAME_BINARY
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_test  # noqa: E402  (the display, window and screenshot helpers)

# The two-wave mission 2, in both runs (mission 1 spends its first seconds on the how-to-play pages).
HEADLESS_MISSION = "2"
WINDOW_MISSION = "2"
SEED = "5"
# The board's part of the window, as fractions of it.
BOARD = ((0.05, 0.58), (0.95, 0.97))


def played(mission):
    return "bot: mission " + mission + " played to its end"


def fail(message):
    window_test.fail(message)


def write_png(shot, path):
    width, height, rows = shot
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def xwd(display, window):
    """The window's xwd dump, or None once the window has gone."""
    result = subprocess.run(["xwd", "-id", str(window), "-silent"], env=display.env(), capture_output=True,
                            timeout=30)
    return result.stdout if result.returncode == 0 and len(result.stdout) > 100 else None


def tile_hues(data):
    """The strong hues seen over the board in an xwd dump: the tiles' colours fill several of six
    hue buckets. Only a sample of the board's pixels is read."""
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = header[7], header[11], header[12], header[19]
    pixels = data[header_size + colours * 12:]
    step = bits_per_pixel // 8
    buckets = [0] * 6
    (x0, y0), (x1, y1) = BOARD
    for y in range(int(y0 * height), int(y1 * height), 3):
        for x in range(int(x0 * width), int(x1 * width), 3):
            p = pixels[y * bytes_per_line + x * step:y * bytes_per_line + x * step + step]
            if len(p) < 3:
                continue
            r, g, b = (p[2], p[1], p[0]) if byte_order == 0 else (p[-3], p[-2], p[-1])
            high, low = max(r, g, b), min(r, g, b)
            if high < 80 or high - low < 50:
                continue
            if high == r:
                hue = ((g - b) / (high - low)) % 6
            elif high == g:
                hue = (b - r) / (high - low) + 2
            else:
                hue = (r - g) / (high - low) + 4
            buckets[int(hue) % 6] += 1
    return sum(1 for n in buckets if n >= 40)


def run_headless(game_binary, work):
    save_dir = os.path.join(work, "headless-save")
    log_path = os.path.join(work, "headless.log")
    with open(log_path, "wb") as log:
        game = subprocess.run([game_binary, "--headless", "--bot", "--mission", HEADLESS_MISSION, "--seed",
                               SEED, "--save-dir", save_dir], stdout=log, stderr=subprocess.STDOUT,
                              env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"), timeout=200)
    output = open(log_path, encoding="utf-8", errors="replace").read()
    if game.returncode != 0 or played(HEADLESS_MISSION) not in output:
        print(output[-3000:], flush=True)
        fail(f"headless: the bot did not play mission {HEADLESS_MISSION} to its end (exit {game.returncode})")
    print("bot mission test: headless: " + next(l for l in output.splitlines() if played(HEADLESS_MISSION) in l),
          flush=True)


def run_windowed(game_binary, work, keep):
    display = window_test.Display()
    log_path = os.path.join(work, "window.log")
    try:
        with open(log_path, "wb") as log:
            game = subprocess.Popen([game_binary, "--bot", "--mission", WINDOW_MISSION, "--seed", SEED, "--save-dir",
                                     os.path.join(work, "window-save")], env=display.env(), stdout=log,
                                    stderr=subprocess.STDOUT)
            window, _geometry = window_test.find_window(display, game)
            # The window is drawn every frame: under the sanitizers on a loaded machine the game runs
            # slower than real time.
            best, shots, deadline = 0, 0, time.time() + 270
            while game.poll() is None and time.time() < deadline:
                time.sleep(1.5)
                data = xwd(display, window)
                if data is None:
                    continue  # the window has gone as the run ends (or is being redrawn)
                hues = tile_hues(data)
                if keep:
                    write_png(window_test.screenshot(display, window),
                              os.path.join(keep, f"bot-window-{shots:02d}.png"))
                shots += 1
                best = max(best, hues)
            try:
                # The window goes first; the run then saves and ends.
                game.wait(max(30, deadline - time.time()))
            except subprocess.TimeoutExpired:
                game.kill()
                fail("windowed: the run did not end within 270 s")
        output = open(log_path, encoding="utf-8", errors="replace").read()
        if game.returncode != 0 or played(WINDOW_MISSION) not in output:
            print(output[-3000:], flush=True)
            fail(f"windowed: the bot did not play mission {WINDOW_MISSION} to its end (exit {game.returncode})")
        if best < 4:
            fail(f"windowed: no screenshot showed the board's coloured tiles (at most {best} hues)")
        print("bot mission test: window: " + next(l for l in output.splitlines() if played(WINDOW_MISSION) in l),
              flush=True)
    finally:
        display.close()


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("headless", "window"):
        fail("usage: bot_mission_test.py headless|window GAME_BINARY")
    mode, game = sys.argv[1], sys.argv[2]
    if mode == "window":
        for tool in ("Xvfb", "xdotool", "xwd"):
            if shutil.which(tool) is None:
                fail(tool + " is not installed (scripts/setup installs it)")
    keep = os.environ.get("PD_WINDOW_SHOTS")
    if keep:
        os.makedirs(keep, exist_ok=True)
    work = tempfile.mkdtemp(prefix="pd-bot-")
    try:
        if mode == "headless":
            run_headless(game, work)
        else:
            run_windowed(game, work, keep)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
