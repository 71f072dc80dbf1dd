#pragma once
// Names for parameterised cases by their position. GoogleTest would otherwise print a case's
// bytes, which for cases holding texts include addresses that change from run to run, so that a
// filter by name could match no test at all.
#include <gtest/gtest.h>

#include <string>

namespace testsupport {

struct CaseNumber {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        return "case" + std::to_string(info.index);
    }
};

} // namespace testsupport

