// The program as ui/main.cpp starts it, watched by the probe.
#include "probe.h"

#include "defaultfont.h"
#include "form1.h"
#include "outputbox.h"
#include "windowsystem.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

// Takes the real Form1 through the same start-up marks as the bare window and lets a Probe drive
// it. The Probe's callbacks find the controls by object name when called, so renaming a control in
// the form breaks the matching run here.
int main(int argc, char **argv)
{
    bench::Mark("main");
    const bench::Request request = bench::ParseRequest(argc, argv);

    QApplication app(argc, argv);
    QApplication::setFont(DefaultFont());
    QGuiApplication::setDesktopFileName(u"talquin"_qs);
    bench::Mark("app");

    QtWindowSystem windowSystem;
    // Declared after windowSystem, which it is given, and so destroyed before it.
    Form1 form1(windowSystem);
    bench::Mark("built");

    bench::Window window;
    window.window = &form1;
    window.cells = [&form1] {
        std::array<QWidget *, 2> cells{};
        // Looks up Command1_27 and Command1_36; a name not found gives null, which RunClicks
        // reports before clicking.
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i] = form1.findChild<QWidget *>(u"Command1_%1"_qs.arg(bench::ClickedCells[i]));
        return cells;
    };
    window.state = [&form1] {
        QString s;
        for (int i = 0; i < 17; ++i)
            if (const auto *box = form1.findChild<QLineEdit *>(u"Text1_%1"_qs.arg(i)))
                s += box->text() + u'|';
        return s;
    };
    window.fillCodeBox = [&form1](const QString &text) {
        form1.findChild<QLineEdit *>(u"Text1_3"_qs)->setText(text);
    };
    window.generateButton = [&form1] { return form1.findChild<QPushButton *>(u"Command4"_qs); };
    // The viewport is what receives the paint events, so the Probe's filter must sit there.
    window.outputPainter = [&form1] { return form1.findChild<OutputBox *>(u"Text2"_qs)->viewport(); };
    // Compared with 153 + N: a run with 10000 characters must give 10153.
    window.outputLength = [&form1] { return form1.findChild<OutputBox *>(u"Text2"_qs)->text().size(); };
    window.codeBox = [&form1] { return form1.findChild<QWidget *>(u"Text1_3"_qs); };
    bench::Probe probe(std::move(window), request);

    form1.show();
    bench::Mark("shown");
    return app.exec();
}
