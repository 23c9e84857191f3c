#!/usr/bin/env python3
"""Finds and records a solution replay for a map, using the headless game.

A solution is a replay: from which physics step which keys are held ("R",
"L", "RJ", ...). The search starts from holding right and, wherever a run
fails, tries variations before the point of failure: a jump, a pause (let
go of right for a while, to wait for a trap or a lift), or a brake (hold
left briefly). It keeps the few variations that get farthest (by the rider's
x when the game reports it, otherwise by how long the run lasted), and goes
on from them until one wins.

  tools/levels/solve.py --level 3                 # writes assets/replays/map-3.json
  tools/levels/solve.py --level 0 --bonus         # writes assets/replays/bonus-0.json
  tools/levels/solve.py --check                   # replays every shipped solution
  tools/levels/solve.py --stamp [map-3 ...]       # writes the world hash and time into shipped replays
  tools/levels/solve.py --level 3 --still         # what standing still gives

Options: --game (default build/game), --seconds (run length, default 60),
--beam (variations kept per round, 4), --rounds (search depth, 40), --jobs,
--coarse (fewer variations a round: faster, for long maps), --scripted (hold
nothing on the first step, as a UI script's drive does, so it plays the same),
--keep F (write the farthest attempt to F when nothing wins, to watch it with
build/game --replay F), --start F (search on from the replay F).

Every written replay carries "hash", the world's state at the end of its run,
and "seconds", how long the run took (a solution's time is its map's par on
the result screen); a replay whose run no longer ends in that state fails with
"replay diverged". After a deliberate change to a map or to the physics,
--stamp records the new hashes and times (the steps are left as they are).
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
STEPS_PER_SECOND = 50
# Long enough for every shipped run to end by itself (the tests play them for as long).
STAMP_SECONDS = 90
# The longest a solution may stand and wait (for a barrier, a spring, a
# swing): a win that waits longer does not count.
MAX_WAIT = 3.0


class Replay:
    """Keys held per step as a sorted list of (step, keys) changes."""

    def __init__(self, level, bonus, changes):
        self.level = level
        self.bonus = bonus
        self.changes = sorted(changes)

    def keys_at(self, step):
        keys = ""
        for s, k in self.changes:
            if s > step:
                break
            keys = k
        return keys

    def with_span(self, start, length, keys):
        """A copy holding `keys` from `start` for `length` steps, then what was
        held before."""
        after = self.keys_at(start + length)
        kept = [(s, k) for s, k in self.changes if s < start or s > start + length]
        return Replay(self.level, self.bonus, kept + [(start, keys), (start + length, after)])

    def with_jump(self, step):
        held = self.keys_at(step).replace("J", "")
        return self.with_span(step, 1, held + "J")

    def to_json(self):
        steps, last = [], None
        for s, k in self.changes:
            if k != last:
                steps.append([s, k])
                last = k
        return {"level": self.level, "bonus": self.bonus, "steps": steps}


ATTEMPTS = [0]


def run(game, replay, seconds):
    """Plays `replay` headless; returns the outcome line as a dict."""
    ATTEMPTS[0] += 1
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump(replay.to_json(), f)
        path = f.name
    try:
        with tempfile.TemporaryDirectory() as data:
            out = subprocess.run([game, "--headless", "--progress", "--replay", path, "--seconds", str(seconds),
                                  "--data-dir", data], capture_output=True, text=True, timeout=600)
    finally:
        os.unlink(path)
    lines = [l for l in out.stdout.splitlines() if l.startswith("{")]
    if not lines:
        raise RuntimeError("no outcome line from the game:\n" + out.stderr[-2000:])
    return json.loads(lines[-1])


def finish_x(level, bonus):
    """The finish line's x on the map, in world units."""
    flow = json.loads((ROOT / "assets" / "templates" / "LevelFlow.json").read_text())
    fields = next(c["fields"] for c in flow["components"] if c["type"] == "MapController")
    data = json.loads((ROOT / "assets" / fields["mapBouns" if bonus else "maps"][level]).read_text())
    ppu = next(p["value"] for p in data["properties"] if p["name"] == "pixelsPerUnit")
    return max(o["x"] / ppu for l in data["layers"] for o in l.get("objects", [])
               if (o.get("type") or o.get("class")) == "FinishLine")


FINISH = [float("inf")]


def score(outcome):
    """(won, progress, the second to vary inputs before): a run that timed
    out stalled where it was farthest along; a rider thrown past the finish
    got nowhere; a win after a long wait is no win."""
    won = outcome.get("result") == "win"
    progress = outcome.get("xMax", outcome.get("x", outcome.get("seconds", 0)))
    if progress > FINISH[0] + 5:
        progress = 0
    wait = outcome.get("wait", {"seconds": 0})
    if wait["seconds"] > MAX_WAIT:
        # Got no farther than where it waited; vary the inputs before that.
        return (False, wait["x"], wait["from"] + MAX_WAIT)
    stalled = outcome.get("result") == "timeout" and "farthest" in outcome
    return (won, progress, outcome["farthest"] if stalled else outcome.get("seconds", 0))


# Where and how long the search tries its variations: every `jump` steps a
# jump, every `pause` steps each pause length and a brake.
FINE = {"jump": 5, "pause": 10, "lengths": (12, 25, 40, 60, 90, 130)}
COARSE = {"jump": 10, "pause": 15, "lengths": (25, 60, 130)}


