#pragma once

#include <vector>

namespace brenvale {

// An append-only list of numbers, numbered from 0.
class TDoubleList {
  public:
    void AddValue(double value) { values_.push_back(value); }
    // Raises "Index N out of bound" outside 0..Count-1.
    double GetValue(int index) const;
    // First index whose value lies within Tolerance of Value, or -1.
    int IndexOfValue(double value, double tolerance) const;
    int Count() const { return static_cast<int>(values_.size()); }
    void DeleteLast();

  private:
    std::vector<double> values_;
};

}  // namespace brenvale
