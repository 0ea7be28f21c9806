#include "support/StdoutCapture.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib> // mkstemp
#include <unistd.h>

QStringList capturedStdout(const std::function<void()> &action)
{
    std::fflush(stdout);
    char path[] = "/tmp/lumivane-stdout.XXXXXX";
    const int fileFd = mkstemp(path);
    unlink(path);
    const int savedFd = dup(STDOUT_FILENO);
    dup2(fileFd, STDOUT_FILENO);

    action();

    std::fflush(stdout);
    dup2(savedFd, STDOUT_FILENO);
    close(savedFd);
    QByteArray text(lseek(fileFd, 0, SEEK_END), '\0');
    const ssize_t read = text.isEmpty() ? 0 : pread(fileFd, text.data(), text.size(), 0);
    close(fileFd);
    text.truncate(read < 0 ? 0 : read);
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
