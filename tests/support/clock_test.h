#pragma once

#include "engine/core/time.h"

#include <gtest/gtest.h>

namespace qg
{

// A fixture whose tests start and end with the engine clock at zero.
class ClockTest : public ::testing::Test
{
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

} // namespace qg
