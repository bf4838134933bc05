/*
 * Puts a message handler in front of Qt's during the start. While `watching` is set, a fatal
 * message ends the process and other messages are queued; windowOpened() clears the flag and
 * replays the queue in order. The handler stays installed afterwards and just forwards, so
 * install() has to come before windowOpened().
 */
#include "startup_guard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previous = nullptr;
bool watching = false;
QList<QString>* held = nullptr;
// Runs parallel to `held`: entry i is the type of message i, so both lists must grow and be
// cleared together.
QList<QtMsgType>* heldTypes = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!watching) {
        if (previous)
            previous(type, context, message);
        return;
    }
    if (type == QtFatalMsg) {
        std::fputs("Kestova cannot open its window: no display could be reached.\n", stderr);
        std::fflush(stderr);
        // Ends without destructors or exit handlers, and before Qt can abort after the fatal
        // message.
        std::_Exit(1);
    }
    held->append(message);
    heldTypes->append(type);
}

}  // namespace

namespace startup_guard {

void install()
{
    // The lists must exist before the handler is installed, since it appends to them without a
    // null check.
    held = new QList<QString>;
    heldTypes = new QList<QtMsgType>;
    watching = true;
    previous = qInstallMessageHandler(handler);
}

void windowOpened()
{
    if (!watching)
        return;
    // Cleared before the replay, so a message raised meanwhile is forwarded and does not grow the
    // list being walked.
    watching = false;
    // Only text and type were kept, so replayed messages carry an empty context without file or
    // line.
    const QMessageLogContext context;
    for (qsizetype i = 0; i < held->size(); ++i) {
        if (previous)
            previous(heldTypes->at(i), context, held->at(i));
        else
            std::fprintf(stderr, "%s\n", held->at(i).toLocal8Bit().constData());
    }
    held->clear();
    heldTypes->clear();
}

}  // namespace startup_guard
