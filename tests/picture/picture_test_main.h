#pragma once
// The main() of a picture test. Fonts load through Qt's platform layer, so there is a
// QGuiApplication, always on the offscreen platform whatever the caller's environment says; the
// tests open no window and so can never wait on a dialog.

#include <QGuiApplication>
#include <QTest>

#define PICTURE_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QGuiApplication application(argc, argv);                                                   \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
