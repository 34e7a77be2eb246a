#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

namespace Utils {

/// A copy in random order.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& ListT) {
    std::vector<T> result;
    for (const T& element : ListT)
        result.insert(result.begin() + Random::Range(0, static_cast<int>(result.size()) + 1), element);
    return result;
}

/// Outside 0 to 100 it logs an error and is false.
bool CheckProbability(int percentage);

}  // namespace Utils

namespace ArrayUtil {

/// So many different values, in the order they were drawn; fewer when the array has no more.
template <class T>
std::vector<T> GetDistinctElements(std::vector<T> array, int numberOfDistinctElements) {
    std::vector<T> picks;
    while (std::ssize(picks) < numberOfDistinctElements && !array.empty()) {
        picks.push_back(array[Random::Range(0, static_cast<int>(array.size()))]);
        std::erase(array, picks.back());
    }
    return picks;
}

template <class T>
void ShuffleArray(std::vector<T>& array) {
    for (int n = static_cast<int>(array.size()); n > 1; --n) std::swap(array[Random::Range(0, n)], array[n - 1]);
}

/// A shuffled copy without one element.
template <class T>
std::vector<T> ShuffleArray(std::vector<T> array, int ignoreIndex) {
    if (ignoreIndex < 0 || ignoreIndex >= std::ssize(array))
        throw std::out_of_range("ignoreIndex: Index is out of range.");
    array.erase(array.begin() + ignoreIndex);
    ShuffleArray(array);
    return array;
}

template <class List>
std::vector<typename List::value_type> ListToArr(const List& listObj, bool reverse) {
    std::vector<typename List::value_type> array(listObj.begin(), listObj.end());
    if (reverse) std::ranges::reverse(array);
    return array;
}

}  // namespace ArrayUtil
