#pragma once

#include <string>
#include <vector>

// The longest argument converted, in wide characters; longer ones are cut there.
inline constexpr int kMaxArgumentLength = 32767;

// One argument as UTF-8: null gives the empty text; at most kMaxArgumentLength wide
// characters are converted; text with an unpaired surrogate gives the empty text.
std::string Utf8FromUtf16(const wchar_t* argument);

// The arguments of a command line after the program's name, as UTF-8 texts, in order; an
// empty list when the line cannot be split.
std::vector<std::string> GetCommandLineArguments(const wchar_t* commandLine);
