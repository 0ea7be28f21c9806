#include "platform/KeychainStore.h"
#include "support/KeyringLock.h"
#include "support/StdoutCapture.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
const QString account = QStringLiteral("keychainTestKey");
// The failure tests search the printed lines for this value, which must not appear in them.
const QString secret = QStringLiteral("sk-test-0123456789");
const QString childMode = QStringLiteral("--keychain-child");

// secret-tool is an independent client of the same Secret Service.
QString secretTool(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"), arguments);
    tool.write(input);
    // Closing the channel marks the end of the input, which is how secret-tool store knows the
    // secret is complete.
    tool.closeWriteChannel();
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Name and value pairs as secret-tool takes them. They must match what KeychainStore writes: with
// a different schema or account the search would not find the store's item.
QStringList itemAttributes()
{
    return {QStringLiteral("xdg:schema"), QStringLiteral("com.qorvel.lumivane.apiKeys"),
            QStringLiteral("account"), account};
}

// The child's whole run: what a user meets when the Secret Service cannot be reached.
int runChild(const QString &operations)
{
    KeychainStore &store = KeychainStore::shared();
    // Each letter switches on one call, and the calls run in the order read, save, delete whatever
    // the order of the letters. The store prints a failure during the call, before the result
    // line, so a failed call gives two lines.
    if (operations.contains(QLatin1Char('r')))
        std::printf("read=%s\n", store.read(account) ? "value" : "none");
    if (operations.contains(QLatin1Char('s')))
        std::printf("save=%d\n", store.save(secret, account));
    if (operations.contains(QLatin1Char('d')))
        std::printf("delete=%d\n", store.remove(account));
    return 0;
}
} // namespace

class TestKeychainStore : public QObject
{
    Q_OBJECT
private:
    // Tells cleanup() that a test ended, perhaps by a failed check, while the keyring was still
    // locked.
    bool m_locked = false;

    void lock()
    {
        // The helper returns an error text, empty on success, so a failed comparison shows the
        // reason. It also returns from here before m_locked is set.
        QCOMPARE(QString::fromStdString(KeyringLock::lockDefaultCollection()), QString());
        m_locked = true;
    }
    void unlock()
    {
        QCOMPARE(QString::fromStdString(
                     KeyringLock::unlockDefaultCollection(KeyringLock::testSessionPassword)),
                 QString());
        m_locked = false;
    }
    // Runs this program again against a session bus address where no keyring answers.
    QStringList runChildAgainst(const QString &busAddress, const QString &operations)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The address changes only in the child's environment, so this process keeps talking to
        // the real keyring.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {childMode, operations});
        // The limit is far above the store's own 5000 ms timeout. A child that still hangs is
        // killed, and the test fails on its output instead of waiting for good.
        if (!child.waitForFinished(120000))
            child.kill();
        return QString::fromUtf8(child.readAllStandardOutput())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void cleanup()
    {
        // Unlocking must come before the removal: a locked keyring refuses to delete, and the item
        // would leak into the next test.
        if (m_locked)
            unlock();
        KeychainStore::shared().remove(account);
    }

    void savesReplacesAndDeletes()
    {
        KeychainStore &store = KeychainStore::shared();
        // Results are collected inside the lambda and compared after it, because a failed QCOMPARE
        // in there would leave only the lambda and not the test.
        QList<std::optional<QString>> reads;
        QList<bool> results;
        const QStringList lines = capturedStdout([&] {
            reads << store.read(account);
            results << store.save(secret, account);
            reads << store.read(account);
            // The second save finds an item and replaces its value. The non-ASCII text also shows
            // that the encoding survives storing and reading.
            results << store.save(QStringLiteral("鍵-2"), account);
            reads << store.read(account);
            results << store.remove(account);
            reads << store.read(account);
            // Deleting what is not there, directly or by saving an empty value, is no failure.
            results << store.remove(account) << store.save(QString(), account);
        });
        QCOMPARE(reads,
                 QList<std::optional<QString>>(
                     {std::nullopt, secret, QStringLiteral("鍵-2"), std::nullopt}));
        QCOMPARE(results, QList<bool>({true, true, true, true, true}));
        // Reading a missing item is an ordinary answer as well, so none of these calls may print a
        // line.
        QCOMPARE(lines, QStringList());
    }

