#pragma once

// An event handler may destroy anything, the object that raised the event included. Code that goes
// on after raising one holds a WeakRef to what it still needs.

#include "base/nocopy.h"

#include <memory>

namespace skinner {

template <class T>
class WeakRef;

// The base of objects that a WeakRef can refer to.
class Weakable : liba::Nocopy {
protected:
    Weakable() = default;
    ~Weakable() = default;

private:
    template <class T>
    friend class WeakRef;

    std::shared_ptr<const bool> life_ = std::make_shared<const bool>();
};

// A borrowing pointer that turns null when its object is destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;

    WeakRef(T* object)
        : object_(object)
    {
        if (object)
            life_ = static_cast<const Weakable*>(object)->life_;
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const bool> life_;
};

} // namespace skinner
