#!/usr/bin/env python3
"""Time the whole cockpit through `zentavio-sim check`, builds compared in turns.

The machines we measure on change speed by up to twice from one minute to the next, so
one run of a build against one run of another says little. This plays `layout all` and
a wait of simulated seconds with each build in turn, many rounds, and prints for each the
least, the lower quartile and the median processor time (user and system, which leaves
out the time the virtual machine is not scheduled) and the median wall time.

    python3 tools/wall_time.py [--seconds 600] [--rounds 15] [label=]SIM[:MODULE] ...

SIM is a `zentavio-sim`; MODULE, if given, is the `zentavio.so` it loads instead of its
own (through ZENTAVIO_MODULE). With no build named: build/default/zentavio-sim.
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time


def parse_build(text):
    label, _, rest = text.rpartition('=') if '=' in text else ('', '', text)
    sim, _, module = rest.partition(':')
    return label or rest, sim, module


def play(sim, module, scenario):
    env = dict(os.environ)
    if module:
        env['ZENTAVIO_MODULE'] = module
    start = time.monotonic()
    child = subprocess.Popen([sim, 'check', scenario], stdout=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f'{sim} check {scenario} failed')
    return usage.ru_utime + usage.ru_stime, wall


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--seconds', type=int, default=600, help='simulated seconds (default 600)')
    parser.add_argument('--rounds', type=int, default=15)
    parser.add_argument('builds', nargs='*', default=['build/default/zentavio-sim'])
    args = parser.parse_args()
    builds = [parse_build(b) for b in args.builds]
    times = {label: [] for label, _, _ in builds}
    if len(times) != len(builds):
        parser.error('two builds under one label: name them apart (label=SIM[:MODULE])')
    with tempfile.TemporaryDirectory() as directory:
        scenario = os.path.join(directory, 'cockpit.scn')
        with open(scenario, 'w') as f:
            f.write(f'layout all\nwait {args.seconds}\n')
        for _ in range(args.rounds):
            for label, sim, module in builds:
                times[label].append(play(sim, module, scenario))
    print(f'{args.seconds} simulated seconds, {args.rounds} rounds; processor time in ms: '
          'least, lower quartile, median; then the median wall time')
    for label, runs in times.items():
        cpu = sorted(c for c, _ in runs)
        wall = statistics.median(w for _, w in runs)
        quartile = cpu[len(cpu) // 4]
        print(f'{label:>20}: {cpu[0] * 1000:7.0f} {quartile * 1000:7.0f} {statistics.median(cpu) * 1000:7.0f}'
              f'   wall {wall * 1000:7.0f}')


if __name__ == '__main__':
    main()
