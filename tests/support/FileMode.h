#pragma once

#include <QString>

// The permission bits of a file or folder as the system holds them (0600, 0755, ...); -1 when
// it is missing.
int fileMode(const QString &path);
