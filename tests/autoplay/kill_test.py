#!/usr/bin/env python3
"""Kill test: the bot plays short seeded runs from a fresh save and each run is ended by
SIGKILL at a random moment (200 kills by default). Every store left behind must then

  * pass SQLite's integrity check and hold the one settings table (or nothing at all,
    when the kill came before the first commit),
  * open in the game again without being moved aside, and
  * hold what whole battles earned only: its reward keys (stage progress, stage scores,
    the two enemies-beaten counts, the score total, the right answers counted for their
    achievement and the challenge, gold and the food drops) must equal those of the
    same run at a moment between two battles, never a battle paid in part.

The runs are deterministic for a seed, so the moments between two battles are known
from reference runs of 1, 2, ... battles that are not killed. The bot plays the
"attack" policy, which never uses food in battle, so within a battle none of the
reward keys changes but in the frame its result panel opens; the crystals and the
drinks are left out because the crystal offer and the bot's errands in the lobby
change them outside that frame.

Every run starts from a player past the tutorial with 2,000 crystals, so within its
first battles the bot unlocks heroes and passives through the roster, buys drinks in
the shop and opens the crystal offers' reward window. Each store left behind must then
also hold whole purchases and unlocks only:

  * every unlock paid and counted: the heroes unlocked (Jieun aside) equal their
    achievement's count, a passive only on an unlocked hero;
  * every drink paid and counted: the crystals spent in the shop (achievement 8) are
    50 for each drink in the bag (the attack policy drinks none, and no soup is bought);
  * no crystal made or lost by the errands: the crystals in the bag plus what the
    unlocks and drinks took lie between the 2,000 of the start and the most the reference
    runs ever had.

The bot leaves the rewards of missions and chests alone here (their chests pay outside
a battle too); collect_kill_test.py kills a collection.

    kill_test.py BINARY WORK_DIR [--kills N] [--seeds 1,2,3,4] [--battles N] [--jobs N]
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

DATE = "2024-05-20"
STORE = "settings.sqlite3"
REWARD_KEYS = (["Complete", "Achievement_2_Scale", "Achievement_3_Scale", "Achievement_4_Scale", "Achievement_9_Scale",
                "Challenge", "Item_0"] +
               [f"Item_{i}" for i in range(2, 10)] + [f"Pass_{s}" for s in range(18)])
ENV = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
START_CRYSTALS = 2000
# The player every run starts as: the first-run values, the tutorial done, the crystals.
PRESET = {"Teaching": 999, "Item_0": 2000, "Item_1": START_CRYSTALS, "Item_2": 2, "Item_3": 2, "Item_4": 2,
          "Item_6": 5, "UnlockChar_0": 1, "Leader": 0, "year": 2024, "month": 5, "day": 20}


def prepare(folder):
    """A fresh save folder holding the preset player."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    db = sqlite3.connect(os.path.join(folder, STORE))
    try:
        db.execute("CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL)")
        db.executemany("INSERT INTO settings VALUES (?, ?)", PRESET.items())
        db.commit()
    finally:
        db.close()


def gross_crystals(values):
    """The crystals in the bag plus what unlocks and drinks took."""
    heroes = sum(1 for n in range(1, 6) if values.get(f"UnlockChar_{n}", 0) >= 1)
    passives = sum(1 for n in range(6) if values.get(f"UnlockChar_{n}", 0) >= 2)
    return values.get("Item_1", 0) + 250 * heroes + 180 * passives + 50 * values.get("Item_10", 0)


def wallet_problem(values, most):
    """None when the store holds whole unlocks and purchases only, else what is wrong."""
    states = {n: values.get(f"UnlockChar_{n}", 0) for n in range(6)}
    heroes = sum(1 for n in range(1, 6) if states[n] >= 1)
    if heroes != values.get("Achievement_5_Scale", 0):
        return f"{heroes} heroes unlocked but {values.get('Achievement_5_Scale', 0)} counted"
    if any(v not in (0, 1, 2) for v in states.values()):
        return f"unlock states {states}"
    if 50 * values.get("Item_10", 0) != values.get("Achievement_8_Scale", 0):
        return f"{values.get('Item_10', 0)} drinks but {values.get('Achievement_8_Scale', 0)} crystals counted spent"
    gross = gross_crystals(values)
    if not START_CRYSTALS <= gross <= most:
        return f"{gross} crystals in the bag and spent, outside {START_CRYSTALS}..{most}"
    return None


