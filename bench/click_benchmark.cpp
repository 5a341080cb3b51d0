// The cost of a click of Command查询 on the real main window, opened as the program opens it on
// the offscreen platform, against its floors: the bare table lookup, and one read of a text box.
//
// Beside them, the parts a click is made of, to tell whose cost it is: the same click on a bare
// Qt window with the same controls at the same places, bound to nothing (Qt's event delivery and
// the button's repaints), the procedure called directly (no event), and the Qt text work that the
// procedure can't do without (one read of TD, the seven reads of Cdj that grade 7 takes, one
// write of Tgcz).
//
// A mouse click includes the repaints of the button that Qt makes at once, in the press and in the
// release; the repaints that a click only asks for are delivered between timed stretches.

#include "bare_main_window.h"
#include "failure.h"
#include "form1.h"
#include "ratio_reporter.h"
#include "runtime.h"
#include "seam.h"
#include "tolerance_table.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The inputs as the main window starts with them: 50 mm is band 5, and grade 7 is the seventh
// grade tested.
const QString expectedResult = QStringLiteral("0.03");
constexpr float startMainParameter = 50;
constexpr double startGrade = 7;
constexpr int gradeReadsOfOneClick = 7;
constexpr benchmark::IterationCount iterationsBetweenRepaints = 1024;

// A failure would open a message box, which nobody would close.
class FailureCountingSeam : public forms::Seam {
public:
    void reportUnhandled(const forms::Failure& failure) override {
        ++failures;
        std::fprintf(stderr, "click failed: %s\n", failure.what());
    }
    int failures = 0;
};

struct Windows {
    forms::Reference<Form1> main;
    QLineEdit* td = nullptr;
    QComboBox* cdj = nullptr;
    QLineEdit* tgcz = nullptr;
    QPushButton* lookUp = nullptr;

    std::unique_ptr<bench::BareMainWindow> bare;
};

Windows* windows = nullptr;
FailureCountingSeam* seam = nullptr;

template <class T> T* control(const char* name) {
    T* const found = windows->main->window()->findChild<T*>(QString::fromUtf8(name));
    if (!found)
        qFatal("the main window has no control %s", name);
    return found;
}

bool openWindows(Windows& opened) {
    forms::openStartUpWindow(opened.main);
    if (!opened.main->window() || !QTest::qWaitForWindowExposed(opened.main->window()))
        return false;
    windows = &opened;
    opened.td = control<QLineEdit>("TD");
    opened.cdj = control<QComboBox>("Cdj");
    opened.tgcz = control<QLineEdit>("Tgcz");
    opened.lookUp = control<QPushButton>("Command查询");

    opened.bare = std::make_unique<bench::BareMainWindow>();
    QObject::connect(&opened.bare->lookUpButton(), &QAbstractButton::clicked, [] {});
    opened.bare->show();
    return QTest::qWaitForWindowExposed(opened.bare.get());
}

// Each click is timed on an active window, as the user's is.
void activate(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
}

// Times work, delivering the posted events it leaves (repaints) outside the timing now and then.
template <class Work> void timeWithRepaintsAside(benchmark::State& state, Work work) {
    benchmark::IterationCount sinceRepaint = 0;
    for (auto _ : state) {
        work();
        if (++sinceRepaint == iterationsBetweenRepaints) {
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
            sinceRepaint = 0;
        }
    }
    QCoreApplication::processEvents();
}

// Times clicks of Command查询 and checks that they did look the tolerance up.
template <class Click> void timeLookUps(benchmark::State& state, Click click) {
    activate(*windows->main->window());
    windows->tgcz->clear();
    const int failuresBefore = seam->failures;
    timeWithRepaintsAside(state, click);
    if (seam->failures != failuresBefore)
        state.SkipWithError("the click failed");
    else if (windows->tgcz->text() != expectedResult)
        state.SkipWithError("the click did not write 0.03 into Tgcz");
}

void clickByMouse(benchmark::State& state) {
    timeLookUps(state, [] { QTest::mouseClick(windows->lookUp, Qt::LeftButton); });
}

void clickBySignal(benchmark::State& state) {
    timeLookUps(state, [] { windows->lookUp->click(); });
}

