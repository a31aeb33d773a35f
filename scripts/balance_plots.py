"""Plots and a summary of autoplay runs: win rate and stars per stage against accuracy,
stages cleared over game time, and the battles and game hours each stage took to clear
(first win on it), per accuracy and seed. Reads build/balance/run-<accuracy>-s<seed>.csv;
the game time is the time spent in battle."""
import csv
import glob
import os
import re
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

STAGES = 16


def load(folder):
    runs = {}
    for path in sorted(glob.glob(os.path.join(folder, "run-*.csv"))):
        m = re.fullmatch(r"run-([0-9.]+)(?:-s([0-9]+))?\.csv", os.path.basename(path))
        if not m:
            continue
        with open(path, newline="", encoding="utf-8") as f:
            runs[(float(m.group(1)), int(m.group(2) or 1))] = list(csv.DictReader(f))
    return runs


def clears(rows):
    """For each stage, (battle number, game hours) of its first win, or None."""
    out = [None] * STAGES
    elapsed = 0.0
    for n, r in enumerate(rows, start=1):
        elapsed += float(r["game_seconds"])
        s = int(r["stage"])
        if int(r["won"]) and 0 <= s < STAGES and out[s] is None:
            out[s] = (n, elapsed / 3600)
    return out


def main(folder):
    runs = load(folder)
    if not runs:
        sys.exit("no runs in " + folder)
    fig, (ax1, ax2, ax3) = plt.subplots(1, 3, figsize=(18, 5))
    lines = ["# Balance report", "",
             "The bot plays the real flows: unlocks and purchases paid in crystals and gold, the "
             "crystal offers taken through the reward window. Game hours count the time in battle.", "",
             "| accuracy | seed | battles | won | stages cleared | battles to clear all | game hours to clear all |",
             "|---|---|---|---|---|---|---|"]
    per_stage = {}
    for (acc, seed), rows in sorted(runs.items()):
        got = clears(rows)
        per_stage[(acc, seed)] = got
        cleared = sum(1 for c in got if c is not None)
        won = sum(int(r["won"]) for r in rows)
        last = got[STAGES - 1]
        lines.append(f"| {acc:.0%} | {seed} | {len(rows)} | {won} | {cleared} | "
                     f"{last[0] if last else 'not reached'} | {'%.1f' % last[1] if last else 'not reached'} |")
        if seed != min(s for a, s in runs if a == acc):
            continue  # the plots show one seed per accuracy
        rate, stars = [], []
        for s in range(STAGES):
            at = [r for r in rows if int(r["stage"]) == s]
            rate.append(sum(int(r["won"]) for r in at) / len(at) if at else float("nan"))
            stars.append(max((int(r["stars"]) for r in at), default=0))
        ax1.plot(range(STAGES), rate, marker="o", label=f"{acc:.0%}")
        ax2.plot(range(STAGES), stars, marker="s", label=f"{acc:.0%}")
        t = [0.0] + [c[1] for c in got if c is not None]
        ax3.step(t, range(len(t)), where="post", label=f"{acc:.0%}")
    lines += ["", "Battles / game hours at the first win of each stage:", "",
              "| stage | " + " | ".join(f"{a:.0%} s{s}" for a, s in sorted(per_stage)) + " |",
              "|---|" + "---|" * len(per_stage)]
    for st in range(STAGES):
        cells = []
        for key in sorted(per_stage):
            c = per_stage[key][st]
            cells.append(f"{c[0]} / {c[1]:.1f}" if c else "-")
        lines.append(f"| {st} | " + " | ".join(cells) + " |")
    ax1.set(title="Win rate per stage", xlabel="stage", ylabel="won / fought", ylim=(0, 1.05))
    ax2.set(title="Best stars per stage", xlabel="stage", ylabel="stars", ylim=(0, 3.2))
    ax3.set(title="Stages cleared over game time", xlabel="game hours in battle", ylabel="stages cleared",
            ylim=(0, 16.5))
    for ax in (ax1, ax2, ax3):
        ax.legend(title="accuracy")
        ax.grid(alpha=0.3)
    fig.tight_layout()
    fig.savefig(os.path.join(folder, "stages.png"), dpi=100)
    with open(os.path.join(folder, "summary.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n\n![stages](stages.png)\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/balance")
