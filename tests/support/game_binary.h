#pragma once

// Path of the built game, for tests that run it.
const char* GameBinary();
