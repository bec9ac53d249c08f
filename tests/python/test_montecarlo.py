"""Monte Carlo runs from Python equal their twin on the command line."""

import warnings

import numpy as np
import pytest

import brenvale
from conftest import EXAMPLES, csv_table, same_number


def cli_arguments(vary, scour, shard=None):
    args = ["montecarlo", EXAMPLES[0], "--samples", "9", "--seed", "2026", "--jobs", "2"]
    if scour:
        args.append("--scour")
    for name, law in vary.items():
        args += ["--vary", name + "=" + law]
    if shard:
        args += ["--shard", shard]
    return args


@pytest.mark.parametrize("scour, vary, shard", [
    (False, {"cd": "normal:0.8:0.05@0:1", "inflow": "uniform:0.5:1.5"}, None),
    (True, {"d50": "lognormal:0.003:0.5@0:", "cd": "triangular:0.7:0.8:0.9"}, "2/3"),
    (False, {"end": "uniform:-6:6"}, None),  # the runs that end before they start fail
])
def test_samples_equal_their_cli_twin(cli, scour, vary, shard):
    twin = cli(*cli_arguments(vary, scour, shard))
    assert twin.code == 0, twin.err
    header, rows = csv_table(twin.out)

    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        # One thread here against two there: a sample's values do not depend on the jobs.
        table = brenvale.montecarlo(brenvale.Project.load(EXAMPLES[0]), vary=vary, samples=9,
                                    seed=2026, scour=scour, jobs=1, shard=shard)
    assert list(table.dtype.names) == header
    assert table["sample"].dtype == np.int64
    assert len(table) == len(rows)
    for record, row in zip(table, rows):
        assert int(record["sample"]) == int(row[0])
        assert record["status"] == row[-1]
        assert all(same_number(float(value), field)
                   for value, field in zip(list(record)[1:-1], row[1:-1]))
    # A failed sample is said, as standard error says it.
    assert ["warning: " + str(w.message) for w in caught] == twin.err.splitlines()
    if "end" in vary:
        assert caught and np.all(np.isnan(table["max_basin_elevation"][table["status"] != "ok"]))


def test_shards_make_the_whole_run():
    project = brenvale.Project.load(EXAMPLES[0])
    vary = {"cd": "normal:0.8:0.05@0:1"}
    whole = brenvale.montecarlo(project, vary=vary, samples=10, seed=7, jobs=2)
    shards = [brenvale.montecarlo(project, vary=vary, samples=10, seed=7, shard=(k, 3))
              for k in (1, 2, 3)]
    merged = np.sort(np.concatenate(shards), order="sample")
    np.testing.assert_array_equal(merged, whole)
    np.testing.assert_array_equal(whole["sample"], np.arange(10))


@pytest.mark.parametrize("vary, scour", [
    ({"cd": "normal:0.8"}, False),
    ({"cd": "normal:0.8:-1"}, False),
    ({"nonsense": "uniform:0:1"}, False),
    ({"d50": "uniform:0:1"}, False),
    ({"cd": "triangular:0:2:1"}, False),
    ({"cd": "uniform:0:1@2:3"}, False),
])
def test_a_bad_distribution_is_an_input_error_with_the_cli_message(cli, vary, scour):
    with pytest.raises(brenvale.InputError) as raised:
        brenvale.montecarlo(brenvale.Project.load(EXAMPLES[0]), vary=vary, samples=3, seed=1,
                            scour=scour)
    assert cli(*cli_arguments(vary, scour)).err.splitlines()[0] == "error: " + str(raised.value)


@pytest.mark.parametrize("arguments, error", [
    ({"samples": 0}, ValueError),
    ({"jobs": 0}, ValueError),
    ({"seed": -1}, ValueError),
    ({"seed": 2**64}, ValueError),
    ({"seed": 1.5}, TypeError),
    ({"shard": "3/2"}, ValueError),
    ({"shard": (0, 2)}, ValueError),
    ({"shard": "1-2"}, ValueError),
    ({"vary": {"cd": 0.8}}, TypeError),
])
def test_bad_arguments_are_refused(arguments, error):
    given = {"vary": {"cd": "uniform:0.7:0.9"}, "samples": 3, "seed": 1, **arguments}
    with pytest.raises(error):
        brenvale.montecarlo(brenvale.Project.load(EXAMPLES[0]), **given)


def test_the_largest_seed_is_taken():
    table = brenvale.montecarlo(brenvale.Project.load(EXAMPLES[0]),
                                vary={"cd": "uniform:0.7:0.9"}, samples=2, seed=2**64 - 1)
    assert list(table["status"]) == ["ok", "ok"]
