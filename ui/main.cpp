/*
 * Starts the program and runs it until the event loop ends. A missing display ends it with status
 * 1 before Qt is set up, while a missing font just prints a message. The default font is set
 * before the main window is made.
 */
#include "defaultfont.h"
#include "form1.h"
#include "startchecks.h"
#include "windowsystem.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

void PrintLine(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

// Qt ends the program when it cannot reach the display it was given.
QtMessageHandler qtHandler = nullptr;
void ConnectHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        PrintLine(UnreachableDisplayMessage());
        // Leaves at once; returning from a fatal message would let Qt abort the program.
        std::_Exit(1);
    }
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    if (const QString message = NoDisplayMessage(argc, argv); !message.isEmpty()) {
        PrintLine(message);
        return 1;
    }
    // Installed just while QApplication is constructed, so later fatal messages are not reported
    // as an unreachable display.
    qtHandler = qInstallMessageHandler(ConnectHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);

    if (const QString message = MissingFontMessage(); !message.isEmpty())
        PrintLine(message);
    QApplication::setFont(DefaultFont());
    QGuiApplication::setDesktopFileName(u"talquin"_qs);

    // Declared before form1, so it is destroyed after the window that refers to it.
    QtWindowSystem windowSystem;
    Form1 form1(windowSystem);
    form1.show();
    return app.exec();
}
