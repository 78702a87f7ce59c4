#pragma once

// Names a parameterised case after its `name` field.

#include <gtest/gtest.h>

#include <string>

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
        return std::string(tested.param.name);
    }
};
