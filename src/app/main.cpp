#include "app/AppDelegate.h"
#include "app/SingleInstance.h"
#include "platform/DesktopKeyNames.h"
#include "platform/TerminationSignals.h"
#include "platform/X11Display.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!X11Display::isReachable()) {
        std::fprintf(stderr,
                     "Lumivane needs an X11 display, and none could be opened "
                     "(is DISPLAY set, or Xwayland running?).\n");
        return 1;
    }
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    QCoreApplication::installTranslator(new DesktopKeyNames(&application));
    // Two copies would each write their own history over the other's.
    SingleInstance instance;
    switch (instance.claim()) {
    case SingleInstance::Claim::handedOver:
        std::printf("Lumivane is already running; its panel is shown.\n");
        return 0;
    case SingleInstance::Claim::unanswered:
        std::printf("Lumivane is already running but did not answer; this copy quits.\n");
        return 1;
    case SingleInstance::Claim::running:
        break;
    }
    TerminationSignals::quitApplicationOnTermination();
    AppDelegate delegate;
    QObject::connect(&instance, &SingleInstance::showRequested, &delegate, &AppDelegate::showPanel);
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    return application.exec();
}