void procedureCalledDirectly(benchmark::State& state) {
    timeLookUps(state, [] { windows->main->LookUpTolerance(); });
}

void bareClickByMouse(benchmark::State& state) {
    activate(*windows->bare);
    timeWithRepaintsAside(
        state, [] { QTest::mouseClick(&windows->bare->lookUpButton(), Qt::LeftButton); });
}

void bareClickBySignal(benchmark::State& state) {
    activate(*windows->bare);
    timeWithRepaintsAside(state, [] { windows->bare->lookUpButton().click(); });
}

void qtTextWorkOfOneClick(benchmark::State& state) {
    timeWithRepaintsAside(state, [] {
        QString mainParameter = windows->td->text();
        benchmark::DoNotOptimize(mainParameter);
        for (int read = 0; read < gradeReadsOfOneClick; ++read) {
            QString grade = windows->cdj->currentText();
            benchmark::DoNotOptimize(grade);
        }
        windows->tgcz->setText(expectedResult);
    });
}

void floorTableLookUp(benchmark::State& state) {
    for (auto _ : state) {
        float mainParameter = startMainParameter;
        benchmark::DoNotOptimize(mainParameter);
        const tolerance::Outcome outcome =
            tolerance::lookUp(mainParameter, [] { return startGrade; });
        benchmark::DoNotOptimize(outcome);
    }
}

void floorLineEditText(benchmark::State& state) {
    for (auto _ : state) {
        QString text = windows->td->text();
        benchmark::DoNotOptimize(text);
    }
}

// A click split into Qt's part and ours, from the same run: the same click on the bare window is
// Qt's event handling, and the text work is Qt's; what is left is the forms runtime and Form1.
void printShares(const bench::RatioReporter& reporter, const char* what, const char* click,
                 const char* bareClick) {
    const auto total = reporter.nanoseconds(click);
    const auto qtEvents = reporter.nanoseconds(bareClick);
    const auto qtText = reporter.nanoseconds("qtTextWorkOfOneClick");
    if (!total || !qtEvents || !qtText)
        return;
    const double ours = *total - *qtEvents - *qtText;
    std::printf("%s of Command查询, %.0f ns: Qt's event handling %.0f%%, Qt's text reads and "
                "write %.0f%%, ",
                what, *total, 100 * *qtEvents / *total, 100 * *qtText / *total);
    // The parts are measured apart, each with its own noise of a few per cent.
    if (ours < 0.05 * *total)
        std::printf("the rest (our code) within the noise, under 5%%\n");
    else
        std::printf("the rest (our code) %.0f%%\n", 100 * ours / *total);
}

} // namespace

BENCHMARK(clickByMouse);
BENCHMARK(clickBySignal);
BENCHMARK(procedureCalledDirectly);
BENCHMARK(bareClickByMouse);
BENCHMARK(bareClickBySignal);
BENCHMARK(qtTextWorkOfOneClick);
BENCHMARK(floorTableLookUp);
BENCHMARK(floorLineEditText);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    if (!forms::installUserInterfaceDefaults())
        return EXIT_FAILURE;
    FailureCountingSeam failureCounting;
    seam = &failureCounting;
    forms::installSeam(&failureCounting);
    Windows opened;
    if (!openWindows(opened)) {
        std::fprintf(stderr, "the windows did not open\n");
        return EXIT_FAILURE;
    }

    bench::RatioReporter reporter({
        {"clickByMouse", "floorTableLookUp"},
        {"clickByMouse", "floorLineEditText"},
        {"clickBySignal", "floorTableLookUp"},
        {"clickBySignal", "floorLineEditText"},
        {"clickByMouse", "bareClickByMouse"},
        {"clickBySignal", "bareClickBySignal"},
        {"procedureCalledDirectly", "qtTextWorkOfOneClick"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    printShares(reporter, "A mouse click (QTest::mouseClick)", "clickByMouse", "bareClickByMouse");
    printShares(reporter, "A click by QAbstractButton::click()", "clickBySignal",
                "bareClickBySignal");
    std::fflush(stdout);

    benchmark::Shutdown();
    forms::installSeam(nullptr);
    opened.bare.reset();
    forms::finishRun();
    return reporter.anyFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
