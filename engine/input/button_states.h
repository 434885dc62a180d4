/*
 * Tracks which buttons are held, plus the press and release edges of one frame: BeginFrame clears
 * the edges, then Set records the changes.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace qg
{

// Held, went down and went up this frame, for a set of N buttons or keys.
template <size_t N> class ButtonStates
{
public:
    bool Held(size_t i) const { return i < N && held[i]; }
    bool Down(size_t i) const { return i < N && down[i]; }
    bool Up(size_t i) const { return i < N && up[i]; }
    bool AnyHeld() const { return std::find(held.begin(), held.end(), true) != held.end(); }
    bool AnyDown() const { return std::find(down.begin(), down.end(), true) != down.end(); }

    void Set(size_t i, bool pressed)
    {
        // A repeated press of a held button changes nothing, so it raises no second down edge.
        if (i >= N || held[i] == pressed)
            return;
        held[i] = pressed;
        (pressed ? down : up)[i] = true;
    }
    void ReleaseAll()
    {
        // Going through Set gives each button still held an up edge, whereas Clear drops the state
        // silently.
        for (size_t i = 0; i < N; ++i)
            Set(i, false);
    }
    void BeginFrame()
    {
        down.fill(false);
        up.fill(false);
    }
    void Clear() { *this = ButtonStates(); }

private:
    std::array<bool, N> held{};
    std::array<bool, N> down{};
    std::array<bool, N> up{};
};

} // namespace qg
