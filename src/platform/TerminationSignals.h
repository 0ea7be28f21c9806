#pragma once

// The desktop asks a program to quit with SIGTERM (at logout, or when its session stops), a
// terminal with SIGINT or SIGHUP. Each becomes an ordinary quit of the event loop, so the
// program's own steps at quit (pending history writes, the settings file) still run.
namespace TerminationSignals {
// Call once, after the application object exists.
void quitApplicationOnTermination();
} // namespace TerminationSignals
