#include "instance.h"

#include <utility>

namespace forms {
namespace {

// The newest reference that holds an instance. A plain pointer, constant-initialized and never
// destroyed, so that it is there for every reference, up to the last one to end.
ReferenceBase* newestHolder = nullptr;

} // namespace

ReferenceBase::~ReferenceBase() {
    release();
}

void ReferenceBase::release() {
    if (!held_)
        return;
    (newer_ ? newer_->older_ : newestHolder) = older_;
    if (older_)
        older_->newer_ = newer_;
    older_ = newer_ = nullptr;
    // The reference is empty before the instance goes, so that nothing its destructor does can
    // reach it through the reference.
    const std::unique_ptr<Instance> instance = std::move(held_);
}

void adopt(ReferenceBase& reference, std::unique_ptr<Instance> instance) {
    // Emptied first, so that no reference is ever in the list twice; and only a reference that
    // holds an instance is in it at all.
    reference.release();
    if (!instance)
        return;
    reference.held_ = std::move(instance);
    reference.older_ = newestHolder;
    if (newestHolder)
        newestHolder->newer_ = &reference;
    newestHolder = &reference;
}

void releaseAllInstances() {
    while (newestHolder)
        newestHolder->release();
}

} // namespace forms
