/*
 * Splits a command line by the Windows quoting rules and converts each argument after the first to
 * UTF-8. An argument that cannot be converted stays in the list as an empty text, so the later
 * ones keep their positions.
 */
#include "entry_arguments.h"

#include <windows.h>
#include <shellapi.h>

std::string Utf8FromUtf16(const wchar_t* argument)
{
    if (!argument)
        return {};
    const int length = int(wcsnlen(argument, kMaxArgumentLength));
    if (length == 0)
        return {};
    // The first call only measures. The explicit length keeps the terminator out of the count, and
    // WC_ERR_INVALID_CHARS makes an unpaired surrogate fail instead of being replaced.
    const int needed = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, argument, length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return {};
    std::string utf8(size_t(needed), '\0');
    const int converted =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, argument, length, utf8.data(), needed, nullptr, nullptr);
    if (converted == 0)
        return {};
    return utf8;
}

std::vector<std::string> GetCommandLineArguments(const wchar_t* commandLine)
{
    int count = 0;
    wchar_t** split = CommandLineToArgvW(commandLine, &count);
    if (!split)
        return {};
    std::vector<std::string> arguments;
    // The first element is the program.
    for (int i = 1; i < count; ++i)
        arguments.push_back(Utf8FromUtf16(split[i]));
    // The pointers and texts share one block, so a single LocalFree releases them after the
    // conversion.
    LocalFree(split);
    return arguments;
}
