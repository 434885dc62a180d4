#pragma once

#include "engine/physics/physics.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qg
{

class Collider;

// The last few rays cast and what they found. A ray cast again with the same
// arguments finds the same while no collider moved, came or went (the
// world's generation) and the colliders whose boxes it crossed keep their
// layers and trigger flags: a unit's checks ask the same line of sight
// several times before anything moves.
class RayMemo
{
public:
    struct Key
    {
        Vec3 origin{0.0f};
        Vec3 direction{0.0f};
        float maxDistance = 0.0f;
        uint32_t layerMask = 0;

        bool operator==(const Key&) const = default;
    };
    // A collider whose box the ray crossed, as the ray saw it.
    struct Met
    {
        const Collider* collider;
        int layer;
        bool trigger;
    };

    // Room for the colliders of long rays in every kept list, so that the
    // lists passed round allocate nothing in play.
    static constexpr size_t METS_KEPT = 64;
    RayMemo();

    // The kept answer for the key in this generation, if still valid.
    bool Recall(const Key& key, uint64_t generation, bool& found, RaycastHit& hit) const;
    // Keeps an answer and takes the colliders the ray met (leaving the
    // list of an older answer in their place, to be cleared and reused).
    void Remember(const Key& key, uint64_t generation, bool found, const RaycastHit& hit,
                  std::vector<Met>& met);

private:
    struct Entry
    {
        Key key;
        uint64_t generation = 0;
        bool used = false;
        bool found = false;
        RaycastHit hit;
        std::vector<Met> met;
    };
    static constexpr size_t SIZE = 4;
    std::array<Entry, SIZE> entries;
    size_t next = 0;
};

} // namespace qg
