#pragma once

#include "engine/core/Immortal.h"
#include "engine/core/Object.h"

inline namespace TovikGame {

/// The base of every manager and controller. The one instance is made on first use and lives for the whole run.
template <class T>
class Singleton : public Object {
public:
    static T& instance() { return Immortal<T>(); }
};

}  // namespace TovikGame
