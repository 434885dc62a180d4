/*
 * Builds a fixture path from a name and seed, then either overwrites that file with a fresh dump
 * or compares the dump with its whole text. Callers try the write first and compare only when it
 * returns false.
 */
#pragma once

// Golden files of whole builds: tests/fixtures/world/<name>-<seed>.txt.

#include "test_paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace qg::test
{

inline std::string GoldenPath(const std::string& name, uint32_t seed)
{
    return std::string(QG_FIXTURES) + "/world/" + name + "-" + std::to_string(seed) + ".txt";
}

// With QG_UPDATE_GOLDEN=1 writes the dump as the fixture and says so.
inline bool WriteGoldenIfAsked(const std::string& path, const std::string& dump)
{
    const char* update = std::getenv("QG_UPDATE_GOLDEN");
    // Only the exact text 1 turns writing on; when unset, or set to 0 or true, the fixture stays
    // as it is.
    if (!update || std::string(update) != "1")
        return false;
    std::ofstream(path) << dump;
    return true;
}

inline ::testing::AssertionResult MatchesGolden(const std::string& path, const std::string& dump)
{
    std::ifstream in(path);
    if (!in)
        return ::testing::AssertionFailure() << "missing " << path << " (QG_UPDATE_GOLDEN=1 writes it)";
    std::stringstream expected;
    expected << in.rdbuf();
    if (dump != expected.str())
        return ::testing::AssertionFailure() << "build differs from " << path;
    return ::testing::AssertionSuccess();
}

} // namespace qg::test
