#pragma once

#include <QString>

// The current user's real home folder from the user database (not $HOME, which a sandbox or
// a test may point elsewhere); the Qt home path when the database has no entry.
// A test session names the home of its own in $LUMIVANE_HOME (an absolute path): the program
// then never looks at the real home of whoever runs the tests.
QString userHomeDirectory();
