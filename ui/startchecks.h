#pragma once

#include <QString>

// What the program checks before and right after the desktop connection is
// made, so that a user learns why it cannot start or looks wrong.

// Empty when a display or a Qt platform is given; else the line to print.
QString NoDisplayMessage(int argc, char **argv);

// The line to print when the desktop display cannot be reached.
QString UnreachableDisplayMessage();

// Empty when the default font is installed; else the line to print.
QString MissingFontMessage();
