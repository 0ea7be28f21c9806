/*
 * Checks the table that ties Mac key codes to Qt keys, X11 keysyms and shortcut text, and the
 * conversion between Mac modifier flags and Qt modifiers. Each lookup is tested together with its
 * way back, so a wrong or doubled entry shows up from one side or the other. The data slots fill
 * rows that the slot of the same name fetches by column name. Rows share nothing, except that the
 * display text check puts a translator into the application for part of a row.
 */
#include "platform/DesktopKeyNames.h"
#include "platform/VirtualKeyTable.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <QTest>

#include <X11/keysym.h>

using namespace VirtualKeyTable;

class TestVirtualKeyTable : public QObject
{
    Q_OBJECT
private slots:
    void knownKeys_data()
    {
        // A value streamed into a row must have exactly its column's type, and QFETCH asks for
        // that type again. The int and quint32 casts in the rows are there because Qt::Key values
        // and the keysym macros have other types.
        QTest::addColumn<int>("macCode");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<quint32>("keysym");
        // Code 0 is a real key, so a lookup cannot use 0 for "no key"; the results are optionals
        // for that reason.
        QTest::newRow("A") << 0 << int(Qt::Key_A) << quint32(XK_a);
        QTest::newRow("T") << 17 << int(Qt::Key_T) << quint32(XK_t);
        QTest::newRow("K") << 40 << int(Qt::Key_K) << quint32(XK_k);
        // Codes do not follow the digits: 1 has code 18, so counting up would give 22 for 5, but
        // the table must say 23.
        QTest::newRow("5 before 6 in the codes") << 23 << int(Qt::Key_5) << quint32(XK_5);
        QTest::newRow("Return") << 36 << int(Qt::Key_Return) << quint32(XK_Return);
        // Return (36) and keypad Enter (76) stay apart in all three columns; if they shared a Qt
        // key or keysym, the way back could give one code for both.
        QTest::newRow("keypad Enter") << 76 << int(Qt::Key_Enter) << quint32(XK_KP_Enter);
        QTest::newRow("Space") << 49 << int(Qt::Key_Space) << quint32(XK_space);
        QTest::newRow("Backspace") << 51 << int(Qt::Key_Backspace) << quint32(XK_BackSpace);
        QTest::newRow("forward Delete") << 117 << int(Qt::Key_Delete) << quint32(XK_Delete);
        QTest::newRow("Escape") << 53 << int(Qt::Key_Escape) << quint32(XK_Escape);
        QTest::newRow("F1") << 122 << int(Qt::Key_F1) << quint32(XK_F1);
        QTest::newRow("F5") << 96 << int(Qt::Key_F5) << quint32(XK_F5);
        QTest::newRow("F12") << 111 << int(Qt::Key_F12) << quint32(XK_F12);
        QTest::newRow("grave") << 50 << int(Qt::Key_QuoteLeft) << quint32(XK_grave);
        QTest::newRow("left arrow") << 123 << int(Qt::Key_Left) << quint32(XK_Left);
        QTest::newRow("up arrow") << 126 << int(Qt::Key_Up) << quint32(XK_Up);
    }
    void knownKeys()
    {
        QFETCH(int, macCode);
        QFETCH(int, qtKey);
        QFETCH(quint32, keysym);
        // The expected value is wrapped in an optional so both sides have one type, and an empty
        // result fails the comparison instead of being dereferenced.
        QCOMPARE(qtKeyForMacCode(macCode), std::optional<int>(qtKey));
        QCOMPARE(macCodeForQtKey(qtKey), std::optional<int>(macCode));
        QCOMPARE(keysymForMacCode(macCode), std::optional<quint32>(keysym));
        QCOMPARE(macCodeForKeysym(keysym), std::optional<int>(macCode));
    }

    // Every code the table knows comes back from its Qt key, so a key the recorder stores is the
    // key the grab registers and the menu shows.
    void everyCodeRoundTrips()
    {
        int known = 0;
        for (int code = 0; code < 128; ++code) {
            const std::optional<int> key = qtKeyForMacCode(code);
            if (!key)
                continue;
            ++known;
            // This holds only while no two codes share a Qt key or a keysym, as the reverse lookup
            // can return just one of them.
            QCOMPARE(macCodeForQtKey(*key), std::optional<int>(code));
            QCOMPARE(macCodeForKeysym(*keysymForMacCode(code)), std::optional<int>(code));
        }
        // Without this, a table that knows no key would skip each code and still pass.
        QVERIFY(known > 0);
    }

