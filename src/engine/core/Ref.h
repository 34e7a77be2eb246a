#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// A weak handle to an Object. It tests false once its target is destroyed, and throws when used after that.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = target->Life();
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target_(other.Get()), life_(other.life_) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowNullReference(typeid(T*));
        return target;
    }

    /// The same object as another class, or nothing.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};
