"""A project in Python: its file read and written as the window does, its inputs and tables."""

import numpy as np
import pytest

import brenvale
from conftest import EXAMPLES


@pytest.mark.parametrize("example", EXAMPLES)
def test_load_and_save_give_the_file_back_byte_for_byte(tmp_path, example):
    project = brenvale.Project.load(example)
    assert project.file_name == example
    first = tmp_path / "first.brv"
    project.save(str(first))
    assert project.file_name == str(first)
    original = open(example, "rb").read().split(b"\r\n")
    saved = first.read_bytes().split(b"\r\n")
    # As the window's Save, blank Cw and Cd receive their defaults (the metric example's).
    cw_cd = 11
    if original[cw_cd] == b"":
        original[cw_cd] = b"1.44 0.8"
    assert saved == original
    second = tmp_path / "second.brv"
    brenvale.Project.load(str(first)).save(str(second))
    assert second.read_bytes() == first.read_bytes()


def test_inputs_are_texts_with_typed_accessors(tmp_path):
    project = brenvale.Project.load(EXAMPLES[0])
    project.tide_amplitude = "6.5"
    assert project.tide_amplitude == "6.5"
    assert project.number("tide_amplitude") == 6.5
    project.set_number("tide_period", 12.42)
    assert project.tide_period == "12.42"
    project.constant_discharge = 250  # a number becomes its shortest text
    assert project.constant_discharge == "250"
    assert set(brenvale.Project.INPUT_NAMES) >= {"tide_amplitude", "vc_soil", "project_title"}
    for name in brenvale.Project.INPUT_NAMES:
        assert isinstance(getattr(project, name), str)

    path = tmp_path / "edited.brv"
    project.save(str(path))
    again = brenvale.Project.load(str(path))
    assert (again.tide_amplitude, again.tide_period, again.constant_discharge) == (
        "6.5", "12.42", "250")


def test_tables_are_arrays_of_two_columns(tmp_path):
    project = brenvale.Project.load(EXAMPLES[0])
    for name in brenvale.Project.TABLE_NAMES:
        table = getattr(project, name)
        assert table.dtype == np.float64 and table.ndim == 2 and table.shape[1] == 2
    basin = project.basin_table
    assert len(basin) > 2
    project.basin_table = basin * [1, 2]
    np.testing.assert_array_equal(project.basin_table, basin * [1, 2])
    project.roadway_profile = [[0, 10.5], [100, 11.25]]
    path = tmp_path / "tables.brv"
    project.save(str(path))
    again = brenvale.Project.load(str(path))
    np.testing.assert_array_equal(again.roadway_profile, [[0, 10.5], [100, 11.25]])
    np.testing.assert_array_equal(again.basin_table, basin * [1, 2])
    project.stream_hydrograph = np.empty((0, 2))
    assert project.stream_hydrograph.shape == (0, 2)


@pytest.mark.parametrize("value, error", [
    (np.zeros((3, 3)), ValueError),         # not two columns
    (np.zeros((201, 2)), ValueError),       # beyond the grid
    ([[0, float("nan")]], ValueError),      # not a number
    ("0 1", ValueError),
])
def test_a_table_refuses_what_it_cannot_hold(value, error):
    project = brenvale.Project.load(EXAMPLES[0])
    before = project.basin_table
    with pytest.raises(error):
        project.basin_table = value
    np.testing.assert_array_equal(project.basin_table, before)


def test_choices():
    project = brenvale.Project()
    assert (project.units, project.flow_option, project.override_vc) == (
        "english", "constant", False)
    assert project.file_name == "NONAME"
    project.units = "metric"
    project.flow_option = "hydrograph"
    assert (project.units, project.flow_option) == ("metric", "hydrograph")
    with pytest.raises(ValueError):
        project.units = "imperial"
    with pytest.raises(TypeError):
        project.tide_amplitude = [6]
    with pytest.raises(KeyError):
        project.number("no_such_input")


