#!/usr/bin/env python3
"""Sweeps the discharge coefficient of the bundled example and plots the maximum basin level
against it.

    PYTHONPATH=build-release/python python3 examples/discharge_coefficient_sweep.py [OUT.png]

Writes the figure to OUT.png (default: cd_sweep.png) when matplotlib is installed (Debian
python3-matplotlib); without it prints the table and says so.
"""

import os
import sys

import brenvale

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "cd_sweep.png"
    project = brenvale.Project.load(os.path.join(HERE, "oyster-creek.brv"))
    table = brenvale.sweep(project, vary={"cd": (0.5, 1.0, 0.05)})
    for cd, level, status in zip(table["cd"], table["max_basin_elevation"], table["status"]):
        print(f"Cd {cd:.2f}: maximum basin elevation {level:.3f} ft ({status})")
    try:
        import matplotlib
    except ImportError:
        print("matplotlib is not installed (Debian python3-matplotlib): no figure written")
        return 0
    matplotlib.use("Agg")
    from matplotlib import pyplot

    figure, axes = pyplot.subplots()
    axes.plot(table["cd"], table["max_basin_elevation"], marker="o")
    axes.set_xlabel("Discharge coefficient Cd")
    axes.set_ylabel("Maximum basin elevation (ft)")
    axes.set_title(project.project_title)
    axes.grid(True)
    figure.savefig(out, dpi=120)
    print(f"figure written to {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
