#pragma once

#include <QFuture>
#include <QString>

// What the program knows of itself: the product version "1.0.0+1" and its two parts.
struct PackageInfo {
    QString productVersion;
    // The part before the first "+" ("1.0.0"): what backups record.
    QString version;
    // The part after it ("1"), empty when there is none.
    QString buildNumber;
};

// Reads the package information; every call gives the same answer.
class PackageInfoService {
public:
    virtual ~PackageInfoService() = default;
    virtual QFuture<PackageInfo> packageInfo() = 0;
};
