// Makes the program's icons from the application icon: one PNG per size for the Linux
// desktop, and one Windows icon file holding every size (PNG-compressed entries).
//   make_icons <source.png> <output folder>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

namespace {

// The order matters: the icon file's entry i takes its dimensions from kSizes[i] and its data from
// pngs[i].
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Converts to 32-bit colour with alpha before scaling, so smooth scaling works on full colours and
// keeps transparency.
QImage square(const QImage& source, int size)
{
    return source.convertToFormat(QImage::Format_ARGB32)
        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Icon files are little-endian, so the value is put in that byte order whatever the machine uses.
void put16(QByteArray& out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Wrong usage gives 2; a failure to read, encode or write gives 1.
    if (argc != 3) {
        std::fputs("usage: make_icons <source.png> <output folder>\n", stderr);
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "make_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());

    QList<QByteArray> pngs;
    for (const int size : kSizes) {
        QByteArray png;
        // The buffer writes straight into `png`, so the encoded bytes can serve both the single
        // file and the icon file.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!square(source, size).save(&buffer, "PNG"))
            return 1;
        pngs.append(png);
        QFile file(out.filePath(QStringLiteral("kestova-%1.png").arg(size)));
        // A short write counts as a failure too, not just a file that cannot be opened.
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
            return 1;
    }

    // ICONDIR, then one ICONDIRENTRY per image, then the images.
    QByteArray ico;
    // The 6-byte header: a reserved 0, type 1 for icons, and the number of images.
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, quint16(pngs.size()));
    // The first image follows the header and all 16-byte entries: with seven sizes at 6 + 16 * 7 =
    // 118.
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        const int size = kSizes[i];
        // Width and height have one byte each, so 256 does not fit and is written as 0, which the
        // format reads as 256.
        ico.append(char(size >= 256 ? 0 : size));
        ico.append(char(size >= 256 ? 0 : size));
        ico.append(char(0));
        ico.append(char(0));
        // One colour plane and 32 bits per pixel.
        put16(ico, 1);
        put16(ico, 32);
        put32(ico, quint32(pngs[i].size()));
        put32(ico, offset);
        // The next image starts where this one ends, which holds because the images are appended
        // below in entry order without gaps.
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        ico.append(png);
    QFile file(out.filePath(QStringLiteral("kestova.ico")));
    if (!file.open(QIODevice::WriteOnly) || file.write(ico) != ico.size())
        return 1;
    return 0;
}
