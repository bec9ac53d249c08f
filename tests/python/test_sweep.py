"""A sweep from Python equals its twin on the command line."""

import pytest

import brenvale
from conftest import EXAMPLES, csv_table, same_number


@pytest.mark.parametrize("scour, vary, args, piers", [
    (False, {"cd": (0.6, 1.0, 0.2), "end": "-6:6:6"}, ["--vary", "cd=0.6:1:0.2", "--vary", "end=-6:6:6"], False),
    (True, {"d50": (0.5, 1.5, 0.5)}, ["--scour", "--vary", "d50=0.5:1.5:0.5"], False),
    # The pier types' columns, empty for the runs that fail.
    (True, {"end": "-6:6:6"}, ["--scour", "--vary", "end=-6:6:6"], True),
])
def test_a_sweep_equals_its_cli_twin(cli, tmp_path, scour, vary, args, piers):
    project = brenvale.Project.load(EXAMPLES[0])
    path = EXAMPLES[0]
    if piers:
        project.piers = [{"name": "P1", "width": 4}, {"name": "P2", "width": 2, "count": 3}]
        path = str(tmp_path / "piers.brv")
        project.save(path)
    twin = cli("sweep", path, "--jobs", "2", *args)
    assert twin.code == 0, twin.err
    header, rows = csv_table(twin.out)
    assert ("max_pier_scour_P2" in header) == piers

    table = brenvale.sweep(project, vary=vary, scour=scour, jobs=2)
    assert list(table.dtype.names) == header
    assert len(table) == len(rows)
    for record, row in zip(table, rows):
        assert record["status"] == row[-1]
        assert all(same_number(float(value), field)
                   for value, field in zip(list(record)[:-1], row[:-1]))
    if "end" in vary:
        # The runs that end before they start fail; the others do not.
        assert {str(s) for s in table["status"]} - {"ok"}


@pytest.mark.parametrize("vary, scour", [
    ({"nonsense": (0, 1, 1)}, False),
    ({"cd": (1, 0, 0.1)}, False),
    ({"d50": (1, 2, 1)}, False),
    ({"cd": "1:2"}, False),
    ({}, False),
])
def test_a_bad_variation_is_an_input_error_with_the_cli_message(cli, vary, scour):
    args = []
    for name, value in vary.items():
        text = value if isinstance(value, str) else ":".join(str(v) for v in value)
        args += ["--vary", name + "=" + text]
    with pytest.raises(brenvale.InputError) as raised:
        brenvale.sweep(brenvale.Project.load(EXAMPLES[0]), vary=vary, scour=scour)
    if args:
        # The command line adds its usage text after the message.
        assert cli("sweep", EXAMPLES[0], *args).err.splitlines()[0] == "error: " + str(raised.value)
    else:
        assert str(raised.value) == "Nothing to vary"


def test_a_sweep_refuses_bad_arguments():
    project = brenvale.Project.load(EXAMPLES[0])
    with pytest.raises(ValueError):
        brenvale.sweep(project, vary={"cd": (0.5, 1.0, 0.1)}, jobs=0)
    with pytest.raises(ValueError):
        brenvale.sweep(project, vary={"cd": (0.5, 1.0)})
