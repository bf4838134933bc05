/*
 * Turns the process arguments into UTF-8 texts, going through UTF-16 because the length limit
 * counts UTF-16 units.
 */
#include "host_arguments.h"

#include <QString>
#include <QStringDecoder>

QByteArray entryArgument(const char* argument)
{
    if (!argument)
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(argument));
    if (decoder.hasError())
        return {};
    if (text.size() > kMaxArgumentLength) {
        text.truncate(kMaxArgumentLength);
        // A high surrogate at the end means the cut separated it from its other half.
        if (text.back().isHighSurrogate())
            return {};
    }
    return text.toUtf8();
}

QList<QByteArray> entryArguments(int argc, const char* const* argv)
{
    QList<QByteArray> arguments;
    // Index 0 is skipped, being the program's name.
    for (int i = 1; i < argc; ++i)
        arguments.append(entryArgument(argv[i]));
    return arguments;
}
