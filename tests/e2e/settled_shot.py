"""Dumps a window once its pixels have changed from an earlier dump and then held still.

Usage: settled_shot.py WINDOW OUT [PREVIOUS] [--box X,Y,W,H] [--seconds N]
Without PREVIOUS it only waits for the window to hold still. The box limits both the change
and the stillness to part of the window, so that an animated corner neither counts as the
change nor keeps the shot from ever settling. A loaded machine may take long to draw a step;
the fixed pauses this replaces were what made the real-window runs flaky.
"""
import argparse
import subprocess
import sys
import time

import xwd

# Long enough to see a drawing that is still going on; short enough to keep runs quick.
STILL_SECONDS = 0.4
POLL_SECONDS = 0.05


def dump(window):
    done = subprocess.run(["xwd", "-id", window, "-silent"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL)
    return done.stdout if done.returncode == 0 else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("window")
    parser.add_argument("out")
    parser.add_argument("previous", nargs="?")
    parser.add_argument("--box", default="0,0,100000,100000")
    parser.add_argument("--seconds", type=float, default=10.0)
    args = parser.parse_args()
    box = tuple(int(v) for v in args.box.split(","))
    before = None
    if args.previous:
        before = xwd.region(open(args.previous, "rb").read(), box, args.previous)
    deadline = time.monotonic() + args.seconds
    changed = before is None
    held, since = None, 0.0
    while time.monotonic() < deadline:
        data = dump(args.window)
        try:
            now = xwd.region(data, box, args.out) if data else None
        except ValueError:
            now = None
        if now is not None and now != before:
            changed = True
            if now == held:
                if time.monotonic() - since >= STILL_SECONDS:
                    with open(args.out, "wb") as f:
                        f.write(data)
                    return 0
            else:
                held, since = now, time.monotonic()
        else:
            held = None
        time.sleep(POLL_SECONDS)
    what = "did not hold still" if changed else "did not change from %s" % args.previous
    print("%s: the window %s within %g s" % (args.out, what, args.seconds))
    return 1


if __name__ == "__main__":
    sys.exit(main())
