#pragma once

namespace qg
{

class ComponentRegistry;

// Registers the gates, switches, spawner items and shrines for templates.
void RegisterQuestComponents(ComponentRegistry& registry);

} // namespace qg
