/*
 * Builds the examples window from its generated description and ties a double-click on the picture
 * to unloading it, through a Global created on first use.
 */
#include "form_application_examples.h"

#include "events.h"
#include "global.h"
#include "ui_form_application_examples.h"

namespace {

forms::Reference<forms::Global> runtimeGlobal;

} // namespace

void Form应用举例::load(QWidget& window) {
    Ui::Form应用举例 description;
    description.setupUi(&window);
    forms::onDoubleClick(*description.Picture应用举例, [this] { CloseExamples(); });
}

void Form应用举例::CloseExamples() {
    if (!runtimeGlobal)
        forms::createInstance(runtimeGlobal);
    runtimeGlobal->unload(*this);
}
