"""The generators and the import from Python give what their subcommands give."""

import pytest

import brenvale


def rows_text(rows):
    return "".join(f"{a} {b}\n" for a, b in rows)


def test_hydrograph_equals_the_cli(cli):
    twin = cli("hydrograph", "--area", "1", "--rain", "5", "--cn", "80", "--tc", "1", "--dt",
               "0.1", "--base", "2", "--region", "3")
    peak, rows, warning = brenvale.hydrograph(1, 5, 80, 1, 0.1, 2, region="Piedmont")
    lines = twin.out.splitlines()
    assert float(lines[0]) == pytest.approx(peak, abs=0.005)
    assert [[float(v) for v in line.split()] for line in lines[1:]] == rows.tolist()
    assert warning is None
    with pytest.raises(brenvale.InputError, match="^Error in input data$"):
        brenvale.hydrograph("one", 5, 80, 1, 0.1, 2)
    with pytest.raises(brenvale.Error, match="The hydrograph has"):
        brenvale.hydrograph(1, 5, 80, 1, 0.001, 2)


def test_bridge_tables_equal_the_cli(cli, tmp_path):
    brf = tmp_path / "v.brf"
    brf.write_bytes(b"3 2\r\n0 10\r\n10 0\r\n20 10\r\n5 12 8\r\n15 12 8\r\n")
    roadway, opening = brenvale.bridge_tables(str(brf), step=3)
    assert roadway.tolist() == [[0, 10], [5, 12], [15, 12], [20, 10]]
    assert opening.tolist() == [[0, 0], [3, 9], [6, 35], [8, 55]]
    twin = cli("tables", "examples/tidal-creek-bridge.brf")
    roadway, opening = brenvale.bridge_tables("examples/tidal-creek-bridge.brf")
    assert [[float(v) for v in line.split()] for line in twin.out.splitlines() if line != "--"] \
        == roadway.tolist() + opening.tolist()
    with pytest.raises(brenvale.InputError, match="^Input error$"):
        brenvale.bridge_tables(str(brf), step="abc")
    with pytest.raises(brenvale.Error, match="^Step too small"):
        brenvale.bridge_tables(str(brf), step=0)
    with pytest.raises(brenvale.FileError, match="^Cannot open file"):
        brenvale.bridge_tables(str(tmp_path / "missing.brf"))


def test_import_hecras_equals_the_cli(cli):
    one = "tests/data/hecras/one/ONE.prj"
    assert brenvale.import_hecras(one) == cli("import-hecras", one).out
    several = "tests/data/hecras/several/TWO.prj"
    with pytest.raises(brenvale.Error, match="^several bridges; choose one with station=: "):
        brenvale.import_hecras(several)
    twin = cli("import-hecras", several, "--station", "no")
    assert twin.code == 1
    with pytest.raises(brenvale.InputError, match='^Input error: station= needs a number, not "no"$'):
        brenvale.import_hecras(several, station="no")
