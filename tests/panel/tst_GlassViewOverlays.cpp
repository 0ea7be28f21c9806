/*
 * Checks what GlassView lays over itself: error cards, and translation overlays placed on blocks
 * of recognised text. Both kinds are listed in overlayViews(), and a new card replaces whatever
 * was there. Clearing takes two steps, since widgets leave that list at once but are deleted
 * later, so tests that look for the deletion call settle() first. Settings are written before a
 * panel is built, and geometry is read right after the call that should have set it. The last test
 * fills a panel with dense text and counts overlays that are clipped, outside or overlapping.
 */
#include "panel/ErrorCardView.h"
#include "panel/GlassView.h"
#include "panel/PassThroughContainerView.h"
#include "panel/TranslationOverlayView.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/OverlayCheck.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <QTest>

namespace {
// Runs the deletions that clearOverlays schedules.
void settle()
{
    // Deferred deletions normally wait until control returns to the event loop, which doesn't
    // happen inside these tests. Sending only this event type, with a null receiver for all
    // objects, runs them now without delivering other posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct PanelFixture
{
    GlassView glass;
    // The default size is what several expected numbers rest on, such as the right edge of 476 in
    // a panel 480 wide.
    PanelFixture(int width = 480, int height = 280)
    {
        glass.resize(width, height);
        glass.show();
    }
};
} // namespace

class TestGlassViewOverlays : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }
    // Runs before each test function and each data row, so every panel starts with nothing stored,
    // which means automatic font size unless a test sets otherwise.
    void init() { TestEnvironment::clearSettings(); }

    void errorCardButtonRunsItsActionOncePerPress()
    {
        PanelFixture f;
        int runs = 0;
        QWidget *host = f.glass.showErrorCard(QStringLiteral("翻譯失敗"), QStringLiteral("逾時"),
                                              QStringLiteral("重試"), [&runs] { ++runs; });
        auto *card = qobject_cast<ErrorCardView *>(host);
        QVERIFY(card);
        // Showing a card with an action also switches the panel's own translate action to retry,
        // and the card counts as an overlay.
        QCOMPARE(f.glass.translationActionState(), TranslationActionState::retry);
        QCOMPARE(f.glass.overlayViews().size(), 1);
        QVERIFY(card->actionButton());
        QCOMPARE(card->actionButton()->text(), QStringLiteral("重試"));

        QTest::mouseClick(card->actionButton(), Qt::LeftButton);
        // The exact counts catch both a handler connected twice, which would give 2 here, and one
        // dropped after its first use, which would leave the next count at 1.
        QCOMPARE(runs, 1);
        // The card stays and keeps its button: a second press runs it again, once.
        QTest::mouseClick(card->actionButton(), Qt::LeftButton);
        QCOMPARE(runs, 2);
        QVERIFY(card->actionButton()->isEnabled());

        // A new capture clears the panel.
        QPointer<QWidget> watched = host;
        f.glass.clearOverlays();
        // The card is only scheduled for deletion at this point; without this call watched would
        // still point at it.
        settle();
        QVERIFY(watched.isNull());
        QVERIFY(f.glass.overlayViews().isEmpty());
    }

    void errorCardWithoutActionHasNoButton_data()
    {
        QTest::addColumn<QString>("actionTitle");
        QTest::addColumn<bool>("withAction");
        QTest::newRow("no action") << "重試" << false;
        QTest::newRow("no title") << "" << true;
    }
    void errorCardWithoutActionHasNoButton()
    {
        QFETCH(QString, actionTitle);
        QFETCH(bool, withAction);
        PanelFixture f;
        // Left unassigned, this is an empty std::function, which tells the panel that there is
        // nothing to run. The card then has no button even though a title was passed.
        std::function<void()> action;
        if (withAction)
            action = [] {};
        auto *card = qobject_cast<ErrorCardView *>(f.glass.showErrorCard(
            QStringLiteral("沒有偵測到文字"), QStringLiteral("請移動面板"), actionTitle, action));
        QVERIFY(card);
        QVERIFY(!card->actionButton());
        // Searches the whole card, because a null actionButton() alone would not rule out a button
        // that is present but not reported.
        QVERIFY(!card->findChild<QPushButton *>());
    }

    void errorCardIsCentredBelowTheMiddle_data()
    {
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("minWidth");
        QTest::addColumn<int>("maxWidth");
        // Widths run from 280 to 380: a short message still gets 280, a long one stops at 380 and
        // wraps.
        QTest::newRow("short message") << QSize(480, 280) << "請重試。" << 280 << 280;
        QTest::newRow("long message wraps within 380")
            << QSize(480, 280)
            << QString("The screen could not be captured because the display server refused "
                       "the request. Make sure you run an X11 session and try again.")
            << 380 << 380;
        // The panel's width comes before the 280 minimum: 300 - 48 = 252, which leaves 24 on
        // either side of the centred card.
        QTest::newRow("narrow panel keeps the card inside")
            << QSize(300, 280) << "A message long enough to be wider than the narrow panel." << 252
            << 252;
    }
    void errorCardIsCentredBelowTheMiddle()
    {
        QFETCH(QSize, panel);
        QFETCH(QString, message);
        QFETCH(int, minWidth);
        QFETCH(int, maxWidth);
        PanelFixture f(panel.width(), panel.height());
        QWidget *card = f.glass.showErrorCard(QStringLiteral("無法擷取畫面"), message,
                                              QStringLiteral("重試"), [] {});
        const QRect frame = card->geometry();
        QVERIFY2(frame.width() >= minWidth && frame.width() <= maxWidth,
                 qPrintable(QString::number(frame.width())));
        // QRect::center() rounds down to a whole pixel, so half a pixel is added back. A card 280
        // wide in a panel of 480 covers 100 to 379; its center is 239, and 239.5 lies within 1 of
        // 240.
        QVERIFY(qAbs(frame.center().x() + 0.5 - panel.width() / 2.0) <= 1);
        // The target is 8 pixels below the middle, so 280 / 2 + 8 = 148 in the first row. The
        // tolerance of 1 covers odd heights and widths.
        QVERIFY(qAbs(frame.top() + frame.height() / 2.0 - (panel.height() / 2.0 + 8)) <= 1);
        // Guards against a card that is centred correctly but squashed too flat to read.
        QVERIFY(frame.height() >= card->sizeHint().height() / 2);

        // It stays centred as the panel resizes, taller when its message wraps more.
        f.glass.resize(panel.width() + 200, panel.height() + 100);
        // Read with no event loop in between, so the panel must move the card while it handles the
        // resize. It must also be the same widget, because card still points at it. For the first
        // row the new centre is 340 across and 380 / 2 + 8 = 198 down.
        const QRect moved = card->geometry();
        QVERIFY(qAbs(moved.center().x() + 0.5 - (panel.width() + 200) / 2.0) <= 1);
        QVERIFY(qAbs(moved.top() + moved.height() / 2.0 - ((panel.height() + 100) / 2.0 + 8)) <= 1);
    }

    void longMessageMakesTheCardTaller()
    {
        PanelFixture f;
        // The height is copied out as a number because the second showErrorCard() call replaces
        // this card.
        const int shortHeight
            = f.glass.showErrorCard("翻譯失敗", "短訊息", "重試", [] {})->height();
        // Twenty repeats make 140 characters. The width can't pass 380, so the extra text has to
        // show up as height.
        const int longHeight
            = f.glass
                  .showErrorCard("翻譯失敗", QString("很長的錯誤訊息").repeated(20), "重試", [] {})
                  ->height();
        QVERIFY2(longHeight > shortHeight + 30,
                 qPrintable(QStringLiteral("%1 vs %2").arg(longHeight).arg(shortHeight)));
    }

    void aCardReplacesOverlaysAndAnEarlierCard()
    {
        PanelFixture f;
        f.glass.addTranslationOverlay(QStringLiteral("Hello"), QRectF(20, 20, 100, 20),
                                      std::nullopt);
        QPointer<QWidget> overlay = f.glass.overlayViews().value(0);
        QPointer<QWidget> first = f.glass.showErrorCard("無法擷取畫面", "一", "重試", [] {});
        QWidget *second = f.glass.showErrorCard("翻譯失敗", "二", "重試", [] {});
        // Both the overlay and the first card are only scheduled for deletion by the calls above.
        // The QPointers turn null here, and the list must hold the second card alone.
        settle();
        QVERIFY(overlay.isNull());
        QVERIFY(first.isNull());
        QCOMPARE(f.glass.overlayViews(), QList<QPointer<QWidget>> {second});
    }

    void overlaysArePlacedAndLetPressesThrough()
    {
        PanelFixture f;
        // A block 4 wide is too narrow for any overlay and is skipped without leaving an entry in
        // the list, so the indexes below start at the next block.
        f.glass.addTranslationOverlay(QStringLiteral("tiny"), QRectF(20, 20, 4, 20), std::nullopt);
        QVERIFY(f.glass.overlayViews().isEmpty());

        f.glass.addTranslationOverlay(QStringLiteral("你好"), QRectF(20, 20, 60, 20), 100.0);
        // This block ends at x = 470 and has only 10 pixels to its right, so any real widening has
        // to go to the left.
        f.glass.addTranslationOverlay(QStringLiteral("World"), QRectF(440, 60, 30, 20),
                                      std::nullopt);
        QCOMPARE(f.glass.overlayViews().size(), 2);
        auto *first = qobject_cast<TranslationOverlayView *>(f.glass.overlayViews()[0]);
        auto *second = qobject_cast<TranslationOverlayView *>(f.glass.overlayViews()[1]);
        QVERIFY(first && second);
        QVERIFY(qobject_cast<PassThroughContainerView *>(first));
        QVERIFY(first->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(first->parentWidget(), &f.glass);
        // childAt() passes over widgets that are transparent for mouse events. Null at the
        // overlay's centre therefore means that a press there reaches the panel itself, as if the
        // overlay were absent.
        QCOMPARE(f.glass.childAt(first->geometry().center()), nullptr);
        // A block near the right edge widens leftwards and ends 4 inside the panel.
        QCOMPARE(second->layoutFrame().right(), 476.0);
        QCOMPARE(first->fit().fontSize, 18.0); // automatic: 0.9 × 20

        // Cleared overlays leave the panel at once, before their deletion runs.
        QPointer<QWidget> cleared = first;
        f.glass.clearOverlays();
        QVERIFY(f.glass.overlayViews().isEmpty());
        // The QPointer must still be set here: the overlay is hidden first and destroyed later, so
        // nothing stale stays on screen in between.
        QVERIFY(cleared && !cleared->isVisible());
        settle();
        QVERIFY(cleared.isNull());
        // overlayViews() was already empty before the deletion, so the widget tree is searched as
        // well to show that no overlay is left behind as a child.
        QVERIFY(f.glass.findChildren<TranslationOverlayView *>().isEmpty());
    }

    void overlayFontSizeFollowsTheSettings_data()
    {
        QTest::addColumn<QVariant>("isAuto");
        QTest::addColumn<QVariant>("fontSize");
        QTest::addColumn<double>("expected");
        // A fixed size applies only when isFontSizeAuto holds a real false. The text "no" is not a
        // bool, so it counts as automatic and the stored 30 is ignored. Fixed sizes default to 20
        // and are held between 12 and 48.
        QTest::newRow("nothing stored: automatic") << QVariant() << QVariant() << 18.0;
        QTest::newRow("automatic stored as text") << QVariant("no") << QVariant(30.0) << 18.0;
        QTest::newRow("fixed, size absent") << QVariant(false) << QVariant() << 20.0;
        QTest::newRow("fixed 30") << QVariant(false) << QVariant(30.0) << 30.0;
        QTest::newRow("fixed 8 clamps to 12") << QVariant(false) << QVariant(8.0) << 12.0;
        QTest::newRow("fixed 60 clamps to 48") << QVariant(false) << QVariant(60.0) << 48.0;
    }
    void overlayFontSizeFollowsTheSettings()
    {
        QFETCH(QVariant, isAuto);
        QFETCH(QVariant, fontSize);
        UserDefaults &store = UserDefaults::standard();
        // An invalid value means that the key stays absent, as init() left it, so the defaults are
        // tested and not a stored null.
        if (isAuto.isValid())
            store.set(SettingsKeys::isFontSizeAuto, isAuto);
        if (fontSize.isValid())
            store.set(SettingsKeys::fontSize, fontSize);
        PanelFixture f;
        // At a block height of 20 the automatic size is 0.9 × 20 = 18. No fixed row expects 18, so
        // a result can't be right by way of the wrong branch.
        f.glass.addTranslationOverlay(QStringLiteral("Hi"), QRectF(20, 20, 200, 20), std::nullopt);
        auto *overlay = qobject_cast<TranslationOverlayView *>(f.glass.overlayViews().value(0));
        QVERIFY(overlay);
        QTEST(overlay->fit().fontSize, "expected");
    }

    // Lines of small text at normal spacing leave less room down to the next block than one
    // line of the overlay font needs: every overlay must still show its glyphs whole, stay
    // inside the panel and leave the overlays below it alone.
    void denseBlocksNeverClipOrCover_data()
    {
        QTest::addColumn<double>("blockHeight");
        QTest::addColumn<double>("gap");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        const QString shortLatin = QStringLiteral("Open file");
        const QString latin = QStringLiteral("Settings and privacy for every account");
        const QString longLatin = QStringLiteral(
            "The northern ridge trail reopened after the spring thaw, and volunteers rebuilt "
            "three footbridges along the lower switchbacks before the summer season began");
        const QString cjk = QStringLiteral("設定與隱私權，以及每個帳號的通知");
        const QString longCjk = QStringLiteral(
            "這個應用程式會辨識畫面上的文字，並在原處顯示翻譯，讓你不必離開正在閱讀的視窗。");
        // Block height plus gap is the distance from one line to the next, from 14 in this row,
        // where the blocks touch, to 40 for the headings. Long texts on small blocks are the hard
        // cases, since the overlay can't grow downwards without reaching its neighbour.
        QTest::newRow("13 px lines touching") << 14.0 << 0.0 << shortLatin << 1;
        QTest::newRow("13 px at normal spacing") << 15.0 << 3.0 << latin << 1;
        QTest::newRow("14 px CJK") << 16.0 << 4.0 << cjk << 1;
        QTest::newRow("15 px, long text") << 17.0 << 4.0 << longLatin << 1;
        QTest::newRow("15 px, long CJK") << 17.0 << 5.0 << longCjk << 1;
        QTest::newRow("18 px, roomy") << 22.0 << 8.0 << latin << 1;
        QTest::newRow("headings, long text") << 30.0 << 10.0 << longLatin << 1;
        QTest::newRow("table cells") << 15.0 << 5.0 << latin << 4;
        QTest::newRow("buttons side by side, CJK") << 16.0 << 6.0 << cjk << 2;
    }
    void denseBlocksNeverClipOrCover()
    {
        QFETCH(double, blockHeight);
        QFETCH(double, gap);
        QFETCH(QString, text);
        QFETCH(int, columns);
        PanelFixture f(480, 344);
        // One column of wide blocks, or a grid of cells 24 apart.
        const double cellWidth = columns == 1 ? 300 : 456.0 / columns - 24;
        // Four columns give cells of 456 / 4 - 24 = 90, two give 204. With the left margin of 12,
        // both grids end at x = 444, inside the panel's 480.
        QList<QRectF> blocks;
        QStringList translations;
        // A row is added only if it ends at 340 or above, 4 short of the panel's bottom edge.
        // Touching blocks of 14 give 22 rows, from 30 to 338; table cells give 15 rows of 4, so 60
        // blocks.
        for (double top = 30; top + blockHeight <= 340; top += blockHeight + gap) {
            for (int column = 0; column < columns; ++column) {
                // blocks and translations are filled in step, so the same index in both lists
                // belongs to the same overlay.
                blocks.append(QRectF(12 + column * (cellWidth + 24), top, cellWidth, blockHeight));
                translations.append(text);
            }
        }
        const OverlayFindings findings = placeAndCheckOverlays(f.glass, blocks, translations);
        // Comes first because the zero counts below would also hold if overlays that don't fit
        // were simply left out.
        QCOMPARE(findings.overlays, blocks.size());
        QCOMPARE(findings.clipped, 0);
        QCOMPARE(findings.outside, 0);
        QCOMPARE(findings.overlapping, 0);
    }
};

// As the class with Q_OBJECT lives in this .cpp, its generated moc code is included below it; the
// build must run moc on this source.
QTEST_MAIN(TestGlassViewOverlays)
#include "tst_GlassViewOverlays.moc"
