/*
 * Picks the home folder from the environment override, then the user database, then Qt.
 */
#include "platform/UserHome.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>

#include <vector>

QString userHomeDirectory()
{
    const QString given = qEnvironmentVariable("LUMIVANE_HOME");
    if (!given.isEmpty() && QDir::isAbsolutePath(given))
        return given;
    // sysconf() gives -1 when the system names no limit, hence the fallback size.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry {};
    passwd *result = nullptr;
    // pw_dir points into buffer, so it is copied into a QString before returning.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result
        && result->pw_dir && *result->pw_dir)
        return QString::fromLocal8Bit(result->pw_dir);
    return QDir::homePath();
}
