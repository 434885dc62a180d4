#pragma once

namespace qg
{

// Keeps every shared library mapped now (the GL driver among them) loaded
// until the process ends. The leak checker names a library's leftovers only
// while the library is mapped; the GL driver is otherwise unloaded at exit,
// before the check, and its leftovers could not be told from the game's.
// Does nothing in builds without the address sanitizer.
void KeepLoadedLibrariesUntilExit();

} // namespace qg
