/*
 * Lays out the translation settings and links their changes to the rest of the program. The
 * controls write through SettingsView, whose next pass runs the handlers registered here; these
 * drop a stale connection test, derive the target language or post notifications. State that
 * depends on other settings, such as the enabled target picker and the visible privacy section, is
 * set in refresh callbacks instead. The view keeps these callbacks with plain pointers to the tab
 * and some of its widgets, so those have to live as long as the view goes on refreshing.
 */
#include "settingswindow/TranslationTab.h"

#include "engines/RemoteConsent.h"
#include "localization/AppLanguage.h"
#include "localization/LocalizedString.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settingswindow/ConnectionTestSection.h"
#include "settingswindow/ContactAddresses.h"
#include "settingswindow/EngineSettingsSections.h"
#include "settingswindow/SettingsControls.h"
#include "settingswindow/SettingsSection.h"
#include "settingswindow/SettingsView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Empty when the stored number matches no known engine; callers have to handle that.
std::optional<TranslationEngine> selectedEngine(const SettingsView &view)
{
    return TranslationEngines::fromRawValue(view.shownInteger(SettingsKeys::translationEngine));
}
} // namespace

TranslationTab::TranslationTab(SettingsView &view)
    : m_view(view)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    layout->addWidget(makeEngineAndLanguageSection());
    layout->addWidget(makePrivacySection());
    layout->addWidget(makeOperationSection());
    layout->addWidget(new EngineSettingsSections(view, this));
    layout->addWidget(new ConnectionTestSection(view, this));
    layout->addStretch(1);
}

SettingsSection *TranslationTab::makeEngineAndLanguageSection()
{
    auto *section = new SettingsSection(m_view.texts(), QStringLiteral("引擎與語系"), this);
    // The numbers are what gets stored and later passed to TranslationEngines::fromRawValue(), so
    // giving an entry another number changes what existing settings mean.
    QComboBox *engine
        = SettingsControls::picker(m_view, SettingsKeys::translationEngine,
                                   {
                                       {qint64(0), QStringLiteral("Apertium 翻譯")},
                                       {qint64(1), QStringLiteral("Google 翻譯")},
                                       {qint64(2), QStringLiteral("Microsoft Azure 翻譯")},
                                       {qint64(3), QStringLiteral("Gemini")},
                                       {qint64(4), QStringLiteral("DeepL")},
                                       {qint64(5), QStringLiteral("OpenAI")},
                                       {qint64(6), QStringLiteral("Claude")},
                                       {qint64(7), QStringLiteral("OpenAI 相容 API")},
                                   });
    engine->setObjectName(SettingsKeys::translationEngine);
    section->addLabeledRow(QStringLiteral("翻譯引擎"), engine);
    m_view.onSettingChanged(SettingsKeys::translationEngine,
                            [this] { translationEngineChanged(); });

    QCheckBox *follow = SettingsControls::toggle(
        m_view, SettingsKeys::targetLanguageFollowsInterface, QStringLiteral("跟隨介面語言"));
    follow->setObjectName(SettingsKeys::targetLanguageFollowsInterface);
    section->addRow(follow);
    // Ticking the box stores true, and this handler then stores the interface language's code. The
    // target handler below is registered later, so it sees a changed code in the same pass.
    m_view.onSettingChanged(SettingsKeys::targetLanguageFollowsInterface,
                            [this] { followInterfaceLanguageChanged(); });

    QComboBox *target
        = SettingsControls::picker(m_view, SettingsKeys::targetLanguageCode,
                                   {
                                       {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
                                       {QStringLiteral("zh-Hans"), QStringLiteral("簡體中文")},
                                       {QStringLiteral("en"), QStringLiteral("英文")},
                                       {QStringLiteral("ja"), QStringLiteral("日文")},
                                       {QStringLiteral("ko"), QStringLiteral("韓文")},
                                   });
    target->setObjectName(SettingsKeys::targetLanguageCode);
    section->addLabeledRow(QStringLiteral("目標語言"), target);
    QPointer<QComboBox> guardedTarget(target);
    // While the target follows the interface language it is derived, so the picker is locked
    // against a choice that the next sync would overwrite.
    m_view.addRefresh([this, guardedTarget] {
        if (guardedTarget)
            guardedTarget->setEnabled(
                !m_view.shownBoolean(SettingsKeys::targetLanguageFollowsInterface));
    });
    m_view.onSettingChanged(SettingsKeys::targetLanguageCode, [this] {
        NotificationCenter::shared().post(Notifications::targetLanguageChanged,
                                          m_view.shownString(SettingsKeys::targetLanguageCode));
    });
    return section;
}

SettingsSection *TranslationTab::makePrivacySection()
{
    auto *section = new SettingsSection(m_view.texts(), QStringLiteral("資料傳送與隱私"), this);
    section->setObjectName(QStringLiteral("privacySection"));
    auto *notice = new QLabel;
    notice->setWordWrap(true);
    notice->setForegroundRole(QPalette::PlaceholderText);
    QFont caption = notice->font();
    // Nine tenths of the label's size: 10 pt becomes 9 pt.
    caption.setPointSizeF(caption.pointSizeF() * 0.9);
    notice->setFont(caption);
    section->addRow(notice);
    auto *consent = new QCheckBox;
    consent->setObjectName(QStringLiteral("remoteTranslationConsent"));
    section->addRow(consent);
    connect(consent, &QCheckBox::toggled, this, [this](bool on) { m_view.setRemoteConsent(on); });

    QLabel *link = section->addFooterText();
    link->setOpenExternalLinks(true);
    link->setTextFormat(Qt::RichText);
    // The two-argument arg() replaces both markers in one pass, so a percent sequence in the
    // address is not taken for a marker. Both parts are escaped because the label renders rich
    // text.
    m_view.texts().add([link] {
        link->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                          .arg(ContactAddresses::privacyPolicyURL().toHtmlEscaped(),
                               localizedString(QStringLiteral("閱讀隱私權政策")).toHtmlEscaped()));
    });

    m_view.addRefresh([this, section, notice, consent] {
        const auto engine = selectedEngine(m_view);
        const auto service = engine ? remoteServiceName(*engine) : std::nullopt;
        // Without a remote service the section is hidden and its texts are left as they were; they
        // are rewritten when a service is selected again.
        section->setVisible(service.has_value());
        if (!service)
            return;
        notice->setText(localizedFormat(
            QStringLiteral(
                "辨識或輸入的文字會傳送至 %@ 以產生翻譯；內容的處理方式受該服務的隱私政策約束。"
                "Lumivane 沒有中繼伺服器，也不會將副本傳給開發者。"),
            {*service}));
        // setChecked() emits toggled when the state changes, which would call setRemoteConsent().
        // Moving from an engine with consent to one without would then store false, drop a running
        // test and request another pass, though the user never touched the box.
        const QSignalBlocker blocker(consent);
        consent->setText(localizedFormat(QStringLiteral("允許將文字傳送至 %@"), {*service}));
        consent->setChecked(m_view.remoteTranslationConsentGranted());
    });
    return section;
}

