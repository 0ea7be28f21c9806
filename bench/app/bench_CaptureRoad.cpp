// Click to request on the whole road: the panel over a window of text, a capture, recognition,
// and the translation request reaching a remote engine played on loopback. Prints, per scene,
// p50/p90 of the time from the trigger to the request and how long the panel was off the
// screen, without and with a compositor (xcompmgr); the panel after the first capture of each
// scene is saved in the artifacts folder. Run inside scripts/with-test-session.
#include "app/AppDelegate.h"
#include "engines/RemoteConsent.h"
#include "panel/TransparentWindow.h"
#include "recognition/TextRecognizer.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/FreeEndpointEcho.h"
#include "support/OffScreenClock.h"
#include "support/PanelScenes.h"
#include "support/Percentile.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    TestEnvironment::isolate();
    TextRecognizer::shared().warmUp();
    RemoteServiceFixture services;
    services.server().setScript(freeEndpointEcho);
    UserDefaults &defaults = UserDefaults::standard();
    defaults.set(SettingsKeys::translationEngine, 1);
    defaults.set(remoteConsentKey(TranslationEngine::free), true);
    defaults.set(SettingsKeys::triggerMode, 1);

    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    TransparentWindow *panel = delegate.window();
    if (!QTest::qWaitForWindowExposed(panel))
        return 1;
    OffScreenClock offScreen;
    panel->installEventFilter(&offScreen);

    struct Scene
    {
        QString name;
        QImage image;
    };
    const QList<Scene> scenes {
        {QStringLiteral("sparse 480x280, 7 lines"), PanelScenes::all().first().rendered.image()},
        {QStringLiteral("dense 480x344, 21 lines of 13 px"), PanelScenes::dense().rendered.image()},
    };
    std::printf("%-44s %24s %24s\n", "scene", "trigger to request p50/p90", "off screen p50/p90");
    for (const bool composited : {false, true}) {
        QProcess compositor;
        if (composited) {
            compositor.start(QStringLiteral("xcompmgr"), {});
            if (!compositor.waitForStarted(5000))
                return 1;
            QTest::qWait(500);
        }
        for (const Scene &scene : scenes) {
            panel->resize(scene.image.size() + QSize(4, 4));
            QLabel beneath;
            beneath.setWindowFlag(Qt::FramelessWindowHint);
            beneath.setPixmap(QPixmap::fromImage(scene.image));
            beneath.setGeometry(
                QRect(panel->geometry().topLeft() + QPoint(2, 2), scene.image.size()));
            beneath.show();
            if (!QTest::qWaitForWindowExposed(&beneath))
                return 1;
            panel->raise();
            QTest::qWait(400);
            QList<double> toRequest, off;
            for (int run = 0; run < 21; ++run) {
                const qsizetype before = services.server().requests().size();
                QElapsedTimer clock;
                clock.start();
                // Stays 0 when the grab reads the windows beneath without hiding the panel.
                offScreen.lastOffMs = 0;
                delegate.captureAndTranslate();
                while (services.server().requests().size() == before && clock.elapsed() < 10000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                // The first capture of a scene warms the readers' caches; it is not counted.
                if (run > 0) {
                    toRequest.append(clock.nsecsElapsed() / 1e6);
                    off.append(offScreen.lastOffMs);
                }
                QTest::qWait(300);
                if (run == 0 && !composited)
                    panel->screen()
                        ->grabWindow(0, panel->x(), panel->y(), panel->width(), panel->height())
                        .save(TestEnvironment::artifactsDir()
                              + QStringLiteral("/road-%1.png").arg(scene.image.height()));
            }
            std::printf(
                "%-44s %11.0f / %4.0f ms %13.0f / %4.0f ms\n",
                qPrintable(scene.name + (composited ? QStringLiteral(", xcompmgr") : QString())),
                percentile(toRequest, 0.5), percentile(toRequest, 0.9), percentile(off, 0.5),
                percentile(off, 0.9));
        }
        if (composited) {
            compositor.terminate();
            compositor.waitForFinished(5000);
        }
    }
    return 0;
}
