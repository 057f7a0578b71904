/*
 * Builds startup diagnostics from environment variables, arguments and the font database, leaving
 * the printing to the caller; both display messages end in the same hint.
 */
#include "startchecks.h"

#include "defaultfont.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstring>

namespace {

// A variable set to an empty string counts as not given.
bool Given(const char *variable)
{
    return !qEnvironmentVariableIsEmpty(variable);
}

const QString HowToGiveOne =
    u"start it inside an X11 or Wayland desktop session, or set DISPLAY (for example DISPLAY=:0)"_qs;

} // namespace

QString NoDisplayMessage(int argc, char **argv)
{
    if (Given("DISPLAY") || Given("WAYLAND_DISPLAY") || Given("QT_QPA_PLATFORM"))
        return {};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return {};
    }
    return u"talquin: no desktop display found; "_qs + HowToGiveOne + u'.';
}

QString UnreachableDisplayMessage()
{
    // Wayland wins when both are set: wayland-0 and :0 give wayland-0. With neither set, the
    // quotes in the message stay empty.
    const QString display = Given("WAYLAND_DISPLAY") ? qEnvironmentVariable("WAYLAND_DISPLAY")
                                                     : qEnvironmentVariable("DISPLAY");
    return u"talquin: could not connect to the desktop display \"%1\"; "_qs.arg(display) + HowToGiveOne + u'.';
}

QString MissingFontMessage()
{
    // The font database needs a QGuiApplication, so one must exist before this call.
    if (QFontDatabase::families().contains(DefaultFontFamily))
        return {};
    return u"talquin: the font \"%1\" is not installed, so Chinese text shows as boxes; "
           "install the Debian package %2."_qs.arg(DefaultFontFamily, DefaultFontPackage);
}
