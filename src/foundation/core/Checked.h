#pragma once

#include "engine/core/Ref.h"

/// A pointer to something that lives for the whole run, such as a table row. Using an empty one throws.
template <class T>
class Checked {
public:
    Checked(T* target = nullptr) : target_(target) {}

    explicit operator bool() const { return target_ != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!target_) ThrowNullReference(typeid(T*));
        return target_;
    }
    bool operator==(const Checked&) const = default;

private:
    T* target_;
};
