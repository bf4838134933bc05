/*
 * Holds the fixed list of shipped libraries and fonts and reads their licence texts from Qt
 * resources. The list carries only paths; a text is loaded when licenceText() is called on an
 * entry, and it is read afresh on each call.
 */
#include "presentation/settings/parts/shipped_software.h"

#include <QFile>

const QList<ShippedSoftware>& shippedSoftware()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. A path must match a resource name exactly, since licenceText() passes over a
    // file it cannot open.
    static const QList<ShippedSoftware> list{
        {u"Qt"_qs, u"LGPL-3.0"_qs,
         {u":/licenses/qt6-base.copyright"_qs, u":/licenses/qt6-svg.copyright"_qs, u":/licenses/qt6-pdf.copyright"_qs,
          u":/licenses/LGPL-3.txt"_qs, u":/licenses/GPL-3.txt"_qs}},
        {u"SQLite"_qs, u"Public Domain"_qs, {u":/licenses/sqlite3.copyright"_qs}},
        {u"ICU"_qs, u"Unicode (MIT)"_qs, {u":/licenses/icu.copyright"_qs}},
        {u"nlohmann-json"_qs, u"MIT"_qs, {u":/licenses/nlohmann-json.copyright"_qs}},
        {u"libharu"_qs, u"zlib/libpng"_qs, {u":/licenses/libharu.copyright"_qs}},
        {u"zlib"_qs, u"zlib"_qs, {u":/licenses/zlib.copyright"_qs}},
        {u"Fontconfig"_qs, u"MIT"_qs, {u":/licenses/fontconfig.copyright"_qs}},
        {u"libxcb"_qs, u"MIT"_qs, {u":/licenses/libxcb.copyright"_qs}},
        {u"GCC runtime (libstdc++, libgcc)"_qs, u"GPL-3.0 with the GCC Runtime Library Exception"_qs,
         {u":/licenses/gcc-runtime.copyright"_qs}},
        {u"GNU C Library"_qs, u"LGPL-2.1"_qs, {u":/licenses/glibc.copyright"_qs, u":/licenses/LGPL-2.1.txt"_qs}},
        {u"Fraunces"_qs, u"SIL OFL 1.1"_qs, {u":/fonts/OFL-Fraunces.txt"_qs}},
        {u"Public Sans"_qs, u"SIL OFL 1.1"_qs, {u":/fonts/OFL-PublicSans.txt"_qs}},
        {u"Material Icons"_qs, u"Apache-2.0"_qs, {u":/fonts/LICENSE-MaterialIcons.txt"_qs}},
        {u"Liberation Sans"_qs, u"SIL OFL 1.1"_qs, {u":/pdf/LiberationSans.copyright"_qs}},
    };
    return list;
}

QString ShippedSoftware::licenceText() const
{
    QStringList parts;
    for (const QString& path : licenceFiles) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            parts.append(QString::fromUtf8(file.readAll()).trimmed());
    }
    // The separator goes only between texts that were read, so a skipped file leaves no gap.
    return parts.join(u"\n\n\n"_qs);
}
