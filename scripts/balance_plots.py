"""Plots of autoplay runs: win rate and stars per stage against accuracy, and the game
time the bot needed to clear every stage. Reads build/balance/run-<accuracy>.csv."""
import csv
import glob
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def load(folder):
    runs = {}
    for path in sorted(glob.glob(os.path.join(folder, "run-*.csv"))):
        acc = float(os.path.basename(path)[4:-4])
        with open(path, newline="", encoding="utf-8") as f:
            runs[acc] = list(csv.DictReader(f))
    return runs


def main(folder):
    runs = load(folder)
    if not runs:
        sys.exit("no runs in " + folder)
    stages = range(16)
    fig, (ax1, ax2, ax3) = plt.subplots(1, 3, figsize=(18, 5))
    lines = ["# Balance report", "",
             "| accuracy | battles | won | stages cleared | battles to clear all | game minutes to clear all |",
             "|---|---|---|---|---|---|"]
    for acc, rows in sorted(runs.items()):
        rate, stars = [], []
        for s in stages:
            at = [r for r in rows if int(r["stage"]) == s]
            rate.append(sum(int(r["won"]) for r in at) / len(at) if at else float("nan"))
            stars.append(max((int(r["stars"]) for r in at), default=0))
        ax1.plot(list(stages), rate, marker="o", label=f"{acc:.0%}")
        ax2.plot(list(stages), stars, marker="s", label=f"{acc:.0%}")
        elapsed, cleared, minutes, count = 0.0, 0, None, None
        progress_t, progress_n = [0.0], [0]
        for n, r in enumerate(rows, start=1):
            elapsed += float(r["game_seconds"])
            if int(r["won"]) and int(r["stage"]) == cleared:
                cleared += 1
                progress_t.append(elapsed / 60)
                progress_n.append(cleared)
                if cleared == 16 and minutes is None:
                    minutes, count = elapsed / 60, n
        progress_t.append(elapsed / 60)
        progress_n.append(cleared)
        ax3.step(progress_t, progress_n, where="post", label=f"{acc:.0%}")
        won = sum(int(r["won"]) for r in rows)
        lines.append(f"| {acc:.0%} | {len(rows)} | {won} | {cleared} | "
                     f"{count if count is not None else 'not reached'} | "
                     f"{'%.0f' % minutes if minutes is not None else 'not reached'} |")
    ax1.set(title="Win rate per stage", xlabel="stage", ylabel="won / fought", ylim=(0, 1.05))
    ax2.set(title="Best stars per stage", xlabel="stage", ylabel="stars", ylim=(0, 3.2))
    ax3.set(title="Stages cleared over game time", xlabel="game minutes in battle", ylabel="stages cleared",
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
