#pragma once

#include <QString>

// The program's version: what the running program reports, else the version it was built as.
QString appVersion();
