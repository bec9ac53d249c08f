"""What the module's tests share: the command-line program as the twin to compare with, the
example projects, and the reading of a CSV into numbers."""

import csv
import io
import math
import os
import subprocess

import pytest

EXAMPLES = ["examples/oyster-creek.brv", "examples/mill-inlet-metric.brv"]
STAMP = "01/02/2026 03:04:05"


class CliResult:
    def __init__(self, completed):
        self.code = completed.returncode
        self.out = completed.stdout
        self.err = completed.stderr


def run_cli(*args):
    """brenvale-cli with the arguments; its output and errors as text."""
    completed = subprocess.run([os.environ["BRENVALE_CLI"], *args], capture_output=True,
                               text=True, check=False)
    return CliResult(completed)


def csv_table(text):
    """The header and the rows of a CSV, an empty field as None."""
    rows = list(csv.reader(io.StringIO(text)))
    return rows[0], [[field if field != "" else None for field in row] for row in rows[1:]]


def same_number(value, field):
    """A float equals its CSV field: the field is its shortest text, NaN an empty one."""
    if field is None:
        return math.isnan(value)
    return float(field) == value


@pytest.fixture
def cli():
    return run_cli
