/*
 * Keeps the list that owns the instances, while references hold plain pointers into it. An entry
 * leaves through its reference's destructor or through releaseAllInstances, whichever comes first.
 */
#include "instance.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace forms {
namespace {

struct Adopted {
    ReferenceBase* reference;
    std::unique_ptr<Instance> instance;
};

std::vector<Adopted>& adoptedInstances() {
    static std::vector<Adopted> adopted;
    return adopted;
}

} // namespace

ReferenceBase::~ReferenceBase() {
    // A reference that goes before the run ends takes its instance with it.
    if (!held_)
        return;
    auto& adopted = adoptedInstances();
    const auto mine = std::find_if(adopted.begin(), adopted.end(),
                                   [this](const Adopted& a) { return a.reference == this; });
    if (mine != adopted.end())
        adopted.erase(mine);
}

void adopt(ReferenceBase& reference, std::unique_ptr<Instance> instance) {
    // The pointer is taken before the move below, which leaves instance null.
    reference.held_ = instance.get();
    adoptedInstances().push_back({&reference, std::move(instance)});
}

void releaseAllInstances() {
    auto& adopted = adoptedInstances();
    while (!adopted.empty()) {
        Adopted last = std::move(adopted.back());
        adopted.pop_back();
        // Emptied before last goes out of scope and destroys the instance, so the reference never
        // points at a dead object.
        last.reference->held_ = nullptr;
    }
}

} // namespace forms
