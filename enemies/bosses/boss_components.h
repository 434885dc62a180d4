#pragma once

namespace qg
{

class ComponentRegistry;

// The act bosses, their parts and the fight directors.
void RegisterBossComponents(ComponentRegistry& registry);

} // namespace qg