def variations(replay, fail_step, grid=FINE):
    lo = max(0, fail_step - 150)
    for step in range(lo, fail_step + 1, grid["jump"]):
        yield replay.with_jump(step)
    for step in range(lo, fail_step + 1, grid["pause"]):
        for length in grid["lengths"]:
            yield replay.with_span(step, length, "")
        yield replay.with_span(step, 15, "L")


def solve(args):
    FINISH[0] = finish_x(args.level, args.bonus)
    # A UI script's drive holds nothing on its first step: a solution that
    # starts so plays the same driven by a script as replayed.
    start = Replay(args.level, args.bonus, [(0, ""), (1, "R")] if args.scripted else [(0, "R")])
    if args.start:
        start = Replay(args.level, args.bonus,
                       [tuple(c) for c in json.loads(Path(args.start).read_text())["steps"]])
    pool = concurrent.futures.ThreadPoolExecutor(args.jobs)
    beam = [(score(run(args.game, start, args.seconds)), start)]
    seen = set()
    for round_no in range(args.rounds):
        best_score, best = beam[0]
        print("round %d: best %s" % (round_no, best_score), file=sys.stderr)
        if best_score[0]:
            return best
        candidates = []
        for sc, rep in beam:
            fail_step = int(sc[2] * STEPS_PER_SECOND)
            for v in variations(rep, fail_step, COARSE if args.coarse else FINE):
                key = json.dumps(v.to_json()["steps"])
                if key not in seen:
                    seen.add(key)
                    candidates.append(v)
        results = pool.map(lambda r: (score(run(args.game, r, args.seconds)), r), candidates)
        pool_sorted = sorted(list(results) + beam, key=lambda x: x[0], reverse=True)
        beam = pool_sorted[: args.beam]
        if beam[0][0][0]:
            return beam[0][1]
    if args.keep:
        Path(args.keep).write_text(written(args.game, beam[0][1], args.seconds))
    return None


def replay_path(level, bonus):
    return ROOT / "assets" / "replays" / ("%s-%d.json" % ("bonus" if bonus else "map", level))


def stamp(args):
    """Writes the hash and time of each shipped replay's run into the file (the game does it)."""
    names = set(args.names)
    failed = 0
    for path in sorted((ROOT / "assets" / "replays").glob("*-*.json")):
        if names and path.stem not in names:
            continue
        with tempfile.TemporaryDirectory() as data:
            out = subprocess.run([args.game, "--headless", "--replay", str(path), "--stamp",
                                  "--seconds", str(STAMP_SECONDS), "--data-dir", data],
                                 capture_output=True, text=True, timeout=600)
        failed += out.returncode != 0
        print("%-16s %s" % (path.name, out.stdout.strip() or out.stderr[-500:]))
    return 1 if failed else 0


def written(game, replay, seconds):
    """The replay as a file holds it: its steps, the hash its run ends with and its time."""
    data = replay.to_json()
    # The run must end as the game's own replay of it will: a search cut
    # short just after the win would record the wrong state.
    outcome = run(game, replay, max(seconds, STAMP_SECONDS))
    data["hash"] = outcome["hash"]
    data["seconds"] = outcome["seconds"]
    return json.dumps(data) + "\n"


def check(args):
    failed = 0
    for path in sorted((ROOT / "assets" / "replays").glob("*-*.json")):
        if path.name.startswith("crash"):
            continue
        data = json.loads(path.read_text())
        outcome = run(args.game, Replay(data["level"], data.get("bonus", False),
                                        [tuple(s) for s in data["steps"]]), args.seconds)
        ok = outcome.get("result") == "win"
        failed += not ok
        print("%-16s %s" % (path.name, json.dumps(outcome)))
    return 1 if failed else 0


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    p.add_argument("--level", type=int)
    p.add_argument("--bonus", action="store_true")
    p.add_argument("--game", default=str(ROOT / "build" / "game"))
    p.add_argument("--seconds", type=float, default=60)
    p.add_argument("--beam", type=int, default=4)
    p.add_argument("--rounds", type=int, default=40)
    p.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    p.add_argument("--out")
    p.add_argument("--keep", help="where to write the farthest attempt when nothing wins")
    p.add_argument("--start", help="a replay to start the search from (a known way past the "
                                   "first challenges)")
    p.add_argument("--coarse", action="store_true",
                   help="try fewer variations a round (a third as many runs)")
    p.add_argument("--scripted", action="store_true",
                   help="start as a UI script's drive does, holding nothing on the first step "
                        "(maps the scripted tests drive through the controls)")
    p.add_argument("--check", action="store_true")
    p.add_argument("--still", action="store_true")
    p.add_argument("--stamp", action="store_true")
    p.add_argument("names", nargs="*", help="with --stamp: the replays to stamp (default all)")
    args = p.parse_args()
    if args.check:
        return check(args)
    if args.stamp:
        return stamp(args)
    if args.level is None:
        p.error("--level is required")
    if args.still:
        print(json.dumps(run(args.game, Replay(args.level, args.bonus, [(0, "")]), args.seconds)))
        return 0
    found = solve(args)
    if not found:
        print("no solution found", file=sys.stderr)
        return 1
    out = Path(args.out) if args.out else replay_path(args.level, args.bonus)
    out.write_text(written(args.game, found, args.seconds))
    print("wrote %s: %s, %d attempts" % (out, json.dumps(run(args.game, found, args.seconds)),
                                          ATTEMPTS[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
