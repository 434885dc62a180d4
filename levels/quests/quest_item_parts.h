#pragma once

namespace qg
{

class Collider;
class Context;
class GameObject;
class Transform;

// What the gates, switches and shrines ask of the level they run in.
namespace QuestItemParts
{
// The hero's object; null before the hero is made.
GameObject* Hero(const Context& scope);
// Whether the collider belongs to the hero.
bool IsHero(const Context& scope, const Collider& other);
// The collider on the object or below it.
Collider* ColliderOf(GameObject& object);
} // namespace QuestItemParts

} // namespace qg
