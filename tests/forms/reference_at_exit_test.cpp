// References at namespace scope, as the program keeps its windows' instances, that still hold
// their instances when the program returns from main() without ending the run: each takes its
// instance with it as the program's static objects are destroyed, and nothing they touch has
// ended before them. The sanitizer build turns any use of ended storage into a failure.

#include "instance.h"

#include <cstdio>
#include <cstdlib>

namespace {

class Counted : public forms::Instance {
public:
    static QString className() { return QStringLiteral("Counted"); }
    Counted() { ++alive; }
    ~Counted() override { --alive; }

    static inline int alive = 0;
};

// Defined before the references, so destroyed after them: it sees what they left.
struct CheckedAtExit {
    ~CheckedAtExit() {
        if (Counted::alive != 0) {
            std::fprintf(stderr, "FAIL: %d instances outlived their references\n", Counted::alive);
            std::_Exit(EXIT_FAILURE);
        }
        std::puts("every instance went with its reference");
    }
} checkedAtExit;

forms::Reference<Counted> first;
forms::Reference<Counted> second;
forms::Reference<Counted> third;

} // namespace

int main() {
    // Filled out of their order of definition, so that their destruction unlinks each from the
    // middle and both ends of the list of references that hold an instance.
    forms::createInstance(second);
    forms::createInstance(third);
    forms::createInstance(first);
    {
        forms::Reference<Counted> local;
        forms::createInstance(local);
    }
    if (Counted::alive != 3 || !first || !second || !third) {
        std::fprintf(stderr, "FAIL: %d instances alive, 3 expected\n", Counted::alive);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS; // the run is not ended: the references go with the static objects
}
