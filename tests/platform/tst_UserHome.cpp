#include "platform/UserHome.h"

#include <QDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

class TestUserHome : public QObject
{
    Q_OBJECT
private slots:
    // The real home folder comes from the user database, whatever $HOME says.
    void comesFromTheUserDatabase()
    {
        const passwd *entry = getpwuid(getuid());
        QVERIFY(entry && entry->pw_dir);
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedGiven = qgetenv("LUMIVANE_HOME");
        qputenv("HOME", "/nonexistent/elsewhere");
        // A given home that is not an absolute path is none.
        qputenv("LUMIVANE_HOME", "relative/home");
        const QString home = userHomeDirectory();
        qputenv("HOME", savedHome);
        qputenv("LUMIVANE_HOME", savedGiven);
        QCOMPARE(home, QString::fromLocal8Bit(entry->pw_dir));
    }

    // The test session's home is the one the program looks in, never the real one of whoever
    // runs the suite.
    void aTestSessionGivesItsOwnHome()
    {
        if (qEnvironmentVariableIsEmpty("LUMIVANE_TEST_SESSION_INNER"))
            QSKIP("Runs inside scripts/with-test-session.");
        QCOMPARE(userHomeDirectory(), qEnvironmentVariable("HOME"));
        QVERIFY(
            userHomeDirectory().startsWith(qEnvironmentVariable("LUMIVANE_TEST_SESSION_INNER")));
    }
};

QTEST_GUILESS_MAIN(TestUserHome)
#include "tst_UserHome.moc"
