#include "app/AppDelegate.h"
#include "localization/LocalizationManager.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/CaptureRoadDriver.h"
#include "support/PanelText.h"
#include "support/PatternWindow.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace {
// Stands in for the recognizer: keeps what it was given and answers with fixed lines, each
// call waiting for the test to let it go when asked to.
class RecordingRecognizer
{
public:
    QList<RecognizedLine> lines;
    bool holdCalls = false;

    AppDelegate::RecognizeFunction function()
    {
        return [this](const QImage &image, double minimumTextHeight) {
            QSemaphore *gate = nullptr;
            {
                QMutexLocker lock(&m_mutex);
                m_images.append(image);
                m_minimumTextHeight = minimumTextHeight;
                if (holdCalls)
                    gate = m_gates.at(m_images.size() - 1).get();
            }
            if (gate)
                gate->acquire();
            return lines;
        };
    }
    void prepareGates(int count)
    {
        for (int i = 0; i < count; ++i)
            m_gates.push_back(std::make_unique<QSemaphore>());
    }
    void release(int call) { m_gates.at(call)->release(); }
    void releaseAll()
    {
        for (auto &gate : m_gates)
            gate->release(100);
    }
    qsizetype calls()
    {
        QMutexLocker lock(&m_mutex);
        return m_images.size();
    }
    QImage image(int call)
    {
        QMutexLocker lock(&m_mutex);
        return m_images.at(call);
    }
    double minimumTextHeight()
    {
        QMutexLocker lock(&m_mutex);
        return m_minimumTextHeight;
    }

private:
    QMutex m_mutex;
    QList<QImage> m_images;
    double m_minimumTextHeight = 0;
    std::vector<std::unique_ptr<QSemaphore>> m_gates;
};
} // namespace

// The whole capture road on the real X server: the panel over a window of known content.
class TestCaptureRoadX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void init()
    {
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
        m_recognizer = std::make_unique<RecordingRecognizer>();
        m_delegate = std::make_unique<AppDelegate>();
        m_delegate->applicationDidFinishLaunching();
        m_delegate->setRecognizerForTesting(m_recognizer->function());
        QVERIFY(QTest::qWaitForWindowExposed(m_delegate->window()));
        const QRect panel = m_delegate->window()->geometry();
        m_beneath = std::make_unique<PatternWindow>(panel.adjusted(-100, -80, 100, 80));
        m_beneath->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_beneath.get()));
        QTest::qWait(200);
    }

    void cleanup()
    {
        m_recognizer->releaseAll();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        m_beneath.reset();
        m_delegate.reset();
        m_recognizer.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The recognizer reads what lies beneath the panel, inset by 2 points, and none of the
    // panel's own pixels.
    void captureReadsTheScreenBeneathThePanel()
    {
        m_recognizer->lines = {{QStringLiteral("Lumivane"), QRectF(0.1, 0.8, 0.5, 0.1)}};
        m_delegate->captureAndTranslate();
        QTRY_COMPARE(m_recognizer->calls(), 1);
        GlassView *view = m_delegate->glassView();
        const QRect area
            = QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).adjusted(2, 2, -2, -2);
        const QImage image = m_recognizer->image(0);
        image.save(TestEnvironment::artifactsDir() + QStringLiteral("/capture-road.png"));
        QCOMPARE(image.size(), area.size());
        QCOMPARE(differingShare(image,
                                withPanelControlsMasked(m_beneath->expectedContent(area),
                                                        view->windowControlExclusionRects(7))),
                 0.0);
        QCOMPARE(m_recognizer->minimumTextHeight(), 0.008);
        QTRY_VERIFY(m_delegate->window()->isVisible());
    }

    // Two requests in one go: the second waits for the first one's grab, and both read the
    // screen beneath the panel.
    void backToBackRequestsBothReadTheScreenBeneath()
    {
        m_delegate->captureAndTranslate();
        m_delegate->captureAndTranslate();
        QTRY_COMPARE(m_recognizer->calls(), 2);
        GlassView *view = m_delegate->glassView();
        const QRect area
            = QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).adjusted(2, 2, -2, -2);
        for (int call = 0; call < 2; ++call)
            QCOMPARE(differingShare(m_recognizer->image(call),
                                    withPanelControlsMasked(m_beneath->expectedContent(area),
                                                            view->windowControlExclusionRects(7))),
                     0.0);
    }

    // The older request's "no text" card never reaches the panel once the newer one started.
    void twoQuickRequestsNeverShowTheFirstOnesCard()
    {
        m_recognizer->holdCalls = true;
        m_recognizer->prepareGates(2);
        GlassView *view = m_delegate->glassView();
        m_delegate->captureAndTranslate();
        QTRY_COMPARE(m_recognizer->calls(), 1);
        m_delegate->captureAndTranslate();
        QTRY_COMPARE(m_recognizer->calls(), 2);

        m_recognizer->release(0);
        QTest::qWait(300);
        QVERIFY(view->isProcessing());
        QVERIFY(view->overlayViews().isEmpty());
        QVERIFY(!panelShows(view, QStringLiteral("沒有偵測到文字")));

        m_recognizer->release(1);
        QTRY_VERIFY(!view->isProcessing());
        QVERIFY(panelShows(view, QStringLiteral("沒有偵測到文字")));
        QCOMPARE(view->translationActionState(), TranslationActionState::retry);
    }

    // The grab's brief hide is not the user's: an active panel with auto-hide on stays up and
    // active, and a pending automatic capture is not dropped.
    void grabIsInvisibleToThePanelsListeners()
    {
        UserDefaults::standard().set(SettingsKeys::autoHide, true);
        TransparentWindow *window = m_delegate->window();
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        m_delegate->captureAndTranslate();
        m_delegate->setDebounceDelayForTesting(60000);
        m_delegate->scheduleAutoTranslate();
        QTRY_COMPARE(m_recognizer->calls(), 1);
        QTest::qWait(500);
        QTRY_VERIFY(window->isActiveWindow());
        QVERIFY(window->isVisible());
        QVERIFY(m_delegate->isAutoTranslatePending());
        UserDefaults::standard().remove(SettingsKeys::autoHide);
    }

    // In a Wayland session nothing is grabbed and the card asks for an X11 session.
    void waylandSessionAsksForAnX11Session()
    {
        const QByteArray session = qgetenv("XDG_SESSION_TYPE");
        qputenv("XDG_SESSION_TYPE", "wayland");
        m_delegate->captureAndTranslate();
        GlassView *view = m_delegate->glassView();
        const bool ended = QTest::qWaitFor([&] { return !view->isProcessing(); });
        qputenv("XDG_SESSION_TYPE", session);
        QVERIFY(ended);
        QVERIFY(panelShows(view, QStringLiteral("需要 X11 工作階段")));
        QCOMPARE(m_recognizer->calls(), 0);
    }

    // With the screen readable, a panel that runs off the display shows the capture card.
    void panelPastTheDisplayEdgeShowsTheCaptureCard()
    {
        QVERIFY(
            CaptureRoadDriver::showsOneDisplayCardAfterCaptureAt(*m_delegate, QPoint(1620, 200)));
        QCOMPARE(m_recognizer->calls(), 0);
    }

private:
    std::unique_ptr<RecordingRecognizer> m_recognizer;
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<PatternWindow> m_beneath;
};

QTEST_MAIN(TestCaptureRoadX11)
#include "tst_CaptureRoad_x11.moc"
