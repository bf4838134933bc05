#pragma once

#include <QFuture>
#include <QString>

// The program's version and build number as the platform reports them. Read once per run;
// every later request gets the same answer.
struct PackageInfo {
    QString version;
    QString buildNumber;

    static QFuture<PackageInfo> read();
    // The read's answer once it is there (after the first read finished), else none.
    static const PackageInfo* known();
};

// "1.2.3+45" gives the version "1.2.3" and the build "45"; without a "+", the build
// number is the configured one.
PackageInfo splitVersionText(const QString& text, const QString& defaultBuild);
