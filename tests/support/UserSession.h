#pragma once

#include "history/HistoryItem.h"

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class LoopbackHttpServer;
class QLabel;

// The folders of one user's desktop session as a launched copy of the program finds them:
// settings, data and the runtime folder that holds the running copy's lock and socket.
struct UserSession
{
    QTemporaryDir home;

    UserSession();
    QString runtime() const;
    QString historyPath() const;
    void writeSettings(const QJsonObject &settings) const;
    // Starts a copy of the program in this session.
    void start(QProcess &program) const;
    // Starts a copy and returns its first line.
    QString launch(QProcess &program) const;
    std::optional<HistoryItems> history() const;
    // Settings that send every capture, double-clicked only, to the service: an
    // OpenAI-compatible one that answers each request with "translation N", counting from 1.
    void translateWith(LoopbackHttpServer &service) const;
    // Clears the service's key that launched copies moved into the session's keyring.
    static void forgetServiceKey();
};

// Ends a copy as the desktop does at logout, and kills it when it does not end.
void stopProgram(QProcess &program);
// Whether the X window (an xdotool id) is mapped and viewable.
bool isViewable(const QString &windowId);
// The viewable windows of a copy, as xdotool ids; waits up to ten seconds for at least count.
QStringList viewableWindowsOf(const QProcess &program, int count = 1);
// A page of black text on white beneath the panel, which a copy places at the middle of the
// screen; shown and mapped, or null when the window manager never mapped it.
std::unique_ptr<QLabel> pageBeneathThePanel(const QString &text);
// Double-clicks the glass of the panel in the middle of the screen, as a user does.
void doubleClickThePanel();
