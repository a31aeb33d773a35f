#!/usr/bin/env python3
"""Collect-kill test: a scripted game collects a daily reward and is ended by SIGKILL at
a random moment around the tap (60 kills by default). The store left behind must hold
the whole collection or none of it: the slot marked taken exactly when the fixed mission
and the daily-rewards achievement counted it. The game is then started again on the same
store and tries to collect once more: a slot already taken refuses the tap and nothing
is counted twice; a slot not yet taken pays once.

    collect_kill_test.py BINARY WORK_DIR [--kills N]
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import time

DATE = "2024-05-20"
ENV = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
RECEIVE = "Windows/Mission_Page/Card/Body/Mission_1/ReceiveBtn"
# A first start: the tutorial skipped, slot 1 made a complete mission 6, the tap, then
# a while for the kill to land after it.
COLLECT = f"""frames 5
press Teaching/Skip/Button
set-store missions1 6
set-store missions1_Scale 10
frames 3
press Canvas/FunctionBtn/Missions
frames 3
press {RECEIVE}
frames 3
wait 1
quit
"""
# A later start: the tap once more.
AGAIN = f"""frames 5
press Canvas/FunctionBtn/Missions
frames 3
press {RECEIVE}
frames 3
quit
"""
COUNTERS = ("missions1_Get", "missions0_Scale", "Achievement_0_Scale")


def run(binary, folder, script, **kw):
    path = os.path.join(folder + "-scripts", f"{abs(hash(script))}.jqs")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(script)
    return [binary, "--headless", "--scene", "Lobby", "--date", DATE, "--seed", "5", "--data-dir", folder,
            "--script", path]


def dump(binary, folder):
    out = subprocess.run([binary, "--dump-store", "--data-dir", folder], env=ENV, capture_output=True, text=True,
                         check=True).stdout
    values = {}
    for line in out.splitlines():
        key, sep, value = line.partition("=")
        if sep and value.lstrip("-").isdigit():
            values[key] = int(value)
    return tuple(values.get(k, 0) for k in COUNTERS)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("work")
    ap.add_argument("--kills", type=int, default=60)
    args = ap.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)

    # The whole run, unkilled, sets the spread of the kill moments.
    ref = os.path.join(args.work, "ref")
    started = time.monotonic()
    done = subprocess.run(run(args.binary, ref, COLLECT), env=ENV, capture_output=True, text=True)
    seconds = time.monotonic() - started
    if done.returncode != 0:
        sys.exit(f"the collecting run failed: {done.stderr[-800:]}")
    if dump(args.binary, ref) != (1, 1, 1):
        sys.exit(f"the collecting run did not collect: {dump(args.binary, ref)}")

    rng = random.Random(16)
    seen = {"taken": 0, "not taken": 0}
    for n in range(args.kills):
        folder = os.path.join(args.work, f"kill-{n}")
        proc = subprocess.Popen(run(args.binary, folder, COLLECT), env=ENV, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.0, seconds))
        if proc.poll() is None:
            proc.send_signal(signal.SIGKILL)
        proc.wait()
        if not os.path.exists(os.path.join(folder, "settings.sqlite3")):
            continue  # killed before the first commit: nothing to check
        state = dump(args.binary, folder)
        if state not in ((0, 0, 0), (1, 1, 1)):
            sys.exit(f"kill {n}: a collection kept in part: {dict(zip(COUNTERS, state))}")
        taken = state == (1, 1, 1)
        seen["taken" if taken else "not taken"] += 1
        again = subprocess.run(run(args.binary, folder, AGAIN), env=ENV, capture_output=True, text=True)
        after = dump(args.binary, folder)
        if taken:
            if again.returncode == 0:
                sys.exit(f"kill {n}: a taken reward could be tapped again")
            if after != (1, 1, 1):
                sys.exit(f"kill {n}: a taken reward counted again: {dict(zip(COUNTERS, after))}")
        elif after not in ((0, 0, 0), (1, 1, 1)) or (after == (1, 1, 1)) != (again.returncode == 0):
            # Killed before the slot was made complete the tap is refused and nothing
            # counts; after it, the tap collects once.
            sys.exit(f"kill {n}: the tap on restart: status {again.returncode}, {dict(zip(COUNTERS, after))}")
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(folder + "-scripts", ignore_errors=True)
    if seen["taken"] == 0 or seen["not taken"] == 0:
        sys.exit(f"the kills missed the tap ({seen}); the run took {seconds:.2f} s")
    print(f"collect kill test: {args.kills} kills in a {seconds:.2f} s run, {seen['taken']} stores with the reward taken, "
          f"{seen['not taken']} without")


if __name__ == "__main__":
    main()
