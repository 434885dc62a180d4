#pragma once

namespace qg
{

class Component;
class MovingObject;

// The hero's moving part, which the spare camera rigs follow; null without
// a hero in the level the asking part runs in.
MovingObject* HeroMovingPart(const Component& asker);

} // namespace qg
