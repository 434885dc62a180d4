#pragma once

namespace qg
{

class Context;
class Game;

// The hooks the world's level build and the developer tools call of the
// running level, owned by the level's context so that they end with it.
// Placing and making the quest items on the context's grids, binding the
// quests of the running level.
void ProvideQuestLinks(Context& level);
// Restarting the level, the camera preset and on-screen controls.
void ProvideDeveloperLinks(Context& level, Game& game);

} // namespace qg
