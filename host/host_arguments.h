#pragma once

#include <QByteArray>
#include <QList>

// The longest argument handed on, in UTF-16 code units; longer ones are cut there.
inline constexpr qsizetype kMaxArgumentLength = 32767;

// The entry-point arguments: every argument after the program's name, in order, as UTF-8
// text. An argument that is not valid UTF-8 becomes the empty text; one longer than
// kMaxArgumentLength is cut there, and a cut that splits a surrogate pair leaves the
// empty text, as on Windows.
QList<QByteArray> entryArguments(int argc, const char* const* argv);

// One argument by the same rule.
QByteArray entryArgument(const char* argument);