def run_args(seed, battles):
    return ["--headless", "--autoplay", str(battles), "--skip-tutorial", "--seed", str(seed), "--date", DATE,
            "--policy", "attack", "--no-collect"]


def parse_store(text):
    """The key=value lines of --dump-store."""
    values = {}
    for line in text.splitlines():
        key, sep, value = line.partition("=")
        if sep and key and not key.startswith("battle ") and value.lstrip("-").isdigit():
            values[key] = int(value)
    return values


def rewards(values):
    return tuple(values.get(k, 0) for k in REWARD_KEYS)


def describe(state):
    return ", ".join(f"{k}={v}" for k, v in zip(REWARD_KEYS, state) if v)


def reference(binary, work, seed, battles):
    """The reward keys between two battles of the seed's run, and the run's length in seconds."""
    states = {rewards(PRESET): "the preset player"}
    folder = os.path.join(work, f"ref-{seed}-lobby")
    prepare(folder)
    out = subprocess.run([binary, "--headless", "--scene", "Lobby", "--frames", "10", "--date", DATE,
                          "--seed", str(seed), "--data-dir", folder, "--dump-store"],
                         env=ENV, capture_output=True, text=True, check=True).stdout
    states.setdefault(rewards(parse_store(out)), "the lobby's start")
    seconds = 0.0
    most = START_CRYSTALS
    for n in range(1, battles + 1):
        folder = os.path.join(work, f"ref-{seed}-{n}")
        prepare(folder)
        started = time.monotonic()
        out = subprocess.run([binary, *run_args(seed, n), "--data-dir", folder, "--dump-store"],
                             env=ENV, capture_output=True, text=True, check=True).stdout
        seconds = time.monotonic() - started
        if "bought 0 chicken soups" not in out:
            sys.exit(f"seed {seed}: the bot bought soup within {n} battles; the kill test needs gold "
                     "to change only with the rewards (use fewer battles)")
        if n == battles and "unlocked hero" not in out:
            sys.exit(f"seed {seed}: the bot unlocked nothing in {n} battles; the kill test needs unlocks")
        values = parse_store(out)
        # A battle's crystals and its offer's come before the errands after it: the most a
        # run had is what the last battle left, plus one more offer.
        most = max(most, gross_crystals(values) + 25)
        states.setdefault(rewards(values), f"after battle {n}")
    return states, seconds, most


def integrity(store, scratch):
    """None when the file is a sound store (or absent), else what is wrong. SQLite reads a
    copy of the file and its write-ahead log, so that the game's own next start is the
    first to open the store itself."""
    if not os.path.exists(store):
        return None
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    copy = os.path.join(scratch, STORE)
    shutil.copyfile(store, copy)
    if os.path.exists(store + "-wal"):
        shutil.copyfile(store + "-wal", copy + "-wal")
    try:
        db = sqlite3.connect(copy)
        try:
            check = [r[0] for r in db.execute("PRAGMA integrity_check")]
            tables = [r[0] for r in db.execute("SELECT name FROM sqlite_schema WHERE type = 'table'")]
        finally:
            db.close()
    except sqlite3.Error as e:
        return f"SQLite cannot read it: {e}"
    if check != ["ok"]:
        return f"integrity check: {check[:3]}"
    if tables not in ([], ["settings"]):
        return f"tables {tables}"
    return None