def test_file_errors_carry_the_program_message(cli, tmp_path):
    missing = str(tmp_path / "missing.brv")
    with pytest.raises(brenvale.FileError) as raised:
        brenvale.Project.load(missing)
    assert cli("run", missing).err == "error: " + str(raised.value) + "\n"
    assert isinstance(raised.value, brenvale.Error)

    short = tmp_path / "short.brv"
    short.write_bytes(open(EXAMPLES[0], "rb").read()[:400])
    with pytest.raises(brenvale.FileError, match="Unexpected end of file"):
        brenvale.Project.load(str(short))

    picture = tmp_path / "picture.brv"
    picture.write_bytes(b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR")
    with pytest.raises(brenvale.FileError, match="line 2: not a project file"):
        brenvale.Project.load(str(picture))

    project = brenvale.Project.load(EXAMPLES[0])
    with pytest.raises(brenvale.FileError, match="Cannot write file"):
        project.save(str(tmp_path / "no" / "such" / "folder.brv"))
    with pytest.raises(ValueError):
        brenvale.Project().save()


def test_save_collects_as_the_window_does(tmp_path):
    project = brenvale.Project.load(EXAMPLES[0])
    project.time_step = "abc"
    with pytest.raises(brenvale.InputError, match="^Input Error: "):
        project.save(str(tmp_path / "bad.brv"))
    assert not (tmp_path / "bad.brv").exists()


def test_tide_inputs_and_piers_reach_the_file_and_the_run(cli, tmp_path):
    project = brenvale.Project.load(EXAMPLES[0])
    assert project.tide_table.shape == (0, 2) and len(project.piers) == 0
    project.use_tide_table = True
    project.tide_table = [[0, 1.0], [24, 6.5], [60, 1.0]]
    project.tide_shift = 1.5
    project.sea_level = "typed"
    project.set_number("sea_level_value", 0.75)
    project.piers = [{"name": "P1", "width": 4},
                     {"name": "Bent_2", "width": 3, "length": 12, "shape": "square",
                      "angle": 10, "count": 2, "bed": "plane"}]
    project.scour_both_directions = True
    path = tmp_path / "tide.brv"
    project.save(str(path))

    again = brenvale.Project.load(str(path))
    np.testing.assert_array_equal(again.tide_table, [[0, 1.0], [24, 6.5], [60, 1.0]])
    assert (again.use_tide_table, again.tide_shift, again.sea_level_value) == (True, "1.5", "0.75")
    assert again.number("tide_shift") == 1.5 and again.scour_both_directions
    assert repr(again.piers.tolist()) == repr(project.piers.tolist())  # NaN lengths alike
    assert list(again.piers["name"]) == ["P1", "Bent_2"]
    assert np.isnan(again.piers["length"][0]) and again.piers["count"][1] == 2
    second = tmp_path / "second.brv"
    again.save(str(second))
    assert second.read_bytes() == path.read_bytes()

    # The run of the project in memory is the run of its file.
    stamp = "01/02/2026 03:04:05"
    twin = cli("run", "--scour", "--timestamp", stamp, str(path))
    assert twin.code == 0, twin.err
    report = brenvale.run(project, scour=True, timestamp=stamp).report
    assert report == twin.out
    assert "Tide table" in report and "Bent_2" in report

    # A piers' record array goes back in as it came out.
    piers = again.piers
    piers["width"][0] = 5
    again.piers = piers
    assert again.piers["width"][0] == 5 and np.isnan(again.piers["length"][0])


@pytest.mark.parametrize("piers", [
    [{"name": "P1", "width": -1}],
    [{"name": "two words", "width": 1}],
    [{"width": 1}],
    [{"name": "P1", "width": 1}, {"name": "P1", "width": 2}],
    [{"name": "P1", "width": 1, "shape": "oval"}],
    [{"name": "P1", "width": 1, "angle": 95}],
])
def test_a_pier_that_does_not_collect_is_refused_and_the_piers_kept(piers):
    project = brenvale.Project.load(EXAMPLES[0])
    project.piers = [{"name": "Kept", "width": 2}]
    with pytest.raises(brenvale.InputError, match="^Input Error: pier "):
        project.piers = piers
    assert list(project.piers["name"]) == ["Kept"]


def test_tide_texts_and_line_ends():
    project = brenvale.Project.load(EXAMPLES[0])
    project.tide_station = "9449880"
    project.tide_start = "2026-07-15T00:00Z"
    assert (project.tide_station, project.tide_datum) == ("9449880", "MLLW")
    with pytest.raises(KeyError):
        project.number("tide_station")
    project.tide_datum_offset = "abc"
    with pytest.raises(brenvale.InputError, match="^Input Error: Station datum offset$"):
        project.number("tide_datum_offset")
    for name in ["project_title", "tide_station"]:
        with pytest.raises(ValueError):
            setattr(project, name, "two\nlines")
    with pytest.raises(ValueError):
        project.tide_table = [[0, 1, 2]]
