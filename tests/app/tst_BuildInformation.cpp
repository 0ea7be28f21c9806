/*
 * Checks the one-line build summary, both for hand-made maps that run through fromInfo() and for
 * the values of the build under test. The maps show what becomes of absent, numeric and empty
 * entries.
 */
#include "app/BuildInformation.h"

#include <QTest>

class TestBuildInformation : public QObject
{
    Q_OBJECT
private slots:
    void summary_data()
    {
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<QString>("expected");
        QTest::newRow("complete")
            << QVariantMap {{"CFBundleShortVersionString", "1.2"},
                            {"CFBundleVersion", "34"},
                            {"CFBundleIdentifier", "com.qorvel.lumivane"}}
            << QString::fromUtf8("Lumivane 1.2 (Build 34) \u2014 Bundle ID: com.qorvel.lumivane");
        QTest::newRow("no version keys")
            << QVariantMap {{"CFBundleIdentifier", "com.qorvel.lumivane"}}
            << QString::fromUtf8(
                   "Lumivane Unknown (Build Unknown) \u2014 Bundle ID: com.qorvel.lumivane");
        // The number 7 is not turned into "7": a build value that is no string counts as missing.
        QTest::newRow("numeric build")
            << QVariantMap {{"CFBundleShortVersionString", "1.0"},
                            {"CFBundleVersion", 7},
                            {"CFBundleIdentifier", "x"}}
            << QString::fromUtf8("Lumivane 1.0 (Build Unknown) \u2014 Bundle ID: x");
        // Only absence or a wrong type gives "Unknown", so an empty string stays and leaves
        // "(Build )".
        QTest::newRow("empty build is still a string")
            << QVariantMap {{"CFBundleShortVersionString", "2.0"},
                            {"CFBundleVersion", ""},
                            {"CFBundleIdentifier", "x"}}
            << QString::fromUtf8("Lumivane 2.0 (Build ) \u2014 Bundle ID: x");
    }
    void summary()
    {
        QFETCH(QVariantMap, info);
        QFETCH(QString, expected);
        QCOMPARE(BuildInformation::fromInfo(info).summary(), expected);
    }
    void currentBuildComesFromTheProject()
    {
        const BuildInformation info = BuildInformation::current();
        QCOMPARE(info.bundleIdentifier, QStringLiteral("com.qorvel.lumivane"));
        // "Unknown" stands in for a missing value, so these two checks fail if the project does
        // not supply its version or build.
        QVERIFY(info.version != QLatin1String("Unknown"));
        QVERIFY(info.build != QLatin1String("Unknown"));
    }
};

// Needs no display, as only a QCoreApplication is created.
QTEST_GUILESS_MAIN(TestBuildInformation)
#include "tst_BuildInformation.moc"
