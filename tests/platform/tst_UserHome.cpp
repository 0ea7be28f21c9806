/*
 * Points HOME at another folder and checks that userHomeDirectory() still returns the home folder
 * from the current user's passwd entry.
 */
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
        qputenv("HOME", "/nonexistent/elsewhere");
        const QString home = userHomeDirectory();
        // Put back before the comparison, which returns from the test when it fails.
        qputenv("HOME", savedHome);
        QCOMPARE(home, QString::fromLocal8Bit(entry->pw_dir));
    }
};

QTEST_GUILESS_MAIN(TestUserHome)
#include "tst_UserHome.moc"
