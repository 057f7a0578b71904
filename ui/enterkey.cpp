/*
 * Swallows Return and keypad Enter and sends the watched object a Space event of the same type
 * instead; other events pass on.
 */
#include "enterkey.h"

#include <QCoreApplication>
#include <QKeyEvent>

bool EnterKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers() & ~Qt::KeypadModifier,
                    u" "_qs, key->isAutoRepeat(), ushort(key->count()));
    // This event meets the filter again, but being Space it goes through.
    QCoreApplication::sendEvent(watched, &space);
    return true;
}
