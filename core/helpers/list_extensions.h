#pragma once

#include "core/helpers/array_extensions.h"
#include "engine/core/random.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qg
{

// Operations on lists (std::vector). Missing elements give the element
// type's empty value: 0 for numbers, (0, 0) for vectors, null for pointers.
class ListExtensions
{
public:
    template <class T> static T First(const std::vector<T>& source) { return ArrayExtensions::First(source); }
    template <class T> static T Last(const std::vector<T>& source) { return ArrayExtensions::Last(source); }
    template <class T> static T PickRandom(const std::vector<T>& source)
    {
        return ArrayExtensions::PickRandom(source);
    }

    template <class T> static T PopLast(std::vector<T>& source)
    {
        if (source.empty())
            return T{};
        T last = std::move(source.back());
        source.pop_back();
        return last;
    }

    // Removes the element at one draw from 0 to the count (excluded).
    template <class T> static T PopRandom(std::vector<T>& source)
    {
        if (source.empty())
            return T{};
        size_t index = size_t(Random::Global().Range(0, int(source.size())));
        T picked = std::move(source[index]);
        source.erase(source.begin() + long(index));
        return picked;
    }

    // min(count, size) distinct elements in draw order; the source stays as
    // it is.
    template <class T> static std::vector<T> PickRandom(const std::vector<T>& source, int count)
    {
        std::vector<T> pool = source;
        std::vector<T> picked;
        int n = std::min(count, int(source.size()));
        for (int i = 0; i < n; ++i)
            picked.push_back(PopRandom(pool));
        return picked;
    }

    template <class T> static std::vector<T> Clone(const std::vector<T>& source) { return source; }

    // Fisher-Yates in place: the partner of i is drawn from 0 to i (n - 1
    // draws).
    template <class T> static void Shuffle(std::vector<T>& list)
    {
        for (int i = int(list.size()) - 1; i >= 1; --i)
        {
            int k = Random::Global().Range(0, i + 1);
            using std::swap;
            swap(list[size_t(k)], list[size_t(i)]);
        }
    }
};

} // namespace qg