    void unknownKeys()
    {
        // Gaps inside the range, its last code 127, the first one past it, a large one and a
        // negative one: the lookup must answer with nothing, not index outside its data.
        for (int code : {10, 52, 54, 55, 56, 127, 128, 65535, -1}) {
            QCOMPARE(qtKeyForMacCode(code), std::nullopt);
            QCOMPARE(keysymForMacCode(code), std::nullopt);
        }
        // A modifier pressed alone has no code here, and Qt key 0 is unknown although Mac code 0
        // is the A key.
        for (int key : {int(Qt::Key_Control), int(Qt::Key_Alt), int(Qt::Key_unknown), 0})
            QCOMPARE(macCodeForQtKey(key), std::nullopt);
    }

    // Keys are written as this desktop writes them, the modifiers in one fixed order; the
    // menus, written by Qt, say the same.
    void displayText_data()
    {
        QTest::addColumn<qint64>("flags");
        QTest::addColumn<int>("macCode");
        QTest::addColumn<QString>("text");
        QTest::newRow("the default") << optionFlag << 17 << "Alt+T";
        // The flags are combined in another order than the text shows them, as the order of the
        // names comes from the table and not from the caller.
        QTest::newRow("all four in their order")
            << (commandFlag | shiftFlag | optionFlag | controlFlag) << 18
            << "Super+Ctrl+Alt+Shift+1";
        // 0x800000 is bit 23, one of the bits that otherBitsAreIgnored also feeds in; it must add
        // nothing to the text.
        QTest::newRow("Super and a function key, its own flag ignored")
            << (commandFlag | 0x800000) << 96 << "Super+F5";
        QTest::newRow("the translate key") << optionFlag << 36 << "Alt+Return";
        QTest::newRow("a symbol key") << (controlFlag | shiftFlag) << 44 << "Ctrl+Shift+/";
        QTest::newRow("a key alone") << qint64(0) << 123 << "Left";
        // With no Qt key for the code, displayText checks this row's text and skips the comparison
        // with the menu.
        QTest::newRow("a code the table does not hold") << controlFlag << 200 << "";
    }
    void displayText()
    {
        QFETCH(qint64, flags);
        QFETCH(int, macCode);
        QFETCH(QString, text);
        // The namespace has to be written out, because inside the class the test slot of the same
        // name hides the function.
        QCOMPARE(VirtualKeyTable::displayText(flags, macCode), text);
        if (const auto key = qtKeyForMacCode(macCode)) {
            DesktopKeyNames names;
            // NativeText takes the modifier and key names from the installed translators, so this
            // one must be in place before toString runs. It is taken out again so that the next
            // row starts without it; if a comparison fails first, the translator's own destructor
            // removes it.
            QCoreApplication::installTranslator(&names);
            const QKeySequence menuShortcut(
                QKeyCombination(qtModifiersForMacFlags(flags), Qt::Key(*key)));
            QCOMPARE(menuShortcut.toString(QKeySequence::NativeText), text);
            QCoreApplication::removeTranslator(&names);
        }
    }

    void modifierFlags_data()
    {
        QTest::addColumn<qint64>("flags");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("none") << qint64(0) << Qt::KeyboardModifiers();
        QTest::newRow("Option is Alt") << optionFlag << Qt::KeyboardModifiers(Qt::AltModifier);
        // On this desktop Qt's MetaModifier is the Super key, and ControlModifier stays Control,
        // unlike Qt's swapped roles on a Mac.
        QTest::newRow("Command is Super") << commandFlag << Qt::KeyboardModifiers(Qt::MetaModifier);
        QTest::newRow("Control") << controlFlag << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Command Shift")
            << (commandFlag | shiftFlag) << (Qt::MetaModifier | Qt::ShiftModifier);
        QTest::newRow("all four") << (commandFlag | shiftFlag | optionFlag | controlFlag)
                                  << (Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier
                                      | Qt::ControlModifier);
    }
    void modifierFlags()
    {
        QFETCH(qint64, flags);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QCOMPARE(qtModifiersForMacFlags(flags), modifiers);
        // The way back gives the same number because the rows hold no bits besides the four
        // modifiers.
        QCOMPARE(macFlagsForQtModifiers(modifiers), flags);
    }

    void otherBitsAreIgnored()
    {
        // Caps Lock (1 << 16), the numeric-pad and function-key flags, and stray high bits.
        const qint64 others
            = (qint64(1) << 16) | (qint64(1) << 21) | (qint64(1) << 23) | (qint64(1) << 40);
        QCOMPARE(qtModifiersForMacFlags(others | optionFlag),
                 Qt::KeyboardModifiers(Qt::AltModifier));
        // Qt modifiers without a Mac flag in the table are dropped: of the three given here,
        // Control alone comes through.
        QCOMPARE(macFlagsForQtModifiers(Qt::KeypadModifier | Qt::GroupSwitchModifier
                                        | Qt::ControlModifier),
                 controlFlag);
    }
};

QTEST_GUILESS_MAIN(TestVirtualKeyTable)
#include "tst_VirtualKeyTable.moc"
