#!/usr/bin/env python3
"""Instructions per panel cycle, split between the module and the stand-in host.

Plays a scenario of `layout all` and N cycles twice under callgrind (20 cycles, then
2,000) and divides the difference by 1,980, so loading, the first cycles and the exit
fall out. The module's share is the code of zentavio.so plus the C library calls it
makes (its text formatting); everything else is the host's: the stand-in simulator, the
runner and, with the model on, the stand-in aircraft.

    python3 tools/cycle_cost.py [--mode check|run] [--model on|off] [--top N] [--host-only]

Needs valgrind; run from the source tree after `cmake --build --preset default`.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
from collections import defaultdict

MODULE = 'zentavio.so'
C_LIBRARY = ('libc.so', 'libm.so')


def profile(sim, mode, model, cycles, directory):
    scenario = os.path.join(directory, f'cycles_{cycles}.scn')
    with open(scenario, 'w') as f:
        f.write('layout all\n' + ('' if model == 'on' else 'model off\n') + f'cycles {cycles}\n')
    out = os.path.join(directory, f'callgrind.{cycles}')
    subprocess.run(['valgrind', '--tool=callgrind', f'--callgrind-out-file={out}', sim, mode, scenario],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return read(out)


def read(path):
    """Self cost by (object, function), calls by function, and the module's share."""
    names = {'ob': {}, 'fn': {}}

    def name(kind, rest):
        m = re.match(r'\((\d+)\)(?:\s+(.*))?', rest)
        if not m:
            return rest
        if m.group(2) is not None:
            names[kind][m.group(1)] = m.group(2)
        return names[kind].get(m.group(1), '?')

    ob = fn = cob = cfn = None
    calls_pending = None
    own = defaultdict(int)
    calls = defaultdict(int)
    total = module = 0
    for line in open(path):
        if line.startswith('ob='):
            ob = name('ob', line[3:].strip())
        elif line.startswith('fn='):
            fn, cob = name('fn', line[3:].strip()), None
        elif line.startswith('cob='):
            cob = name('ob', line[4:].strip())
        elif line.startswith('cfn='):
            cfn = name('fn', line[4:].strip())
        elif line.startswith('calls='):
            calls_pending = int(line[6:].split()[0])
        elif line[:1] in '0123456789+-*':
            parts = line.split()
            cost = int(parts[1]) if len(parts) > 1 else 0
            if calls_pending is not None:  # the inclusive cost of a call
                calls[cfn] += calls_pending
                if MODULE in ob and any(c in (cob or ob) for c in C_LIBRARY):
                    module += cost
                calls_pending, cob = None, None
            else:
                own[(os.path.basename(ob), fn)] += cost
                total += cost
                if MODULE in ob:
                    module += cost
    return total, module, own, calls


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--mode', choices=['check', 'run'], default='check')
    parser.add_argument('--model', choices=['on', 'off'], default='off')
    parser.add_argument('--top', type=int, default=25)
    parser.add_argument('--host-only', action='store_true', help="list only the host's functions")
    parser.add_argument('--sim', default='build/default/zentavio-sim')
    args = parser.parse_args()
    few, many = 20, 2000
    with tempfile.TemporaryDirectory() as directory:
        t1, m1, own1, calls1 = profile(args.sim, args.mode, args.model, few, directory)
        t2, m2, own2, calls2 = profile(args.sim, args.mode, args.model, many, directory)
    n = many - few
    if t2 <= t1:
        sys.exit('callgrind gave no profile: is valgrind installed and the simulator built?')
    print(f'per cycle ({args.mode}, model {args.model}): {(t2 - t1) / n:,.0f} instructions, '
          f'module {(m2 - m1) / n:,.0f}, host {((t2 - m2) - (t1 - m1)) / n:,.0f}')
    print(f'{"per cycle":>10} {"calls":>7}  function')
    rows = sorted(((own2[k] - own1.get(k, 0)) / n, k) for k in own2
                  if not (args.host_only and MODULE in k[0]))
    for cost, (obj, fn) in sorted(rows, reverse=True)[:args.top]:
        print(f'{cost:>10,.0f} {(calls2.get(fn, 0) - calls1.get(fn, 0)) / n:>7,.1f}  {obj}: {fn[:110]}')


if __name__ == '__main__':
    main()
