#pragma once

#include "core/platform/package_info_service.h"

// The package information of this build, read once from the version the build set.
class BuildPackageInfoService : public PackageInfoService {
public:
    explicit BuildPackageInfoService(QString productVersion = defaultProductVersion());
    QFuture<PackageInfo> packageInfo() override;

    static QString defaultProductVersion();
    static PackageInfo split(const QString& productVersion);

private:
    PackageInfo _info;
};
