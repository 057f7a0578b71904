#pragma once

#include <QString>

class QWidget;

// What the program asks of the desktop: modal messages, the shell's open
// operation and the end of the program. The windows reach the desktop only
// through this, so tests can watch or replace it.
class WindowSystem {
public:
    static constexpr int SW_SHOW = 5; // activate and show at present size and place

    virtual ~WindowSystem() = default;

    // Shows text with an OK button under the program's title; returns once
    // the user has closed it.
    virtual void MsgBox(QWidget *owner, const QString &text) = 0;

    // Hands an address to the desktop's open operation. parameters and
    // directory may be null. The result tells whether it was handed on.
    virtual bool ShellExecute(QWidget *parent, const QString &verb, const QString &address,
                              const QString &parameters, const QString &directory,
                              int showCommand) = 0;

    // Ends the program at once, with every window.
    virtual void End() = 0;
};

class QtWindowSystem : public WindowSystem {
public:
    void MsgBox(QWidget *owner, const QString &text) override;
    bool ShellExecute(QWidget *parent, const QString &verb, const QString &address,
                      const QString &parameters, const QString &directory,
                      int showCommand) override;
    void End() override;
};
