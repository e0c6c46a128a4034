"""The summary the level-run scripts print: a line for each failed run, with --report the game
times each level and difficulty took, and the count of runs passed and failed."""
import statistics


def summarise(results, report):
    """`results`: ((level, difficulty, seed), (seconds, error or None)) for each run. Returns the
    scripts' exit status: 1 when any run failed."""
    failures = 0
    by = {}
    for (l, d, s), (t, err) in results:
        if err:
            failures += 1
            print(f"level {l} difficulty {d} seed {s}: {err}")
        else:
            by.setdefault((l, d), []).append(t)
    if report:
        for (l, d), ts in sorted(by.items()):
            ts.sort()
            print(f"level {l} difficulty {d}: median {statistics.median(ts):.1f} s, worst {ts[-1]:.1f} s "
                  f"over {len(ts)} runs: {' '.join(f'{t:.0f}' for t in ts)}")
    print(f"{len(results) - failures} passed, {failures} failed")
    return 1 if failures else 0
