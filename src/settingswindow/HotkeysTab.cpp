#include "settingswindow/HotkeysTab.h"

#include "localization/LocalizedString.h"
#include "platform/VirtualKeyTable.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "settingswindow/HotkeyButton.h"
#include "settingswindow/SettingsSection.h"
#include "settingswindow/SettingsView.h"
#include "settingswindow/StatusLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int recorderWidth = 150;
constexpr int recorderHeight = 28;
} // namespace

void HotkeysTab::storeHotkey(quint32 modifiers, quint16 keyCode, const QString &displayText)
{
    UserDefaults &store = UserDefaults::standard();
    store.set(SettingsKeys::hotkeyModifiers, qint64(modifiers));
    store.set(SettingsKeys::hotkeyCode, qint64(keyCode & 0xFFFF));
    store.set(SettingsKeys::hotkeyString, displayText);
    NotificationCenter::shared().post(Notifications::updateGlobalHotkey);
}

void HotkeysTab::clearHotkey()
{
    UserDefaults &store = UserDefaults::standard();
    store.remove(SettingsKeys::hotkeyModifiers);
    store.remove(SettingsKeys::hotkeyCode);
    store.remove(SettingsKeys::hotkeyString);
    NotificationCenter::shared().post(Notifications::updateGlobalHotkey);
}

QString HotkeysTab::storedHotkeyText()
{
    // Told by the stored key, not the stored text, which an older version wrote with symbols.
    const UserDefaults &store = UserDefaults::standard();
    return HotkeyButton::displayText(quint32(Settings::hotkeyModifiers(store)),
                                     Settings::hotkeyCode(store));
}

void HotkeysTab::connectToSettings(HotkeyButton *recorder, HotkeyAcceptance accepts)
{
    // The resting title starts as the stored hot key, so ending a recording without a new
    // combination shows the hot key that is still in force.
    recorder->stopRecording(storedHotkeyText());
    recorder->onHotkeyChanged = [accepts = std::move(accepts)](quint32 modifiers, quint16 keyCode,
                                                               const QString &displayText) {
        if (accepts && !accepts(modifiers, keyCode))
            return false;
        storeHotkey(modifiers, keyCode, displayText);
        return true;
    };
    // The footer promises that Escape clears the hot key.
    recorder->onHotkeyCleared = [] {
        clearHotkey();
        return storedHotkeyText();
    };
}

HotkeysTab::HotkeysTab(SettingsView &view)
{
    auto *layout = new QVBoxLayout(this);
    auto *section = new SettingsSection(view.texts(), QStringLiteral("全域快捷鍵"), this);
    layout->addWidget(section);
    layout->addStretch(1);

    m_recorder = new HotkeyButton;
    m_recorder->setObjectName(QStringLiteral("hotkeyRecorder"));
    // At least the usual size, and as wide as the recording prompt in every language.
    m_recorder->setMinimumSize(recorderWidth, recorderHeight);
    m_recorder->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    QWidget *row = section->addLabeledRow(QStringLiteral("顯示 / 隱藏翻譯視窗："), m_recorder);
    // The row's title takes the room the recorder leaves and gives way to the prompt, on two
    // lines only where it must.
    if (auto *title = row->findChild<QLabel *>())
        title->setWordWrap(true);
    if (auto *rowLayout = qobject_cast<QBoxLayout *>(row->layout())) {
        rowLayout->setStretch(0, 1);
        rowLayout->setStretch(1, 0);
    }

    m_refusal = new QLabel;
    m_refusal->setObjectName(QStringLiteral("hotkeyRefusal"));
    m_refusal->setWordWrap(true);
    StatusLine::setTone(m_refusal, StatusLine::Tone::warning);
    m_refusal->hide();
    section->addRow(m_refusal);
    view.texts().add([this] { m_refusal->setText(localizedString(m_refusalKey)); });

    connectToSettings(m_recorder, [this, &view](quint32 modifiers, quint16 keyCode) {
        showRefusal(view.hotkeyRefusal ? view.hotkeyRefusal(modifiers, keyCode) : QString());
        return m_refusalKey.isEmpty();
    });
    // Escape puts the default back: no refusal is left to tell.
    m_recorder->onHotkeyCleared = [this, clear = std::move(m_recorder->onHotkeyCleared)] {
        showRefusal({});
        return clear();
    };

    view.addRefresh([this] {
        if (m_recorder->isRecording())
            return;
        const QString stored = storedHotkeyText();
        if (m_recorder->text() != stored)
            m_recorder->stopRecording(stored);
    });
    view.texts().add([this] {
        if (m_recorder->isRecording())
            m_recorder->setText(localizedString(QStringLiteral("請按下組合鍵... (按 ESC 取消)")));
    });

    auto *fixed = new QLabel(
        VirtualKeyTable::displayText(VirtualKeyTable::optionFlag, VirtualKeyTable::returnKeyCode));
    fixed->setForegroundRole(QPalette::PlaceholderText);
    view.texts().add([fixed] {
        fixed->setToolTip(
            localizedString(QStringLiteral("按住 Alt，再按主鍵盤上的 Return（↩）鍵")));
    });
    section->addLabeledRow(QStringLiteral("翻譯目前區域："), fixed);
    section->addFooterText(
        QStringLiteral("設定後，可在任何情境下呼叫/隱藏翻譯板。默認為 Alt+T。欲清除請按 ESC。"));
}

void HotkeysTab::showRefusal(const QString &reasonKey)
{
    m_refusalKey = reasonKey;
    m_refusal->setText(localizedString(reasonKey));
    m_refusal->setVisible(!reasonKey.isEmpty());
}
