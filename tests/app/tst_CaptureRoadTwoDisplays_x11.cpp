/*
 * Runs the capture on a desktop split into two displays and checks where the panel starts, which
 * pixels a capture hands over, and that a panel lying across both displays gets a card instead of
 * a grab. Each test gets a fresh delegate from init(), with a closure for a recognizer that stores
 * the image and finds no text. The stored images are guarded by a mutex, and cleanup() waits for
 * the work in the thread pool before it drops the delegate and the images.
 */
#include "app/AppDelegate.h"
#include "localization/LocalizationManager.h"
#include "support/CaptureRoadDriver.h"
#include "support/PatternWindow.h"
#include "support/SplitScreen.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QMutex>
#include <QScreen>
#include <QTest>
#include <QThreadPool>

#include <cstdio>
#include <memory>

// The capture road where the desktop has two displays.
class TestCaptureRoadTwoDisplaysX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }

    void init()
    {
        m_delegate = std::make_unique<AppDelegate>();
        m_delegate->applicationDidFinishLaunching();
        m_delegate->setRecognizerForTesting([this](const QImage &image, double) {
            QMutexLocker lock(&m_mutex);
            m_images.append(image);
            return QList<RecognizedLine>();
        });
        QVERIFY(QTest::qWaitForWindowExposed(m_delegate->window()));
    }

    void cleanup()
    {
        // The recognizer closure uses this object's mutex and list, so pool work has to end, and
        // its queued results be delivered, before the delegate goes. The explicit DeferredDelete
        // pass keeps objects left to deleteLater() from living on into the next test.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        m_delegate.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QMutexLocker lock(&m_mutex);
        m_images.clear();
    }

    // The panel starts centred on the primary display, not across the desktop's origin.
    void panelStartsCentredOnThePrimaryDisplay()
    {
        const QRect primary = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(primary, QRect(960, 0, 960, 1080));
        // Half of the spare room lies on each side: (960 - 480) / 2 = 240 and (1080 - 280) / 2 =
        // 400.
        QCOMPARE(m_delegate->window()->geometry(), QRect(960 + 240, 400, 480, 280));
    }

    // On the right-hand display the grab is taken in that display's own coordinates.
    void captureOnTheSecondDisplay()
    {
        TransparentWindow *window = m_delegate->window();
        window->move(1200, 300);
        QTRY_COMPARE(window->geometry().topLeft(), QPoint(1200, 300));
        // Reaches past the panel on all four sides, so the whole grabbed area has known content.
        PatternWindow beneath(window->geometry().adjusted(-100, -80, 100, 80));
        beneath.show();
        QVERIFY(QTest::qWaitForWindowExposed(&beneath));
        QTest::qWait(200);

        m_delegate->captureAndTranslate();
        QTRY_VERIFY(imageCount() == 1);
        GlassView *view = m_delegate->glassView();
        const QRect area
            = QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).adjusted(2, 2, -2, -2);
        QMutexLocker lock(&m_mutex);
        QCOMPARE(differingShare(m_images.first(),
                                withPanelControlsMasked(beneath.expectedContent(area),
                                                        view->windowControlExclusionRects(7))),
                 0.0);
    }

    void panelAcrossTwoDisplaysShowsTheCaptureCard()
    {
        // At its starting width of 480, a panel at x 700 ends at 1180 and so crosses the border at
        // 960.
        QVERIFY(
            CaptureRoadDriver::showsOneDisplayCardAfterCaptureAt(*m_delegate, QPoint(700, 300)));
        QCOMPARE(imageCount(), 0);
    }

private:
    qsizetype imageCount()
    {
        QMutexLocker lock(&m_mutex);
        return m_images.size();
    }

    std::unique_ptr<AppDelegate> m_delegate;
    QMutex m_mutex;
    QList<QImage> m_images;
};

int main(int argc, char *argv[])
{
    return SplitScreen::runTests<TestCaptureRoadTwoDisplaysX11>(argc, argv);
}
#include "tst_CaptureRoadTwoDisplays_x11.moc"
