#pragma once
// Shared bits of the widget tests. Their QApplication is made by main().

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QWidget>

namespace umnikon::testing {

inline QApplication& App() {
    return *qApp;
}

// The child widget of that object name; a test failure when there is none.
template <typename T>
T* Find(QWidget& parent, const QString& name) {
    T* widget = parent.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

}  // namespace umnikon::testing