SettingsSection *TranslationTab::makeOperationSection()
{
    auto *section = new SettingsSection(m_view.texts(), QStringLiteral("操作"), this);
    QComboBox *trigger
        = SettingsControls::picker(m_view, SettingsKeys::triggerMode,
                                   {
                                       {qint64(0), QStringLiteral("自動辨識（移動或縮放後）")},
                                       {qint64(1), QStringLiteral("手動翻譯（點擊或快捷鍵）")},
                                   });
    trigger->setObjectName(SettingsKeys::triggerMode);
    section->addLabeledRow(QStringLiteral("操作模式"), trigger);
    m_view.onSettingChanged(SettingsKeys::triggerMode,
                            [this] { m_view.refreshGlassPanelControls(); });

    // The list order differs from the stored values: double click comes first with 1, single click
    // second with 0.
    QComboBox *gesture
        = SettingsControls::picker(m_view, SettingsKeys::translationClickGesture,
                                   {
                                       {qint64(1), QStringLiteral("雙擊翻譯（建議）")},
                                       {qint64(0), QStringLiteral("單擊翻譯")},
                                   });
    gesture->setObjectName(SettingsKeys::translationClickGesture);
    section->addLabeledRow(QStringLiteral("點擊玻璃板"), gesture);
    m_view.onSettingChanged(SettingsKeys::translationClickGesture, [this] {
        NotificationCenter::shared().post(
            Notifications::translationClickGestureChanged,
            m_view.shownInteger(SettingsKeys::translationClickGesture));
    });
    section->addFooterText(QStringLiteral(
        "自動模式會在移動或縮放後翻譯；手動模式移動只做對照，使用點擊、按鈕或快捷鍵才更新。"));
    return section;
}

// Runs as a change handler inside a refresh pass, so the refresh in clearConnectionTestMessage()
// only requests another pass. The consent is therefore reloaded before the control refreshes run
// for the new engine.
void TranslationTab::translationEngineChanged()
{
    m_view.abandonRunningTest();
    m_view.clearConnectionTestMessage();
    m_view.refreshRemoteConsent();
    m_view.refreshGlassPanelControls();
}

// Also runs when following is switched off; the sync then returns at once and the last target code
// stays stored.
void TranslationTab::followInterfaceLanguageChanged()
{
    m_view.syncTargetLanguageWithInterface();
}
