/*
 * Splits the version string once, at construction, and answers each request from the stored
 * result.
 */
#include "core/platform/build_package_info_service.h"

#include "services/platform/app_identity.h"

#include <QPromise>

BuildPackageInfoService::BuildPackageInfoService(QString productVersion) : _info(split(productVersion)) {}

QFuture<PackageInfo> BuildPackageInfoService::packageInfo()
{
    // The result is added before the future is handed out, so callers receive one that has already
    // finished.
    QPromise<PackageInfo> promise;
    promise.start();
    promise.addResult(_info);
    promise.finish();
    return promise.future();
}

QString BuildPackageInfoService::defaultProductVersion()
{
    return appProductVersion();
}

PackageInfo BuildPackageInfoService::split(const QString& productVersion)
{
    return {productVersion, versionWithoutBuild(productVersion), buildNumberOf(productVersion)};
}
