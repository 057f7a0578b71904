#include "windowsystem.h"

#include "addresses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

void QtWindowSystem::MsgBox(QWidget *owner, const QString &text)
{
    QMessageBox box(owner);
    box.setWindowTitle(ProgramTitle);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

namespace {

// The desktop's open operation takes only addresses with a scheme.
QString UrlFor(const QString &address)
{
    return address.contains(u"://") ? address : u"http://"_qs + address;
}

} // namespace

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
