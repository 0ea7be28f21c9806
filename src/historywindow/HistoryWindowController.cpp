/*
 * Builds and owns the history window and carries its geometry between runs. The first call to
 * shared() creates the controller, whose constructor lays out the widget, centres it, applies the
 * stored frame and only then starts watching its events. From there a move or resize travels
 * through eventFilter and the single-shot timer to saveFrame, which writes the frame together with
 * the screen area it was on. restoreFrame reads both back at the next construction. The file-level
 * pointer behind shared() and exists() is reset by the destructor.
 */
#include "historywindow/HistoryWindowController.h"

#include "history/HistoryManager.h"
#include "historywindow/HistoryView.h"
#include "historywindow/WindowFrameAutosave.h"
#include "localization/LocalizedString.h"
#include "settings/UserDefaults.h"
#include "widgets/WindowPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int saveFrameDelayMs = 300;
HistoryWindowController *sharedController = nullptr;

// The screens' available areas, the primary screen first.
QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen *screen : QGuiApplication::screens()) {
        // Skipping the primary here keeps it from being listed twice after it was put first.
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}
} // namespace

HistoryWindowController &HistoryWindowController::shared()
{
    if (!sharedController) {
        QCoreApplication *app = QCoreApplication::instance();
        // The application is the parent as a fallback owner, should it be destroyed without having
        // announced that it is quitting.
        sharedController = new HistoryWindowController(HistoryManager::shared(), app);
        // Windows must go before the application takes the widget system down.
        connect(app, &QCoreApplication::aboutToQuit, sharedController,
                [] { delete sharedController; });
    }
    return *sharedController;
}

bool HistoryWindowController::exists()
{
    return sharedController != nullptr;
}

QString HistoryWindowController::frameAutosaveKey()
{
    return QStringLiteral("HistoryWindow");
}

HistoryWindowController::HistoryWindowController(HistoryManager &store, QObject *parent)
    : QObject(parent)
    , m_window(new QWidget(nullptr, Qt::Window))
    , m_view(new HistoryView(store, m_window))
{
    m_window->setObjectName(QStringLiteral("HistoryWindow"));
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_window->resize(contentWidth, contentHeight);
    updateTitle();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // On a 1920 × 1080 area at the origin the centre is (959, 539), so the 450 × 600 window
        // starts at (735, 240).
        QRect frame(QPoint(), m_window->size());
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
    // Comes after the centring so that a stored frame wins over it, and before the event filter so
    // that placing the window schedules no write.
    restoreFrame();

    m_saveFrameTimer.setSingleShot(true);
    m_saveFrameTimer.setInterval(saveFrameDelayMs);
    connect(&m_saveFrameTimer, &QTimer::timeout, this, &HistoryWindowController::saveFrame);
    m_window->installEventFilter(this);
}

HistoryWindowController::~HistoryWindowController()
{
    // A controller built directly on another store must leave the shared pointer alone.
    if (sharedController == this)
        sharedController = nullptr;
    // Once the application is being destroyed a window can no longer be; the process ends.
    if (!QCoreApplication::closingDown())
        delete m_window;
}

void HistoryWindowController::showWindow()
{
    WindowPlacement::bringToFront(m_window);
}

void HistoryWindowController::updateTitle()
{
    m_window->setWindowTitle(localizedString(QStringLiteral("翻譯歷史紀錄")));
}

void HistoryWindowController::restoreFrame()
{
    const auto stored
        = WindowFrameAutosave::decode(UserDefaults::standard().string(frameAutosaveKey()));
    // Nothing stored, or a value that doesn't parse, leaves the window centred at its default
    // size.
    if (!stored)
        return;
    m_window->setGeometry(WindowFrameAutosave::restoredFrame(
        stored->first, stored->second, availableScreenAreas(), m_window->minimumSizeHint()));
}

void HistoryWindowController::saveFrame()
{
    const QRect frame = m_window->geometry();
    // The centre decides which screen the frame belongs to; when it lies off every screen, the one
    // Qt associates with the window is used.
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = m_window->screen();
    if (!screen)
        return;
    UserDefaults::standard().set(frameAutosaveKey(),
                                 WindowFrameAutosave::encode(frame, screen->availableGeometry()));
}

bool HistoryWindowController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // Geometry changes made while the window is hidden are not saved. Starting an active
            // timer restarts it, so the write happens 300 ms after the last event of a drag.
            if (m_window->isVisible())
                m_saveFrameTimer.start();
            break;
        case QEvent::Hide:
            // Hiding writes a pending frame at once instead of leaving it to the timer.
            if (m_saveFrameTimer.isActive()) {
                m_saveFrameTimer.stop();
                saveFrame();
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
