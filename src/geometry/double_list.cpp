/*
 * Provides range-checked reading, tolerance search and removal at the end for a list of doubles.
 */
#include "geometry/double_list.h"

#include <cmath>
#include <string>

#include "common/error.h"

namespace brenvale {

double TDoubleList::GetValue(int index) const {
    if (index < 0 || index > Count() - 1) {
        RaiseMessage("Index " + std::to_string(index) + " out of bound");
    }
    return values_[index];
}

int TDoubleList::IndexOfValue(double value, double tolerance) const {
    for (int i = 0; i < Count(); ++i) {
        // The first match wins, not the nearest: in 1.0, 1.2, 1.25, searching 1.24 within 0.05
        // gives index 1.
        if (std::fabs(values_[i] - value) <= tolerance) {
            return i;
        }
    }
    return -1;
}

void TDoubleList::DeleteLast() {
    if (!values_.empty()) {
        values_.pop_back();
    }
}

}  // namespace brenvale