def kill_one(binary, work, number, seed, battles, delay):
    """Runs, kills after `delay` seconds and checks the store. Returns (killed, problem, where)."""
    folder = os.path.join(work, f"kill-{number}")
    prepare(folder)
    with open(os.path.join(work, f"kill-{number}.out"), "w+") as out, \
            open(os.path.join(work, f"kill-{number}.err"), "w+") as err:
        proc = subprocess.Popen([binary, *run_args(seed, battles), "--data-dir", folder], env=ENV, stdout=out,
                                stderr=err)
        time.sleep(delay)
        killed = proc.poll() is None
        if killed:
            proc.send_signal(signal.SIGKILL)
        proc.wait()
        out.seek(0)
        printed = sum(1 for line in out if line.startswith("battle "))
        err.seek(0)
        errors = err.read().strip()
    if not killed:
        shutil.rmtree(folder, ignore_errors=True)
        if proc.returncode != 0:
            return True, f"the run failed on its own (status {proc.returncode}): {errors[:500]}", (printed, None)
        return False, None, None
    problem = integrity(os.path.join(folder, STORE), folder + "-copy")
    shutil.rmtree(folder + "-copy", ignore_errors=True)
    if problem is None:
        dump = subprocess.run([binary, "--dump-store", "--data-dir", folder], env=ENV, capture_output=True,
                              text=True)
        moved = [f for f in os.listdir(folder) if ".invalid-" in f] if os.path.isdir(folder) else []
        if dump.returncode != 0 or moved or dump.stderr.strip():
            problem = f"the game cannot open it again (status {dump.returncode}, {dump.stderr.strip()!r}, {moved})"
        else:
            return True, None, (printed, parse_store(dump.stdout))
    return True, problem, (printed, None)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("binary")
    p.add_argument("work")
    p.add_argument("--kills", type=int, default=200)
    p.add_argument("--seeds", default="1,2,3,4")
    p.add_argument("--battles", type=int, default=6)
    p.add_argument("--jobs", type=int, default=3)
    a = p.parse_args()
    seeds = [int(s) for s in a.seeds.split(",")]

    # The saves live in memory where the machine has a memory-backed folder: the kills
    # then fall in proportion to the game's own work rather than to the disk's waits.
    root = a.work
    if os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK):
        root = tempfile.mkdtemp(prefix="jq-kill.", dir="/dev/shm")
    else:
        shutil.rmtree(root, ignore_errors=True)
        os.makedirs(root)
    try:
        refs = {s: reference(a.binary, root, s, a.battles) for s in seeds}
        rng = random.Random(20240520)
        failures = []
        killed = finished = in_panel = unlocked = 0
        number = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
            while killed < a.kills and number < 3 * a.kills:
                batch = []
                for _ in range(min(a.kills - killed, 4 * a.jobs)):
                    seed = seeds[number % len(seeds)]
                    delay = rng.uniform(0.0, refs[seed][1])
                    batch.append((number, seed, delay, pool.submit(kill_one, a.binary, root, number, seed,
                                                                   a.battles, delay)))
                    number += 1
                for n, seed, delay, future in batch:
                    was_killed, problem, where = future.result()
                    if not was_killed:
                        finished += 1
                        continue
                    killed += 1
                    printed, values = where
                    states = refs[seed][0]
                    state = rewards(values) if values is not None else None
                    if problem is None:
                        problem = wallet_problem(values, refs[seed][2])
                        if problem is None:
                            unlocked += any(values.get(f"UnlockChar_{n}", 0) >= 1 for n in range(1, 6))
                    if problem is None and state not in states:
                        problem = "a battle's rewards written in part: " + describe(state)
                    elif problem is None and states[state] == f"after battle {printed + 1}":
                        in_panel += 1  # a panel stores its battle before the bot prints the line
                    if problem:
                        failures.append(f"kill {n} (seed {seed}, after {delay * 1000:.1f} ms, "
                                        f"{printed} battles printed): {problem}")
                    else:
                        shutil.rmtree(os.path.join(root, f"kill-{n}"), ignore_errors=True)
        for f in failures:
            print("FAIL:", f)
        print(f"kill test: {killed} kills ({finished} runs ended before their kill), "
              f"{in_panel} between a result panel and its return, {unlocked} after an unlock, "
              f"{len(failures)} stores damaged or holding part of a battle")
        if killed < a.kills:
            print(f"FAIL: only {killed} of {a.kills} runs were still running when killed")
            return 1
        return 1 if failures else 0
    finally:
        if root != a.work:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
