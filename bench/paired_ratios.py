# The figures of paired runs (paired_runs' lines: round, name, nanoseconds): each program's median,
# and its ratio to each program given with --to: the ratio of the medians, then the median and the
# quartiles of the ratios within a round, which a machine getting busier or quieter during the run
# moves far less. With --passes N each run is a long run of N passes: the figure is passes per
# second and the ratios are of those (1.50: half as many passes again as the other).
# Usage: python3 paired_ratios.py TIMES-FILE --to NAME [--to NAME...] [--passes N]
import argparse
import statistics
from collections import defaultdict

parser = argparse.ArgumentParser()
parser.add_argument("times")
parser.add_argument("--to", action="append", required=True)
parser.add_argument("--passes", type=int)
arguments = parser.parse_args()
times = defaultdict(dict)
for line in open(arguments.times):
    round_, name, nanoseconds = line.rstrip("\n").split("\t")
    times[name][int(round_)] = int(nanoseconds)
rounds = sorted(times[arguments.to[0]])


def ratio(name, to):
    # Passes per second invert the ratio of the times.
    per_round = [times[name][r] / times[to][r] for r in rounds]
    of_medians = statistics.median(times[name].values()) / statistics.median(times[to].values())
    if arguments.passes:
        per_round = [1 / value for value in per_round]
        of_medians = 1 / of_medians
    q1, q2, q3 = statistics.quantiles(per_round, n=4)
    return f"{of_medians:.3f}; {q2:.3f} ({q1:.3f} to {q3:.3f})"


print(f"{len(rounds)} rounds, each program once a round, in turn. Ratios: of the medians; within a round, median (quartiles)")
for name in times:
    median = statistics.median(times[name].values())
    if arguments.passes:
        figure = f"{arguments.passes / median * 1e9:,.0f} passes per second (median {median / 1e9:.3f} s)"
    else:
        figure = f"median {median / 1e6:.3f} ms"
    print(f"{name}: {figure}")
    for to in arguments.to:
        if to != name:
            print(f"    to {to}: {ratio(name, to)}")
