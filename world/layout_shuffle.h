#pragma once

#include "engine/core/random.h"

#include <utility>
#include <vector>

namespace qg
{

// Whole-range shuffle: for i from n - 1 down to 1, swap i with an index drawn
// over the whole sequence. n - 1 draws; not uniform, but fixed per seed.
template <typename T> void LayoutShuffle(std::vector<T>& items)
{
    const int n = int(items.size());
    for (int i = n - 1; i >= 1; --i)
    {
        int k = Random::Global().Range(0, n);
        std::swap(items[size_t(k)], items[size_t(i)]);
    }
}

} // namespace qg
