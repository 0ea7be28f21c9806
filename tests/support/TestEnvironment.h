#pragma once

#include <QString>

// Points the program's files (settings, history) and the home folder its start-up looks in at a
// private folder of this test program and empties the settings store, so no test ever reads or
// writes the user's own files.
namespace TestEnvironment {
void isolate();
void clearSettings();
// A folder under the build's artefacts where tests save screenshots for a person to look at.
QString artifactsDir();
} // namespace TestEnvironment
