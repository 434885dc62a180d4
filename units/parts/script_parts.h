#pragma once

namespace qg
{

class Component;
class GameObject;

// The engine's own parts (colliders, sounds, renderers, particles, lights,
// clip players, cameras), as against the game's script parts.
bool IsEnginePart(const Component& part);
inline bool IsScriptPart(const Component& part)
{
    return !IsEnginePart(part);
}

// Switches every part of the object itself on or off, but its renderers and
// the part to keep; colliders follow.
void SetOwnPartsEnabled(GameObject& object, bool enabled, const Component* keep);

} // namespace qg
