#include "platform/TesseractEngine.h"
#include "recognition/TesseractEnginePool.h"
#include "support/CleanExit.h"

#include <QElapsedTimer>
#include <QTest>

#include <chrono>
#include <thread>

namespace {
const char kExitWhileReading[] = "LUMIVANE_TEST_EXIT_WHILE_READING";

// The program leaving main while a reader still holds an engine: the reader goes on reading,
// and gives the engine back only as the process is exiting.
int exitWhileReading()
{
    auto *pool = new TesseractEnginePool({1, 1, 1});
    pool->load();
    TesseractEnginePool::Lease lease = pool->acquire(RecognitionLanguage::japanese);
    if (!lease)
        return 2;
    pool->unload();
    std::thread([lease = std::move(lease)]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        QImage line(200, 40, QImage::Format_Grayscale8);
        line.fill(255);
        lease->readLine(line);
        lease = {};
    }).detach();
    return 0;
}
} // namespace

// A quit right after launch meets the pool with most engines still to load: it must not wait
// for all of them.
class TestTesseractEnginePool : public QObject
{
    Q_OBJECT
private slots:
    void anUnloadRightAfterTheLoadStartsIsQuick()
    {
        // More engines than loader threads, so some are still queued when the unload comes.
        TesseractEnginePool pool({4, 4, 4});
        pool.load();
        // The first engines are under way.
        QTest::qWait(100);
        QElapsedTimer unloading;
        unloading.start();
        pool.unload();
        const qint64 elapsed = unloading.elapsed();
        qInfo("unload took %lld ms", elapsed);
        // The bound plus room for freeing the engines already loaded on a busy machine.
        QVERIFY2(elapsed < TesseractEnginePool::unloadWaitMs + 300,
                 qPrintable(QString::number(elapsed)));
        // Nothing is handed out after the unload, and engines still loading are freed, not
        // shelved.
        QVERIFY(!pool.acquire(RecognitionLanguage::latin));
    }

    void engineCanStillBeLeasedBeforeTheUnload()
    {
        TesseractEnginePool pool({1, 1, 1});
        pool.load();
        TesseractEnginePool::Lease lease = pool.acquire(RecognitionLanguage::latin);
        QVERIFY(lease);
        pool.unload();
        // A lease still out comes back to an unloaded pool, which frees it.
        lease = {};
        QVERIFY(!pool.acquire(RecognitionLanguage::latin));
    }

    // Tesseract's shared dictionaries go with the static objects; an engine still reading then
    // must be freed before they are, or the process reports it as leaked (or crashes).
    void anEngineStillReadingAtExitIsFreedBeforeTheDictionaries()
    {
        const QString fault = uncleanExitOfThisProgramWith(kExitWhileReading);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(kExitWhileReading))
        return exitWhileReading();
    QCoreApplication application(argc, argv);
    TestTesseractEnginePool test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TesseractEnginePool.moc"
