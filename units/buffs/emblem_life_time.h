#pragma once

namespace qg
{

class BuffableObject;
class Component;
class EmblemSkill;

// The emblem skill, when it is learned, from the part's context.
EmblemSkill* LearnedEmblemSkill(const Component& part, const char* id);

// Sets how long the emblem's weapon buff, and for ice and vampire what it
// hands on to the struck, run by the skills' ranks; returns the weapon's.
float ApplyEmblemLifeTime(BuffableObject& emblem);

} // namespace qg
