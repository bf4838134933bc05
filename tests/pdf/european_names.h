#pragma once

#include <QList>
#include <QString>

// Names written in the Latin alphabets of Europe, each with the letters its language
// has beyond Western European text.
struct EuropeanName {
    const char* language;
    QString name;
};

inline const QList<EuropeanName>& europeanNames()
{
    static const QList<EuropeanName> names = {
        {"Czech", QStringLiteral("Jiří Dvořák z Kočičího Dvora, Ťapka Ďábelská, Ěva Ůžasná")},
        {"Slovak", QStringLiteral("Ľubica Ĺavičková, Ŕaňa Ďurčová, mačka Ťuťko")},
        {"Polish", QStringLiteral("Łucja Źdźbło z Łodzi, Ąnia Śnieżka, Ćma Ńa Ęl")},
        {"Hungarian", QStringLiteral("Őszi Dáma, Űrhajós Győző, Ödön Kőrösi")},
        {"Croatian", QStringLiteral("Đurđa Čačić, Šime Žužić, Ćiro Đaković")},
        {"Slovene", QStringLiteral("Čuček Šempeter, Žiga Mačkovec")},
        {"Romanian", QStringLiteral("Ştefan Răzvan Ţăranu, Îngeraşul Ăâî, Pisica Ș ș")},
        {"Turkish", QStringLiteral("Ğüzel İpek Işıl, Şirin Çağla Kılıç")},
        {"Lithuanian", QStringLiteral("Ėglė Įžymioji Ūla Vaišvilų, Ąžuolas Čiūrlionis")},
        {"Latvian", QStringLiteral("Āris Ģederts Ķēniņš, Ļauna Ņurka Ēvele Īsā Ūdre")},
        {"Western", QStringLiteral("Œuvre Ÿvette, Ñandú Peña, Ærø Åse Ðóþ Strauß")},
    };
    return names;
}

// Short words holding the letters of those alphabets, WinAnsi's own among them, in one line.
inline QString allEuropeanLetters()
{
    return QStringLiteral("Kočičí Dvůr Ďábel Ěřeň Ťuk Ľubica Ĺŕ Łódź Ąę Ćń Śźż Őrség Űő Đurđa Ğİış Şţ Ăâî Ėįų Ūēī "
                          "Āģķ Ļņ Œuvre Ÿ Ñandú Ærø Åse Ðóþ ß");
}
