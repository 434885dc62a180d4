#pragma once

namespace qg
{

class MovingObject;

// The hero's moving part, which the spare camera rigs follow; null without
// a hero in the running level.
MovingObject* HeroMovingPart();

} // namespace qg
