#include "app/AppDelegate.h"
#include "panel/GlassView.h"
#include "panel/TransparentWindow.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QMutex>
#include <QTest>
#include <QThreadPool>

// The capture road on a display of scale 2: the recognizer gets the display's own pixels, and
// the image says how many of them make a point, so it measures the text in points.
class TestCaptureRoadScaledX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void recognizerGetsThePixelsPerPoint()
    {
        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();
        delegate.setRecognizerForTesting([this](const QImage &image, double) {
            QMutexLocker lock(&m_mutex);
            m_images.append(image);
            return QList<RecognizedLine>();
        });
        QVERIFY(QTest::qWaitForWindowExposed(delegate.window()));
        delegate.captureAndTranslate();
        QTRY_VERIFY(imageCount() == 1);
        QThreadPool::globalInstance()->waitForDone();
        const QSize points = delegate.glassView()->size() - QSize(4, 4);
        QMutexLocker lock(&m_mutex);
        QCOMPARE(m_images.first().size(), points * 2);
        QCOMPARE(m_images.first().devicePixelRatio(), 2.0);
    }

private:
    qsizetype imageCount()
    {
        QMutexLocker lock(&m_mutex);
        return m_images.size();
    }

    QMutex m_mutex;
    QList<QImage> m_images;
};

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestCaptureRoadScaledX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_CaptureRoadScaled_x11.moc"
