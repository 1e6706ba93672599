// A generator for the rule tests: it gives the numbers it was handed, in order, and fails the
// test when a rule draws more than the case expects.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace testing_support {

class GivenNumbers {
  public:
    GivenNumbers(std::initializer_list<double> values) : values_(values) {}
    double next() {
        if (i_ >= values_.size()) {
            ADD_FAILURE() << "a rule drew more numbers than the case gave";
            return 0;
        }
        return values_[i_++];
    }
    std::size_t drawn() const { return i_; }

  private:
    std::vector<double> values_;
    std::size_t i_ = 0;
};

}  // namespace testing_support
