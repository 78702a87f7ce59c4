#pragma once

// Finds a named child control of a window or dialog under test; a missing one
// ends the test run, since every later step would use it.

#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename Control>
Control* childControl(const QObject& parent, const QString& name) {
    auto* found = parent.findChild<Control*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}
