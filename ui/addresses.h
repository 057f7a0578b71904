#pragma once

#include <QString>
#include <QUrl>

// The program's title and the maker's two addresses, built in.
inline const QString ProgramTitle = u"OstrivoTalquin工具"_qs;
inline const QString WebAddress = u"www.ostrivo.example"_qs;           // a bare host name
inline const QString ShopAddress = u"https://ostrivo.shop.example/"_qs;
inline const QString ShopHost = QUrl(ShopAddress).host();
