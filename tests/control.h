#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

// The control of that object name in a window; a test cannot go on
// without it.
template <class T = QWidget>
T *Control(const QObject *window, const QString &name)
{
    T *w = window->findChild<T *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}
