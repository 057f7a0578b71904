/*
 * Lets tests drive windows without a desktop: each call is stored or counted in public members, to
 * be compared afterwards.
 */
#pragma once

#include "windowsystem.h"

#include <QStringList>

// Records what the windows ask of the desktop, and shows nothing.
class FakeWindowSystem : public WindowSystem {
public:
    struct ShellCall {
        QWidget *parent;
        QString verb, address, parameters, directory;
        int showCommand;
    };

    void MsgBox(QWidget *owner, const QString &text) override
    {
        owners << owner;
        messages << text;
    }
    bool ShellExecute(QWidget *parent, const QString &verb, const QString &address,
                      const QString &parameters, const QString &directory, int showCommand) override
    {
        shellCalls.push_back({parent, verb, address, parameters, directory, showCommand});
        // The answer is false whatever was asked for, after the call has been recorded.
        return false;
    }
    void End() override { ++ends; }

    // Entry n here is the owner of messages entry n, since MsgBox appends to both.
    QList<QWidget *> owners;
    QStringList messages;
    QList<ShellCall> shellCalls;
    int ends = 0;
};
