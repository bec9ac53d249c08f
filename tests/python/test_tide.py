"""The tide of a station from Python equals brenvale-cli stations and tide."""

import datetime

import numpy as np
import pytest

import brenvale
from conftest import csv_table


def test_stations_equal_the_cli(cli):
    twin = cli("stations", "harbor", "--near", "48.55,-123.0", "--limit", "4")
    assert twin.code == 0, twin.err
    _, lines = csv_table("header\n" + twin.out)
    found = brenvale.tide.stations("harbor", near=(48.55, -123.0), limit=4)
    assert len(found) == len(lines) == 4
    for station, line in zip(found, lines):
        assert [station["id"], station["name"], station["datum"]] == [line[0], line[1], line[4]]
        assert round(float(station["latitude"]), 4) == float(line[2])
        assert round(float(station["longitude"]), 4) == float(line[3])
        assert round(float(station["datum_offset_ft"]), 3) == float(line[5])
    np.testing.assert_array_equal(brenvale.stations("9449880"),
                                  brenvale.tide.stations("9449880"))
    assert len(brenvale.tide.stations("no such place at all")) == 0


@pytest.mark.parametrize("metric", [False, True])
def test_predictions_equal_the_cli(cli, metric):
    args = ["tide", "--station", "9449880", "--start", "2026-07-14T21:52-05:00",
            "--end", "2026-07-15T09:00Z", "--step", "0.2"] + (["--metric"] if metric else [])
    twin = cli(*args)
    assert twin.code == 0, twin.err
    header, lines = csv_table(twin.out)
    table = brenvale.tide.predict("Friday Harbor", "2026-07-14T21:52-05:00",
                                  "2026-07-15T09:00Z", 0.2, metric=metric)
    assert list(table.dtype.names) == header
    assert len(table) == len(lines)
    times = [text + "Z" for text in np.datetime_as_string(table["datetime_utc"], unit="s")]
    assert times == [line[0] for line in lines]
    # The command line writes the hours to the millionth and the level to the thousandth.
    np.testing.assert_allclose(table["hours"], [float(line[1]) for line in lines], atol=5e-7)
    np.testing.assert_allclose(table[header[2]], [float(line[2]) for line in lines], atol=5e-4)


def test_times_as_datetimes():
    expected = brenvale.tide.predict("9449880", "2026-07-15T02:52Z", "2026-07-15T04:00Z", 0.5,
                                     datum="MSL")
    zone = datetime.timezone(datetime.timedelta(hours=-5))
    for start in [datetime.datetime(2026, 7, 14, 21, 52, tzinfo=zone),
                  datetime.datetime(2026, 7, 15, 2, 52),  # naive: UTC
                  np.datetime64("2026-07-15T02:52")]:
        got = brenvale.tide.predict("9449880", start, "2026-07-15T04:00Z", 0.5, datum="MSL")
        np.testing.assert_array_equal(got, expected)


@pytest.mark.parametrize("station, start, datum, cli_fails", [
    ("no such place at all", "2026-07-15T00:00Z", "MLLW", True),
    ("harbor", "2026-07-15T00:00Z", "MLLW", True),  # several stations
    ("9449880", "15 July 2026", "MLLW", False),
    ("9449880", "2026-07-15T00:00Z", "NAVD88", False),
])
def test_a_bad_station_time_or_datum_is_an_input_error(cli, station, start, datum, cli_fails):
    with pytest.raises(brenvale.InputError) as raised:
        brenvale.tide.predict(station, start, "2026-07-16T00:00Z", 1.0, datum=datum)
    if cli_fails:
        twin = cli("tide", "--station", station, "--start", start, "--end", "2026-07-16T00:00Z",
                   "--step", "1")
        assert twin.err == "error: " + str(raised.value) + "\n"


@pytest.mark.parametrize("arguments", [
    {"step": 0}, {"step": float("nan")}, {"end": "2026-07-14T00:00Z"}, {"start": 2026},
])
def test_bad_arguments_are_refused(arguments):
    given = {"station": "9449880", "start": "2026-07-15T00:00Z", "end": "2026-07-16T00:00Z",
             "step": 1.0, **arguments}
    with pytest.raises((ValueError, TypeError)):
        brenvale.tide.predict(**given)
    with pytest.raises(ValueError):
        brenvale.tide.stations(near=(91, 0))
