#pragma once

namespace qg
{

class Collider;
class GameObject;
class Transform;

// What the gates, switches and shrines ask of the running level.
namespace QuestItemParts
{
// The hero's object; null before the hero is made.
GameObject* Hero();
// Whether the collider belongs to the hero.
bool IsHero(const Collider& other);
// The collider on the object or below it.
Collider* ColliderOf(GameObject& object);
} // namespace QuestItemParts

} // namespace qg
