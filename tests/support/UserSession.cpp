/*
 * Gives each test a temporary home folder and runs real copies of the program inside it, then
 * looks at them from outside through their first output line, their history file and X tools.
 * Settings go to disk before start(), which points the copy's XDG folders into that home. The
 * paths written and read here must therefore agree with the variables start() sets. The free
 * functions act on whatever copy or window is on the display and work by polling or by simulated
 * input.
 */
#include "support/UserSession.h"

#include "history/HistoryFileFormat.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProcessOutput.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTest>

UserSession::UserSession()
{
    QDir().mkpath(runtime());
    // The XDG specification wants the runtime folder open to its owner alone, mode 0700.
    QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString UserSession::runtime() const
{
    return home.filePath(QStringLiteral("runtime"));
}

QString UserSession::historyPath() const
{
    return home.filePath(QStringLiteral("data/Lumivane/history.json"));
}

// Replaces the whole file, because WriteOnly truncates it: settings from an earlier call are gone
// unless passed again. The file lies directly in home because start() makes home itself the
// configuration folder.
void UserSession::writeSettings(const QJsonObject &settings) const
{
    QFile file(home.filePath(QStringLiteral("com.qorvel.lumivane.json")));
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(settings).toJson());
}

void UserSession::start(QProcess &program) const
{
    // Starts from the test's own environment so the copy keeps the display and session bus, and
    // overrides only the folders.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LUMIVANE_BINARY), {});
}

QString UserSession::launch(QProcess &program) const
{
    start(program);
    if (!program.waitForStarted(10000))
        return {};
    // Waits up to about ten seconds (100 rounds of 100 ms) for a complete line. With none by then,
    // the result is whatever partial text has arrived, possibly empty, just as when the program
    // fails to start.
    for (int i = 0; i < 100 && !program.canReadLine(); ++i)
        program.waitForReadyRead(100);
    return QString::fromUtf8(program.readLine()).trimmed();
}

// Gives nullopt when the file cannot be opened, for example before a copy has saved any history;
// the decoder's error text is dropped.
std::optional<HistoryItems> UserSession::history() const
{
    QFile file(historyPath());
    QString error;
    return file.open(QIODevice::ReadOnly) ? HistoryFileFormat::decode(file.readAll(), &error)
                                          : std::nullopt;
}

void UserSession::translateWith(LoopbackHttpServer &service) const
{
    // The lambda is mutable so that its counter lives on between requests: the first answer is
    // "translation 1", the second "translation 2".
    service.setScript([answered = 0](const LoopbackHttpServer::Request &) mutable {
        const QString translation = QStringLiteral("translation %1").arg(++answered);
        const QJsonObject blocks {
            {"translations", QJsonArray {QJsonObject {{"id", 0}, {"text", translation}}}}};
        // The content field is a string that itself holds JSON, so the blocks are serialised once
        // here and escaped again inside the outer reply.
        const QJsonObject message {
            {"role", "assistant"},
            {"content", QString::fromUtf8(QJsonDocument(blocks).toJson(QJsonDocument::Compact))}};
        return LoopbackHttpServer::Response::json(QJsonDocument(
            QJsonObject {{"choices", QJsonArray {QJsonObject {{"message", message}}}}}));
    });
    // The 7 ending the second key matches translationEngine, so the two change together.
    writeSettings({{"translationEngine", 7},
                   {"privacy.remoteTranslation.v1.engine.7", true},
                   {"compatibleBaseURL", service.baseUrl() + "/v1"},
                   {"compatibleApiKey", "sk-loopback"},
                   {"triggerMode", 1}});
}

void stopProgram(QProcess &program)
{
    program.terminate();
    if (!program.waitForFinished(10000))
        program.kill();
}

bool isViewable(const QString &windowId)
{
    // xwininfo reports IsViewable only when the window and all its ancestors are mapped.
    return processOutput(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId})
        .contains(QLatin1String("IsViewable"));
}

QStringList viewableWindowsOf(const QProcess &program, int count)
{
    QStringList ids;
    // Returns as soon as count windows are there; after the last try it returns the shorter list,
    // so callers check its size. qWait keeps this process's own events running between tries.
    for (int i = 0; i < 100; ++i) {
        ids = processOutput(QStringLiteral("xdotool"),
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--pid"), QString::number(program.processId())})
                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (ids.size() >= count)
            break;
        QTest::qWait(100);
    }
    return ids;
}

std::unique_ptr<QLabel> pageBeneathThePanel(const QString &text)
{
    auto page = std::make_unique<QLabel>(text);
    page->setWindowFlag(Qt::FramelessWindowHint);
    page->setAlignment(Qt::AlignCenter);
    page->setStyleSheet(
        QStringLiteral("QLabel { color: black; background: white; font-size: 40px; }"));
    // Centred on a 1920 x 1080 screen: 560 + 800 / 2 = 960 and 340 + 400 / 2 = 540.
    page->setGeometry(560, 340, 800, 400);
    page->show();
    // Mapped before a copy starts, so it never takes the keyboard from the copy's panel.
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

void doubleClickThePanel()
{
    processOutput(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("900"), QStringLiteral("600"),
                   QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                   QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

// The keyring lies outside the temporary home, so deleting that folder does not remove the key.
void UserSession::forgetServiceKey()
{
    processOutput(QStringLiteral("secret-tool"),
                  {QStringLiteral("clear"), QStringLiteral("xdg:schema"),
                   QStringLiteral("com.qorvel.lumivane.apiKeys"), QStringLiteral("account"),
                   QStringLiteral("compatibleApiKey")});
}
