/*
 * Runs readAPIKey against the session's keyring and the settings, and checks the key returned,
 * what both stores hold afterwards and what was printed. Each row fills the stores, may lock the
 * keyring, reads the key with stdout captured, then unlocks and inspects the stores. The rows
 * share both stores, so cleanup empties them after each one.
 */
#include "engines/APIKeys.h"
#include "platform/KeychainStore.h"
#include "settings/UserDefaults.h"
#include "support/KeyringLock.h"
#include "support/StdoutCapture.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QTest>

namespace {
const QString account = APIKeys::deeplApiKey;
// Neither byte can occur in valid UTF-8, so an item holding them exists but cannot be read as
// text.
const QByteArray notText("\xff\xfe", 2);

// Bytes that are no UTF-8 text go in through secret-tool, an independent client of the service.
QByteArray secretTool(const QStringList &command, const QByteArray &input = {})
{
    QProcess tool;
    // The attributes must match those KeychainStore searches by, or the reader would find no item
    // instead of an unreadable one.
    tool.start(QStringLiteral("secret-tool"),
               command
                   + QStringList {QStringLiteral("xdg:schema"),
                                  QStringLiteral("com.qorvel.lumivane.apiKeys"),
                                  QStringLiteral("account"), account});
    tool.write(input);
    // The store command reads the secret up to the end of its input, so it would keep waiting if
    // the channel stayed open.
    tool.closeWriteChannel();
    tool.waitForFinished(30000);
    return tool.readAllStandardOutput();
}
} // namespace

// The move of a key from the settings into the real keyring of the test session.
class TestAPIKeyReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void cleanup()
    {
        // Unlocking comes first because a row that fails after locking returns before its own
        // unlock, and would leave the keyring locked for the removal and the next row.
        KeyringLock::unlockDefaultCollection(KeyringLock::testSessionPassword);
        KeychainStore::shared().remove(account);
        TestEnvironment::clearSettings();
    }

    void movesLegacyKeys_data()
    {
        QTest::addColumn<QVariant>("inKeychain"); // invalid: no item
        QTest::addColumn<QVariant>("inSettings"); // invalid: no settings key
        QTest::addColumn<bool>("keyringLocked");
        QTest::addColumn<QVariant>("expected"); // invalid: none
        QTest::addColumn<QVariant>("keychainAfter");
        QTest::addColumn<QVariant>("settingsAfter");
        QTest::addColumn<QString>("printed"); // the failure line's start, or empty

        const QVariant none;
        QTest::newRow("nowhere") << none << none << false << none << none << none << QString();
        QTest::newRow("keychain only") << QVariant("kc") << none << false << QVariant("kc")
                                       << QVariant("kc") << none << QString();
        QTest::newRow("both, keychain wins and the settings copy goes")
            << QVariant("kc") << QVariant("old") << false << QVariant("kc") << QVariant("kc")
            << none << QString();
        QTest::newRow("settings only, moved") << none << QVariant("old") << false << QVariant("old")
                                              << QVariant("old") << none << QString();
        // Without an item, the read in a locked keyring just finds nothing, so the failure comes
        // from the save that follows. The settings copy has to stay, as it is still the sole copy.
        QTest::newRow("settings only, save refused: kept for the next read")
            << none << QVariant("old") << true << QVariant("old") << none << QVariant("old")
            << "Keychain 新增失敗 [deeplApiKey]: ";
        // With an item present, the locked keyring fails the read itself. Saving after that could
        // replace the unseen "kc" with "old", so no move is tried.
        QTest::newRow("both, keychain unreadable: settings copy serves, nothing moves")
            << QVariant("kc") << QVariant("old") << true << QVariant("old") << QVariant("kc")
            << QVariant("old") << "Keychain 讀取失敗 [deeplApiKey]: ";
        QTest::newRow("keychain item not text: never overwritten")
            << QVariant(notText) << QVariant("old") << false << QVariant("old") << QVariant(notText)
            << QVariant("old") << "Keychain 讀取失敗 [deeplApiKey]: ";
        // An empty string counts as no key: nothing is returned or saved, and the entry is left
        // where it was.
        QTest::newRow("empty settings string")
            << none << QVariant("") << false << none << none << QVariant("") << QString();
        QTest::newRow("number in the settings, read as a string")
            << none << QVariant(12345) << false << QVariant("12345") << QVariant("12345") << none
            << QString();
    }
    void movesLegacyKeys()
    {
        QFETCH(QVariant, inKeychain);
        QFETCH(QVariant, inSettings);
        QFETCH(bool, keyringLocked);
        QFETCH(QVariant, expected);
        QFETCH(QVariant, keychainAfter);
        QFETCH(QVariant, settingsAfter);
        QFETCH(QString, printed);

        UserDefaults &defaults = UserDefaults::standard();
        // A byte array marks the item that goes in through secret-tool, because save is given a
        // QString, which could not carry these bytes.
        if (inKeychain.typeId() == QMetaType::QByteArray)
            secretTool({QStringLiteral("store"), QStringLiteral("--label=bytes")}, notText);
        else if (inKeychain.isValid())
            QVERIFY(KeychainStore::shared().save(inKeychain.toString(), account));
        if (inSettings.isValid())
            defaults.set(account, inSettings);
        // Locking waits until the stores are filled, since saving needs an open keyring. The
        // returned string is empty on success.
        if (keyringLocked)
            QCOMPARE(QString::fromStdString(KeyringLock::lockDefaultCollection()), QString());

        std::optional<QString> key;
        const QStringList lines
            = capturedStdout([&] { key = readAPIKey(account, account, defaults); });
        // The keyring is opened again before the checks, because they read the stored item back.
        QCOMPARE(QString::fromStdString(
                     KeyringLock::unlockDefaultCollection(KeyringLock::testSessionPassword)),
                 QString());

        QCOMPARE(key.has_value(), expected.isValid());
        if (key)
            QCOMPARE(*key, expected.toString());
        if (keychainAfter.typeId() == QMetaType::QByteArray) {
            QCOMPARE(secretTool({QStringLiteral("lookup")}), notText);
        } else {
            const std::optional<QString> stored = KeychainStore::shared().read(account);
            QCOMPARE(stored.has_value(), keychainAfter.isValid());
            if (stored)
                QCOMPARE(*stored, keychainAfter.toString());
        }
        // The variants are compared whole, so a removed entry and an empty string are told apart.
        QCOMPARE(defaults.object(account), settingsAfter);
        if (printed.isEmpty()) {
            QCOMPARE(lines, QStringList());
        } else {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().startsWith(printed), qPrintable(lines.first()));
            // In the rows that print, the settings hold "old". The line may name the account but
            // must not show the key.
            QVERIFY(!lines.first().contains(QStringLiteral("old")));
        }
    }
};

QTEST_GUILESS_MAIN(TestAPIKeyReader)
#include "tst_APIKeyReader_x11.moc"
