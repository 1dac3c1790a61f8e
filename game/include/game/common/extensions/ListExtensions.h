#pragma once
// Extension functions on lists.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/platform/Random.h"

namespace ListExtensions {

// Swaps every position i, in order, with a position drawn uniformly from the whole list (engine::Random), so
// the elements before i may move again.
template <class T, class A>
void Shuffle(std::vector<T, A>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = engine::Random::Range(0, count);
        using std::swap;
        swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

}  // namespace ListExtensions
