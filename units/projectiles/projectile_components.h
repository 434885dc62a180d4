#pragma once

namespace qg
{

class ComponentRegistry;

// The projectile kinds, ground effects and explosions with their template values.
void RegisterProjectileComponents(ComponentRegistry& registry);

} // namespace qg
