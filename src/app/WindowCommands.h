#pragma once

class QWidget;

// The window commands of the main menu, on the program's own windows.
namespace WindowCommands {
// Hides every window of the program; the tray's toggle or a hot key brings the panel back.
void hideApplication();
void miniaturizeActiveWindow();
// Closes the active window as its close button would (the panel only hides).
void closeActiveWindow();
// The standard About box: the program's name, version and build, opened clear of the panel.
void orderFrontAboutPanel(const QWidget *panel);
} // namespace WindowCommands
