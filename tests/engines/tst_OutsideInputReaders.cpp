#include "support/OutsideInputReaders.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTest>

namespace {
QDir seedsOf(const QString &reader)
{
    return QDir(QStringLiteral(LUMIVANE_SOURCE_DIR "/fuzz/seeds/") + reader);
}
} // namespace

// The inputs kept for the fuzz targets, each a reply or file that once mattered (a fixture of the
// engines' tests, or something fuzzing found), read by the ordinary suite too: a reader that
// crashes, hangs or breaks a promise on one of them fails here, in every build.
class TestOutsideInputReaders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void everyReaderHasSeeds()
    {
        for (const OutsideInputReaders::Reader &reader : OutsideInputReaders::all())
            QVERIFY2(!seedsOf(reader.name).entryList(QDir::Files).isEmpty(),
                     qPrintable(reader.name));
    }

    void keptInputs_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("path");
        for (const OutsideInputReaders::Reader &reader : OutsideInputReaders::all()) {
            const QDir dir = seedsOf(reader.name);
            for (const QString &file : dir.entryList(QDir::Files, QDir::Name))
                QTest::addRow("%s/%s", qPrintable(reader.name), qPrintable(file))
                    << reader.name << dir.filePath(file);
        }
    }
    void keptInputs()
    {
        QFETCH(QString, reader);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        OutsideInputReaders::named(reader)->read(file.readAll());
    }
};

QTEST_GUILESS_MAIN(TestOutsideInputReaders)
#include "tst_OutsideInputReaders.moc"
