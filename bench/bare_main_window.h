#pragma once
// The floor of the main window's start-up: a plain Qt window of the same size with the same
// nine controls, texts, colours and geometry, built in code, with none of the forms runtime's
// work.

#include <QPushButton>
#include <QWidget>

namespace bench {

class BareMainWindow : public QWidget {
public:
    BareMainWindow();

    // The button where Zorvane has Command查询, bound to nothing.
    QPushButton& lookUpButton() const { return *lookUp_; }

private:
    QPushButton* lookUp_ = nullptr;
};

} // namespace bench
