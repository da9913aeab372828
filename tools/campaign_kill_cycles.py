#!/usr/bin/env python3
"""Kills the campaign player with SIGKILL at random moments and starts it again on the same save
folder, many times over, and checks that no won mission is ever lost: each new start must go on
from (at least) the mission after the last one a killed run reported as won, and the store must
still open (a store that failed its checks would start again from mission 1).

Prints one line per cycle and the figures as JSON at the end; exits 1 if a won mission was lost.

    tools/campaign_kill_cycles.py --game build/release/game --cycles 50
"""

import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

START = re.compile(r"^campaign: mission (\d+) of (\d+)-(\d+)")
WON = re.compile(r"^campaign: won mission (\d+)")


def run_cycle(args, save_dir, seed, kill_after):
    """One start of the game; returns (first mission it began, last mission it reported won, exited)."""
    command = [args.game, "--headless", "--play-campaign", "--from", "1", "--to", str(args.to),
               "--seed", str(seed), "--save-dir", save_dir, "--report", os.path.join(save_dir, "report.json")]
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    seen = {"first": None, "won": None}

    def read():
        for line in process.stderr:
            start = START.match(line)
            if start and seen["first"] is None:
                seen["first"] = int(start.group(1))
            won = WON.match(line)
            if won:
                seen["won"] = int(won.group(1))

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    exited = True
    try:
        process.wait(timeout=kill_after)
    except subprocess.TimeoutExpired:
        exited = False
        process.send_signal(signal.SIGKILL)
        process.wait()
    reader.join(timeout=5)
    return seen["first"], seen["won"], exited


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default="build/release/game")
    parser.add_argument("--cycles", type=int, default=50)
    parser.add_argument("--to", type=int, default=260, help="last mission of the campaign to climb")
    parser.add_argument("--seed", type=int, default=1, help="seed of the kill moments and of the runs")
    parser.add_argument("--min-seconds", type=float, default=0.3)
    parser.add_argument("--max-seconds", type=float, default=6.0)
    parser.add_argument("--save-dir", help="save folder (default: a new temporary folder)")
    args = parser.parse_args(argv)
    if args.cycles < 1 or args.min_seconds <= 0 or args.max_seconds < args.min_seconds:
        parser.error("need --cycles >= 1 and 0 < --min-seconds <= --max-seconds")

    save_dir = args.save_dir or tempfile.mkdtemp(prefix="campaign-kill-")
    chooser = random.Random(args.seed)
    last_won = 0  # the highest mission any run reported as won
    lost = []
    kills = 0
    started = time.monotonic()
    for cycle in range(1, args.cycles + 1):
        kill_after = chooser.uniform(args.min_seconds, args.max_seconds)
        first, won, exited = run_cycle(args, save_dir, args.seed + cycle, kill_after)
        kills += 0 if exited else 1
        if first is not None and first <= last_won:
            lost.append({"cycle": cycle, "started_at": first, "last_won": last_won})
        if won is not None:
            last_won = max(last_won, won)
        print(f"cycle {cycle}: killed after {kill_after:.2f} s" if not exited else f"cycle {cycle}: ran to its end",
              f"- began at {first}, last won {last_won}", flush=True)
        if exited and last_won >= args.to:
            break
    figures = {"cycles": cycle, "kills": kills, "last_won": last_won, "lost": lost,
               "seconds": round(time.monotonic() - started, 1), "save_dir": save_dir}
    print(json.dumps(figures, indent=2))
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
