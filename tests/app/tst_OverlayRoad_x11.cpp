/*
 * Captures known text through the panel and checks what comes out: the overlays and their order,
 * the clipboard and the newest history entry. A loopback server answers translation requests from
 * a fixed dictionary, so the results can be compared exactly. Both tests share the services and
 * the panel that initTestCase sets up. The second replaces the recognizer with fixed lines and
 * puts the shared one back at its end.
 */
#include "app/AppDelegate.h"
#include "engines/RemoteConsent.h"
#include "history/HistoryManager.h"
#include "recognition/TextRecognizer.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/PanelOverTextWindow.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {
const QString chunkSeparator = QStringLiteral("||||");

// Plays the free Google endpoint with a small dictionary; unknown texts come back marked.
LoopbackHttpServer::Response translateFromDictionary(const LoopbackHttpServer::Request &request)
{
    static const QHash<QString, QString> dictionary = {
        {QStringLiteral("Open the settings window"), QStringLiteral("開啟設定視窗")},
        {QStringLiteral("Translate the whole screen"), QStringLiteral("翻譯整個畫面")},
    };
    // The value is decoded before the split, so a separator sent as %7C%7C%7C%7C is found as well.
    // The answers are joined with the same separator to keep one piece for each text.
    QStringList pieces
        = QUrl::fromPercentEncoding(request.rawQueryValue("q").toUtf8()).split(chunkSeparator);
    // Surrounding spaces do not matter for the lookup. A misread line comes back as "?" and the
    // text as received, so a failed comparison shows what was recognized.
    for (QString &piece : pieces)
        piece = dictionary.value(piece.trimmed(), QStringLiteral("?") + piece);
    const QJsonArray segments {QJsonArray {pieces.join(chunkSeparator), QStringLiteral("src")}};
    return LoopbackHttpServer::Response::json(
        QJsonDocument(QJsonArray {segments, QJsonValue(), QStringLiteral("en")}));
}
} // namespace

// The whole overlay road on a real screen: the grab, Tesseract, a remote engine played on
// loopback, the overlays, the clipboard and the history.
class TestOverlayRoad : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<RemoteServiceFixture> m_services;
    std::unique_ptr<PanelOverTextWindow> m_road;

private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        TextRecognizer::shared().warmUp();
        m_services = std::make_unique<RemoteServiceFixture>();
        m_services->server().setScript(translateFromDictionary);
        UserDefaults &defaults = UserDefaults::standard();
        // Engine, consent, trigger and copying are set before the launch, so the program starts
        // with them.
        defaults.set(SettingsKeys::translationEngine, 1);
        defaults.set(remoteConsentKey(TranslationEngine::free), true);
        defaults.set(SettingsKeys::triggerMode, 1);
        defaults.set(SettingsKeys::autoCopy, true);
        m_road = std::make_unique<PanelOverTextWindow>();
        m_road->launch({QStringLiteral("Open the settings window"),
                        QStringLiteral("Translate the whole screen")});
    }

    void cleanupTestCase()
    {
        // The panel goes before the server that answers its requests.
        m_road.reset();
        m_services.reset();
    }

    void translationsArePaintedOverTheirSources()
    {
        m_road->delegate().captureAndTranslate();
        QTRY_VERIFY_WITH_TIMEOUT(m_road->overlayTexts().size() == 2, 20000);
        QCOMPARE(m_road->overlayTexts(),
                 (QStringList {QStringLiteral("開啟設定視窗"), QStringLiteral("翻譯整個畫面")}));
        QVERIFY(!m_road->delegate().glassView()->isProcessing());
        QCOMPARE(m_road->delegate().glassView()->translationActionState(),
                 TranslationActionState::retranslate);

        // The first line's overlay lies above the second's, as their sources do.
        const auto views = m_road->delegate().glassView()->overlayViews();
        QVERIFY(views.at(0)->geometry().top() < views.at(1)->geometry().top());

        // autoCopy, turned on in initTestCase, puts both translations on the clipboard in reading
        // order, one to a line.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("開啟設定視窗\n翻譯整個畫面"));
        QTRY_VERIFY(!HistoryManager::shared().history().isEmpty());
        const HistoryItem newest = HistoryManager::shared().history().first();
        QCOMPARE(newest.originalText,
                 QStringLiteral("Open the settings window\nTranslate the whole screen"));
        QCOMPARE(newest.translatedText, QStringLiteral("開啟設定視窗\n翻譯整個畫面"));
        m_road->saveScreen(QStringLiteral("overlay-road.png"));
    }

    // On another program's window frame only its title is text: the buttons beside it, which a
    // recognizer reads as a row of framed ideographs, are left out.
    void framesGiveOnlyTheirTitles()
    {
        const QString title = QStringLiteral("Open the settings window");
        const QRect panel = m_road->delegate().window()->frameGeometry();
        QWidget framed;
        framed.setWindowTitle(title);
        // setGeometry places the area inside the frame, so the title bar lies just above the
        // panel's centre. With 100 pixels more on each side, the window's left and right edges
        // stay outside the panel.
        framed.setGeometry(panel.left() - 100, panel.center().y(), panel.width() + 200,
                           panel.height());
        framed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&framed));
        // Until the window manager has added its frame both tops are equal, and barHeight below
        // would be 0.
        QTRY_VERIFY(framed.frameGeometry().top() < framed.geometry().top());
        m_road->delegate().window()->raise();
        QTest::qWait(300);

        const GlassView *view = m_road->delegate().glassView();
        const QRectF area
            = QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).adjusted(2, 2, -2, -2);
        // Turns a screen box into fractions of the area, with y measured from the bottom. In an
        // area with top 100 and height 200, a box with top 110 and height 20 gets y = 1 - (129 + 1
        // - 100) / 200 = 0.85 and height 0.1. The + 1 is there because QRect::bottom() is the last
        // row inside the box.
        const auto inArea = [&area](const QRect &box) {
            return QRectF((box.x() - area.x()) / area.width(),
                          1.0 - (box.bottom() + 1 - area.y()) / area.height(),
                          box.width() / area.width(), box.height() / area.height());
        };
        const int barTop = framed.frameGeometry().top();
        const int barHeight = framed.geometry().top() - barTop;
        // The title and the ideographs both lie in the title bar, and the third line lies in the
        // window's content. Just the ideographs must be dropped.
        const QList<RecognizedLine> lines {
            {title, inArea(QRect(int(area.x()) + 40, barTop + 2, 150, barHeight - 4))},
            {QStringLiteral("回回園"),
             inArea(QRect(int(area.right()) - 60, barTop + 2, 50, barHeight - 4))},
            {QStringLiteral("Translate the whole screen"),
             inArea(QRect(int(area.x()) + 40, framed.geometry().top() + 30, 180, 16))}};
        m_road->delegate().setRecognizerForTesting(
            [lines](const QImage &, double) { return lines; });
        m_road->delegate().captureAndTranslate();
        // Waiting for at least two overlays and then a little longer gives an unwanted third one
        // time to appear, so the comparison can catch it.
        QTRY_VERIFY_WITH_TIMEOUT(m_road->overlayTexts().size() >= 2, 20000);
        QTest::qWait(200);
        QCOMPARE(m_road->overlayTexts(),
                 (QStringList {QStringLiteral("開啟設定視窗"), QStringLiteral("翻譯整個畫面")}));
        m_road->delegate().setRecognizerForTesting(
            [](const QImage &image, double minimumTextHeight) {
                return TextRecognizer::shared().recognize(image, minimumTextHeight);
            });
    }
};

QTEST_MAIN(TestOverlayRoad)
#include "tst_OverlayRoad_x11.moc"
