#include "windowsystem.h"

#include "addresses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QUrl>

namespace {

// The width a window needs for the whole of title in its title bar: the
// caption in the desktop's title font, bold as many window managers draw
// it, beside the window icon and the close button, a square each of about
// a title bar's height.
int TitleBarWidth(const QString &title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int square = metrics.height() * 3 / 2;
    return metrics.horizontalAdvance(title) + 2 * square + metrics.height();
}

// The desktop's open operation takes only addresses with a scheme.
QString UrlFor(const QString &address)
{
    return address.contains(u"://") ? address : u"http://"_qs + address;
}

} // namespace

void QtWindowSystem::MsgBox(QWidget *owner, const QString &text)
{
    QMessageBox box(owner);
    box.setWindowTitle(ProgramTitle);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // The box fits itself to its contents when shown. Its button row spans
    // it, so a wider row makes it grow to its whole title.
    const QMargins margins = box.layout()->contentsMargins() + box.contentsMargins();
    box.findChild<QDialogButtonBox *>()->setMinimumWidth(
        TitleBarWidth(ProgramTitle) - margins.left() - margins.right());
    box.exec();
}

bool QtWindowSystem::ShellExecute(QWidget *, const QString &verb, const QString &address,
                                  const QString &, const QString &, int)
{
    if (verb != u"open")
        return false;
    const QUrl url(UrlFor(address), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void QtWindowSystem::End()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
