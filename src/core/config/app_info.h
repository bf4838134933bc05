#pragma once

#include <QString>

// The current year and the credit line that screens and documents show.
class AppInfo {
public:
    // The year of the local date, read at each call.
    static int currentYear();
    // "© <author> <year>" in the current catalog's words, built at each call.
    static QString copyrightLine();
    // The program's version, as the host program reports it.
    static QString version();
};
