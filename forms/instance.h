#pragma once
// Instances of the program's classes and the program-wide references that hold them.
//
// A reference is empty at start; create instance fills it once, and nothing clears it while the
// program runs, so each class reached through one reference has a single instance, made on first
// use. The runtime releases what the references hold when the run ends; a reference that ends
// before that, or without it, takes its instance with it.

#include "seam.h"

#include <QString>

#include <memory>

namespace forms {

class Instance {
public:
    virtual ~Instance() = default;
};

class ReferenceBase {
public:
    constexpr ReferenceBase() = default;
    ReferenceBase(const ReferenceBase&) = delete;
    ReferenceBase& operator=(const ReferenceBase&) = delete;
    ~ReferenceBase();

    explicit operator bool() const { return held_ != nullptr; }

protected:
    Instance* get() const { return held_.get(); }

private:
    friend void adopt(ReferenceBase& reference, std::unique_ptr<Instance> instance);
    friend void releaseAllInstances();

    // Empties the reference and destroys what it held.
    void release();

    std::unique_ptr<Instance> held_;
    // The references that hold an instance form a list, newest first, linked through the
    // references themselves. So the list has no storage of its own that could end before a
    // reference does, whatever order the program's static objects are destroyed in.
    ReferenceBase* older_ = nullptr;
    ReferenceBase* newer_ = nullptr;
};

template <class T> class Reference : public ReferenceBase {
public:
    T* get() const { return static_cast<T*>(ReferenceBase::get()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
};

// Hands instance to the runtime and stores it in reference.
void adopt(ReferenceBase& reference, std::unique_ptr<Instance> instance);

// Creates an instance of T into reference. Callers call it only while reference is empty.
template <class T> void createInstance(Reference<T>& reference) {
    announce({Operation::CreateInstance, T::className()});
    adopt(reference, std::make_unique<T>());
}

// Empties every reference and destroys what they held, the newest first: the end of a run.
void releaseAllInstances();

} // namespace forms
