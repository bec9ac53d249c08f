#!/usr/bin/env python3
"""Memory of a run of a million rows through the Python module: the rows are written once, into
the buffer that becomes the NumPy array, and never copied after.

    PYTHONPATH=build-bench/python python3 bench/python_rows.py

Prints the rows' size, the growth of the peak resident memory during the run and its time. The
target: the growth stays under 1.25 times the rows' size (a copy of the rows, or the growth of
a vector that reallocates, would need twice their size at its peak).
"""

import os
import resource
import sys
import time

import brenvale

HERE = os.path.dirname(os.path.abspath(__file__))


def peak_bytes():
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024


def main():
    project = brenvale.Project.load(os.path.join(HERE, "..", "examples", "oyster-creek.brv"))
    project.start_time = "0"
    project.end_time = "99999.9"
    project.time_step = "0.1"
    # A first small run loads what the module needs besides the rows.
    brenvale.run(brenvale.Project.load(os.path.join(HERE, "..", "examples",
                                                    "oyster-creek.brv")), report=False)
    before = peak_bytes()
    start = time.perf_counter()
    result = brenvale.run(project, report=False)
    seconds = time.perf_counter() - start
    growth = peak_bytes() - before
    rows = result.rows
    ratio = growth / rows.nbytes
    print(f"rows: {len(rows)} x {len(rows.dtype.names)} fields, {rows.nbytes / 1e6:.1f} MB")
    print(f"peak resident memory grew by {growth / 1e6:.1f} MB ({ratio:.2f} x the rows)")
    print(f"run: {seconds:.2f} s")
    print(f"rows owned by the array (no copy): {rows.base is not None and not rows.flags.owndata}")
    return 0 if ratio < 1.25 else 1


if __name__ == "__main__":
    sys.exit(main())