    void newItemNamesTheProgramAndTheAccount()
    {
        QVERIFY(KeychainStore::shared().save(secret, account));
        // The item did not exist before, so the save had to create it and choose the label itself.
        const QString listing = secretTool(
            QStringList {QStringLiteral("search"), QStringLiteral("--all")} + itemAttributes());
        QVERIFY2(listing.contains(QStringLiteral("label = Lumivane API key (keychainTestKey)")),
                 qPrintable(listing));
    }

    void replacingKeepsTheItemsOtherAttributes()
    {
        // This item has the store's attributes but a label of its own, so save() should find it
        // and must leave the label alone.
        secretTool(QStringList {QStringLiteral("store"), QStringLiteral("--label=Set by hand")}
                       + itemAttributes(),
                   "first");
        QVERIFY(KeychainStore::shared().save(secret, account));
        QCOMPARE(KeychainStore::shared().read(account), secret);
        const QString listing = secretTool(
            QStringList {QStringLiteral("search"), QStringLiteral("--all")} + itemAttributes());
        QVERIFY2(listing.contains(QStringLiteral("label = Set by hand")), qPrintable(listing));
        // One label line means one item: the save changed the stored item and did not add a second
        // beside it.
        QCOMPARE(listing.count(QStringLiteral("label = ")), 1);
    }

