#pragma once

#include "form.h"
#include "instance.h"

namespace forms {

// The runtime's global object: what a procedure calls to unload a window.
class Global : public Instance {
public:
    static QString className() { return QStringLiteral("Global"); }

    // Closes and unloads form's window; the instance lives on, and its next show loads the
    // window again from its description. Unloading a window that isn't loaded does nothing.
    void unload(Form& form);
};

} // namespace forms
