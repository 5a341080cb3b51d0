#pragma once
// Instances of the program's classes and the program-wide references that hold them.
//
// A reference is empty at start; create instance fills it once, and nothing clears it while the
// program runs, so each class reached through one reference has a single instance, made on first
// use. The runtime owns what the references hold and releases it all when the run ends.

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
    ReferenceBase() = default;
    ReferenceBase(const ReferenceBase&) = delete;
    ReferenceBase& operator=(const ReferenceBase&) = delete;
    ~ReferenceBase();

    explicit operator bool() const { return held_ != nullptr; }

protected:
    Instance* held_ = nullptr;

private:
    friend void adopt(ReferenceBase& reference, std::unique_ptr<Instance> instance);
    friend void releaseAllInstances();
};

template <class T> class Reference : public ReferenceBase {
public:
    T* get() const { return static_cast<T*>(held_); }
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
