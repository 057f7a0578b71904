#include "defaultfont.h"
#include "form1.h"
#include "windowsystem.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(DefaultFont());
    QGuiApplication::setDesktopFileName(u"talquin"_qs);

    QtWindowSystem windowSystem;
    Form1 form1(windowSystem);
    form1.show();
    return app.exec();
}