    void secretThatIsNotTextIsAFailedRead()
    {
        // The bytes ff and fe cannot occur in UTF-8, so the item exists but its secret cannot
        // become a string.
        secretTool(QStringList {QStringLiteral("store"), QStringLiteral("--label=binary")}
                       + itemAttributes(),
                   QByteArray("\xff\xfe\x01", 3));
        // Starting from found, the check below passes only if lookup() really reports failed.
        KeychainStore::ReadStatus status = KeychainStore::ReadStatus::found;
        // read() gives nullopt for a missing item and for a failure alike; the status from
        // lookup() tells the two apart.
        const QStringList lines
            = capturedStdout([&] { status = KeychainStore::shared().lookup(account).status; });
        QCOMPARE(status, KeychainStore::ReadStatus::failed);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QStringLiteral("Keychain 讀取失敗 [keychainTestKey]: ")),
                 qPrintable(lines.first()));
    }

    // One search for several accounts gives each what a lookup of it alone gives, and prints
    // the same lines: a key, a secret that is not text, an account without an item.
    void lookingUpSeveralAccountsAtOnce_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("open keyring") << false;
        QTest::newRow("locked keyring") << true;
    }
    void lookingUpSeveralAccountsAtOnce()
    {
        QFETCH(bool, locked);
        KeychainStore &store = KeychainStore::shared();
        const QString binary = QStringLiteral("keychainTestBinary");
        const QString missing = QStringLiteral("keychainTestMissing");
        QVERIFY(store.save(secret, account));
        secretTool({QStringLiteral("store"), QStringLiteral("--label=binary"),
                    QStringLiteral("xdg:schema"), QStringLiteral("com.qorvel.lumivane.apiKeys"),
                    QStringLiteral("account"), binary},
                   QByteArray("\xff\xfe\x01", 3));
        if (locked)
            lock();
        const QStringList accounts {account, binary, missing};
        std::map<QString, KeychainStore::ReadResult> one, all;
        const QStringList oneLines = capturedStdout([&] {
            for (const QString &name : accounts)
                one[name] = store.lookup(name);
        });
        const QStringList allLines = capturedStdout([&] { all = store.lookupAll(accounts); });
        if (locked)
            unlock();
        store.remove(binary);
        QCOMPARE(all.size(), size_t(3));
        for (const QString &name : accounts) {
            QCOMPARE(all[name].status, one[name].status);
            QCOMPARE(all[name].value, one[name].value);
        }
        QCOMPARE(all[account].status,
                 locked ? KeychainStore::ReadStatus::failed : KeychainStore::ReadStatus::found);
        QCOMPARE(all[binary].status, KeychainStore::ReadStatus::failed);
        QCOMPARE(all[missing].status, KeychainStore::ReadStatus::notFound);
        QCOMPARE(allLines, oneLines);
    }

    void lockedKeyringFailsEachOperation_data()
    {
        QTest::addColumn<bool>("itemExists");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("expectedResult");
        QTest::addColumn<QString>("expectedLine"); // empty: nothing printed

        // A locked keyring still shows whether an item exists, so a read that finds none is a
        // silent miss, while a read of an existing item is a failure with a line.
        QTest::newRow("read, no item") << false << "read" << false << QString();
        QTest::newRow("read, item") << true << "read" << false << "Keychain 讀取失敗";
        // The printed words name the step that failed: 新增 (add) when there is no item yet, 更新
        // (update) when there is one.
        QTest::newRow("save, no item") << false << "save" << false << "Keychain 新增失敗";
        QTest::newRow("save, item") << true << "save" << false << "Keychain 更新失敗";
        QTest::newRow("delete, item") << true << "delete" << false << "Keychain 刪除失敗";
    }
    void lockedKeyringFailsEachOperation()
    {
        QFETCH(bool, itemExists);
        QFETCH(QString, operation);
        QFETCH(bool, expectedResult);
        QFETCH(QString, expectedLine);
        KeychainStore &store = KeychainStore::shared();
        // The item has to be stored before lock(), since a save is refused afterwards.
        if (itemExists)
            QVERIFY(store.save(QStringLiteral("stored-before"), account));
        lock();

        bool result = false;
        const QStringList lines = capturedStdout([&] {
            if (operation == QLatin1String("read"))
                result = store.read(account).has_value();
            else if (operation == QLatin1String("save"))
                result = store.save(secret, account);
            else
                result = store.remove(account);
        });
        QCOMPARE(result, expectedResult);
        if (expectedLine.isEmpty()) {
            QCOMPARE(lines, QStringList());
        } else {
            // Exactly one line: a refused call is reported once. Only its start is compared,
            // because the reason after the colon comes from elsewhere.
            QCOMPARE(lines.size(), 1);
            QVERIFY2(
                lines.first().startsWith(expectedLine + QStringLiteral(" [keychainTestKey]: ")),
                qPrintable(lines.first()));
            QVERIFY(!lines.first().contains(secret));
        }

        // The keyring must be open again for the read below to tell what is stored. This also
        // clears m_locked, so cleanup() does not unlock a second time.
        unlock();
        // Nothing was changed behind the refusal.
        QCOMPARE(store.read(account),
                 itemExists ? std::optional<QString>(QStringLiteral("stored-before"))
                            : std::nullopt);
    }

    void missingServiceFailsEachOperation()
    {
        const QStringList lines
            = runChildAgainst(QStringLiteral("unix:path=/nonexistent/lumivane-bus"), "rsd");
        const QString prefix = QStringLiteral(" [keychainTestKey]: ");
        // Three operations with two lines each, the store's failure line and then the child's
        // result, make six.
        QCOMPARE(lines.size(), 6);
        QVERIFY2(lines.at(0).startsWith(QStringLiteral("Keychain 讀取失敗") + prefix),
                 qPrintable(lines.at(0)));
        QCOMPARE(lines.at(1), QStringLiteral("read=none"));
        // The update is tried first, and it is what fails.
        QVERIFY2(lines.at(2).startsWith(QStringLiteral("Keychain 更新失敗") + prefix),
                 qPrintable(lines.at(2)));
        // The failed update ends the save: a further attempt to add the item would have printed a
        // line of its own.
        QCOMPARE(lines.at(3), QStringLiteral("save=0"));
        QVERIFY2(lines.at(4).startsWith(QStringLiteral("Keychain 刪除失敗") + prefix),
                 qPrintable(lines.at(4)));
        QCOMPARE(lines.at(5), QStringLiteral("delete=0"));
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(secret));
    }

    void silentServiceTimesOut()
    {
        // A bus that accepts the connection and never says a word.
        QTemporaryDir dir;
        // Declared after dir and so destroyed before it: the socket is closed before its folder is
        // deleted.
        QLocalServer silent;
        QVERIFY(silent.listen(dir.filePath(QStringLiteral("bus"))));
        // The listening socket alone lets the child connect, though nothing here reads from it.
        // The child's read therefore waits for a reply until the store's own timeout ends it.
        const QStringList lines
            = runChildAgainst(QStringLiteral("unix:path=") + silent.fullServerName(), "r");
        QCOMPARE(lines,
                 QStringList({QStringLiteral("Keychain 讀取失敗 [keychainTestKey]: the Secret "
                                             "Service did not answer within 5000 ms"),
                              QStringLiteral("read=none")}));
    }
};

int main(int argc, char **argv)
{
    // The child returns before a QCoreApplication exists, so the store must work there without
    // one.
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == childMode)
        return runChild(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestKeychainStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_KeychainStore_x11.moc"
