#pragma once

namespace qg
{

class ComponentRegistry;

// Summoned objects, the buff orb, and the sinking and bursting objects.
void RegisterSummonComponents(ComponentRegistry& registry);

} // namespace qg
