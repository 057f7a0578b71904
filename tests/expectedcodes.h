#pragma once

#include <QStringList>

// The 16 code boxes of an empty grid in the level mode, with the named
// boxes replaced: ExpectedCodes(1, "0=0x80,;8=0x7F,").
inline QStringList ExpectedCodes(int mode, const QString &changes = {})
{
    QStringList boxes;
    for (int i = 0; i < 16; ++i)
        boxes << ((i < 8) == (mode == 1) ? QStringLiteral("0x00,") : QStringLiteral("0xFF,"));
    for (const QString &change : changes.split(u';', Qt::SkipEmptyParts)) {
        const auto parts = change.split(u'=');
        boxes[parts[0].toInt()] = parts[1];
    }
    return boxes;
}
