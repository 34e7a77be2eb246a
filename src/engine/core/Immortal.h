#pragma once

/// The one instance of a service's state. It is made on first use and outlives every static destructor.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}
