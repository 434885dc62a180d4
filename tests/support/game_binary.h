#pragma once

#include <filesystem>
#include <string>

// Path of the built game, for tests that run it.
const char* GameBinary();

// The whole file, empty when it cannot be read (a run's log, save or dump).
std::string ReadWholeFile(const std::filesystem::path& path);
