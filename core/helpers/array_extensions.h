#pragma once

#include "engine/core/random.h"

#include <iterator>

namespace qg
{

// First, last and random element of an array (any indexable sequence); each
// gives the element type's empty value when the array is empty.
class ArrayExtensions
{
public:
    template <class Array> static auto First(const Array& source)
    {
        using T = std::decay_t<decltype(source[0])>;
        return std::size(source) == 0 ? T{} : source[0];
    }

    template <class Array> static auto Last(const Array& source)
    {
        using T = std::decay_t<decltype(source[0])>;
        return std::size(source) == 0 ? T{} : source[std::size(source) - 1];
    }

    // One draw from 0 to the count (excluded); none when empty.
    template <class Array> static auto PickRandom(const Array& source)
    {
        using T = std::decay_t<decltype(source[0])>;
        if (std::size(source) == 0)
            return T{};
        return source[size_t(Random::Global().Range(0, int(std::size(source))))];
    }
};

} // namespace qg
