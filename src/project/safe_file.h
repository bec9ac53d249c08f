#pragma once

// The safe file tools moved to common, where the geometry files use them too.
#include "common/safe_file.h"
