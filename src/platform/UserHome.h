#pragma once

#include <QString>

// The current user's real home folder from the user database (not $HOME, which a sandbox or
// a test may point elsewhere); the Qt home path when the database has no entry.
QString userHomeDirectory();
