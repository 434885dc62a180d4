#pragma once

namespace qg
{

struct CommandLine;
class World;

// Starts the game in the world: registers the game's types, applies the
// data folder, and loads the splash, or with a level id builds that level at
// once (through the main menu, so the screen flow stays whole).
void BootGame(World& world, const CommandLine& options);

// Registers the definition of every level id the game knows.
void RegisterGameLevels();

} // namespace qg
