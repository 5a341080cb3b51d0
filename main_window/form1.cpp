#include "form1.h"

#include "controls.h"
#include "events.h"
#include "form_application_examples.h"
#include "runtime.h"
#include "tolerance_query.h"
#include "ui_form1.h"

namespace {

// The program's one instance of the examples window, made on the first click of Command应用举例
// and kept for the rest of the run, also while its window is unloaded.
forms::Reference<Form应用举例> applicationExamples;

} // namespace

void Form1::load(QWidget& window) {
    Ui::Form1 description;
    description.setupUi(&window);
    forms::onClick(*description.Command应用举例, [this] { ShowExamples(); });
    forms::onClick(*description.Command退出, [this] { EndProgram(); });
    forms::onClick(*description.Command查询, [this] { LookUpTolerance(); });
}

void Form1::ShowExamples() {
    if (!applicationExamples)
        forms::createInstance(applicationExamples);
    // Modeless: both windows take the user's input from here on. Showing the window while it is
    // shown brings it to the front.
    forms::show(*applicationExamples);
}

void Form1::EndProgram() {
    forms::end();
}

void Form1::LookUpTolerance() {
    const auto readMainParameterText = [this] {
        return forms::readText(forms::controlByName(*this, QStringLiteral("TD")));
    };
    const auto readGradeText = [this] {
        return forms::readText(forms::controlByName(*this, QStringLiteral("Cdj")));
    };
    const tolerance::Outcome outcome =
        tolerance::lookUpFromTexts(readMainParameterText, readGradeText);

    // No band and no grade both leave the box empty: an earlier answer must not stand beside
    // inputs that it doesn't answer.
    forms::writeText(forms::controlByName(*this, QStringLiteral("Tgcz")),
                     QString::fromLatin1(outcome.text.data(), qsizetype(outcome.text.size())));
}
