"""A run from Python gives what brenvale-cli run gives: the report, the CSV's rows and warnings."""

import os
import signal
import threading

import numpy as np
import pytest

import brenvale
from conftest import EXAMPLES, STAMP, csv_table, same_number


@pytest.mark.parametrize("example", EXAMPLES)
@pytest.mark.parametrize("scour", [False, True])
def test_rows_and_report_equal_the_cli(cli, tmp_path, example, scour):
    cli_csv = tmp_path / "cli.csv"
    args = ["run", "--timestamp", STAMP, "--csv", str(cli_csv), example]
    twin = cli(*(args[:1] + (["--scour"] if scour else []) + args[1:]))
    assert twin.code == 0, twin.err

    result = brenvale.run(brenvale.Project.load(example), scour=scour, timestamp=STAMP)
    assert result.report == twin.out
    header, rows = csv_table(cli_csv.read_text())
    assert list(result.rows.dtype.names) == header
    assert len(result.rows) == len(rows)
    for record, row in zip(result.rows, rows):
        assert all(same_number(float(value), field) for value, field in zip(record, row))
    assert [w["text"] for w in result.warnings] == [
        line[len("warning: "):] for line in twin.err.splitlines()]
    for warning in result.warnings:
        assert warning["kind"] in {"basin_above_table", "bridge_above_table", "hydrograph_ended",
                                   "not_converged", "live_bed"}
        assert warning["rows"] > 0 and isinstance(warning["first_time"], float)

    # The result's own CSV is the command's, byte for byte.
    own_csv = tmp_path / "own.csv"
    result.to_csv(str(own_csv))
    assert own_csv.read_bytes() == cli_csv.read_bytes()

    basin = result.rows[header[2]]
    assert result.summary["max_basin_elevation"] == basin.max()
    assert set(result.summary) >= {"max_bridge_discharge", "max_total_outflow",
                                   "nonconverged_steps"}
    assert ("max_scour" in result.summary) == scour


def test_rows_are_read_only_and_the_project_unchanged():
    project = brenvale.Project.load(EXAMPLES[0])
    project.discharge_coefficient = ""
    result = brenvale.run(project, timestamp=STAMP, report=False)
    assert result.report is None
    assert project.discharge_coefficient == ""  # collected on a copy
    with pytest.raises(ValueError):
        result.rows[0] = result.rows[1]


@pytest.mark.parametrize("field, value", [("tide_amplitude", "6,0"), ("time_step", "x")])
def test_an_input_error_carries_the_cli_message(cli, tmp_path, field, value):
    project = brenvale.Project.load(EXAMPLES[0])
    setattr(project, field, value)
    path = tmp_path / "bad.brv"
    # Saved as the file holds it, without the collection that would refuse it.
    text = (open(EXAMPLES[0], "rb").read().decode())
    lines = text.split("\r\n")
    index = {"tide_amplitude": 6, "time_step": 4}[field]
    lines[index] = value
    path.write_bytes("\r\n".join(lines).encode())
    twin = cli("run", "--timestamp", STAMP, str(path))
    assert twin.code == 1
    with pytest.raises(brenvale.InputError) as raised:
        brenvale.run(project, timestamp=STAMP)
    assert "error: " + str(raised.value) + "\n" == twin.err
    with pytest.raises(brenvale.InputError):
        project.number(field)


def test_a_failed_run_raises_the_engine_message(cli, tmp_path):
    project = brenvale.Project.load(EXAMPLES[0])
    project.basin_table = project.basin_table[:1]
    path = tmp_path / "one_row.brv"
    project.save(str(path))
    twin = cli("run", "--timestamp", STAMP, str(path))
    assert twin.code == 1
    with pytest.raises(brenvale.Error) as raised:
        brenvale.run(project, timestamp=STAMP)
    assert twin.err == "error: " + str(raised.value) + "\n"
    assert type(raised.value) is brenvale.Error


def million_row_project():
    project = brenvale.Project.load(EXAMPLES[0])
    project.start_time = "0"
    project.end_time = "99999.9"
    project.time_step = "0.1"
    return project


def interrupt_soon():
    timer = threading.Timer(0.3, os.kill, (os.getpid(), signal.SIGINT))
    timer.start()
    return timer


def test_ctrl_c_stops_a_long_run():
    project = million_row_project()
    timer = interrupt_soon()
    try:
        with pytest.raises(KeyboardInterrupt):
            brenvale.run(project, report=False)
    finally:
        timer.cancel()
    # The module works on afterwards.
    assert len(brenvale.run(brenvale.Project.load(EXAMPLES[0]), timestamp=STAMP).rows) > 0


def test_ctrl_c_stops_a_sweep():
    project = million_row_project()
    timer = interrupt_soon()
    try:
        with pytest.raises(KeyboardInterrupt):
            brenvale.sweep(project, vary={"cd": (0.5, 1.0, 0.1)}, jobs=2)
    finally:
        timer.cancel()


def test_ctrl_c_stops_a_monte_carlo_run():
    project = million_row_project()
    timer = interrupt_soon()
    try:
        with pytest.raises(KeyboardInterrupt):
            brenvale.montecarlo(project, vary={"cd": "uniform:0.5:1"}, samples=8, seed=1, jobs=2)
    finally:
        timer.cancel()


def test_other_threads_go_on_while_a_run_goes():
    project = million_row_project()
    project.end_time = "2000"
    results = []
    worker = threading.Thread(target=lambda: results.append(brenvale.run(project, report=False)))
    worker.start()
    # The run lets the GIL go: this thread keeps turning while it goes.
    turns = 0
    while worker.is_alive():
        turns += 1
        worker.join(0.001)
    assert len(results[0].rows) == 20001
    assert turns > 10
    assert np.all(np.diff(results[0].rows["Time (hrs)"]) > 0)
