#include "platform/TesseractEngine.h"
#include "recognition/TesseractEnginePool.h"

#include <QElapsedTimer>
#include <QTest>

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
        QVERIFY(!pool.acquire(RecognitionLanguage::english));
    }

    void engineCanStillBeLeasedBeforeTheUnload()
    {
        TesseractEnginePool pool({1, 1, 1});
        pool.load();
        TesseractEnginePool::Lease lease = pool.acquire(RecognitionLanguage::english);
        QVERIFY(lease);
        pool.unload();
        // A lease still out comes back to an unloaded pool, which frees it.
        lease = {};
        QVERIFY(!pool.acquire(RecognitionLanguage::english));
    }
};

QTEST_GUILESS_MAIN(TestTesseractEnginePool)
#include "tst_TesseractEnginePool.moc"
