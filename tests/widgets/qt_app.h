#pragma once
// The widget tests' QApplication is made by their main().

#include <QApplication>

namespace umnikon::testing {

inline QApplication& App() {
    return *qApp;
}

}  // namespace umnikon::testing
