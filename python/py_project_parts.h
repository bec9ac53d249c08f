#pragma once

#include <pybind11/pybind11.h>

#include <string>

#include "project/project.h"

namespace brenvale {

// A text input of the tide page and the field its run's message names ("Tide shift"); Field is
// null for a text that is not a number (the station, its time 0, the datum, the choices).
struct TideTextInput {
    const char* Name;
    std::string TideInputs::*Text;
    const char* Field;
};

// The tide page's text input of that name, or null.
const TideTextInput* FindTideTextInput(const std::string& name);

// The tide page's inputs on Project: its texts by name, use_tide_table and tide_table.
void DefineTideInputs(pybind11::class_<Project>& cls, pybind11::list& inputNames,
                      pybind11::list& tableNames);

// The pier types on Project: piers, a structured array of a record per pier type.
void DefinePiers(pybind11::class_<Project>& cls);

}  // namespace brenvale
