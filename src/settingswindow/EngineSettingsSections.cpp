/*
 * Builds one settings section per engine up front and shows the one that matches the selected
 * engine. sectionOf() supplies the header, footer and extra text fields, and
 * APIKeyFields::account() decides whether a section also gets a key field and a status line. Key
 * edits go to the view's APIKeyFields, which holds them until its timer or a flush saves them,
 * while the other fields are bound to settings keys. Refresh callbacks bring the key texts back
 * into the fields, switch the visible section and update its status line.
 */
#include "settingswindow/EngineSettingsSections.h"

#include "engines/TranslationEngine.h"
#include "settings/SettingsKeys.h"
#include "settingswindow/APIKeyFields.h"
#include "settingswindow/SettingsControls.h"
#include "settingswindow/SettingsSection.h"
#include "settingswindow/SettingsView.h"
#include "settingswindow/StatusLine.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
struct EngineSection
{
    QString header;
    QString firstFooterLine;
    QList<QPair<QString, QString>> fields; // settings key, label key
};

// The on-device engine leaves the switch and takes the return after it, which also gives a value
// outside the enumeration a usable section.
EngineSection sectionOf(TranslationEngine engine)
{
    const QString modelName = QStringLiteral("模型名稱");
    switch (engine) {
    case TranslationEngine::free:
        return {QStringLiteral("Google 翻譯設定"),
                QStringLiteral("API Key 為選填，若留空則使用免費版（有流量與請求頻率限制）。"),
                {}};
    case TranslationEngine::microsoft:
        return {QStringLiteral("Microsoft Azure 設定"),
                QStringLiteral("Azure 翻譯必須填寫 API Key 與對應的地區。"),
                {{SettingsKeys::microsoftApiRegion, QStringLiteral("地區")}}};
    case TranslationEngine::customAPI:
        return {
            QStringLiteral("Gemini AI 設定"), QStringLiteral("Gemini 翻譯必須填寫 API Key。"), {}};
    case TranslationEngine::deepl:
        return {QStringLiteral("DeepL 設定"),
                QStringLiteral("DeepL Free 與 Pro 金鑰皆可使用，App 會自動選擇對應端點。"),
                {}};
    case TranslationEngine::openAI:
        return {QStringLiteral("OpenAI 設定"),
                QStringLiteral("模型名稱可依你的 OpenAI 帳號權限調整。"),
                {{SettingsKeys::openAIModel, modelName}}};
    case TranslationEngine::anthropic:
        return {QStringLiteral("Claude 設定"),
                QStringLiteral("模型名稱可依你的 Anthropic 帳號權限調整。"),
                {{SettingsKeys::anthropicModel, modelName}}};
    case TranslationEngine::compatible:
        return {QStringLiteral("OpenAI 相容 API 設定"),
                QStringLiteral("可連接 OpenRouter、Ollama 或其他支援 Chat Completions "
                               "的服務；非本機網址必須使用 HTTPS。"),
                {{SettingsKeys::compatibleBaseURL, QStringLiteral("API Base URL")},
                 {SettingsKeys::compatibleModel, modelName}}};
    case TranslationEngine::apple:
        break;
    }
    return {QStringLiteral("Apertium 離線翻譯"),
            QStringLiteral("您目前選用 Apertium 離線引擎，支援無限量免費離線翻譯。"),
            {}};
}

// The section shown for a stored value: the engine's own for 1 to 7, on-device otherwise.
TranslationEngine shownSection(qint64 value)
{
    return TranslationEngines::effective(value);
}
} // namespace

// Writes *isGood on every path, so the pointer must not be null. The number is read with
// fromRawValue(), not effective(), so one that names no engine gets no message. An empty key is
// good news for the free engine, which works without one, and a warning for the other remote
// engines. The text is not trimmed, so a key of spaces counts as filled in.
QString EngineSettingsSections::apiKeyStatusMessage(qint64 engineValue, const QString &keyText,
                                                    bool *isGood)
{
    const auto engine = TranslationEngines::fromRawValue(engineValue);
    *isGood = false;
    if (!engine || *engine == TranslationEngine::apple || !keyText.isEmpty())
        return {};
    if (*engine == TranslationEngine::free) {
        *isGood = true;
        return localizedString(QStringLiteral("✓ 將使用 Google 免費版（有流量與請求頻率限制）"));
    }
    return localizedString(QStringLiteral("⚠️ API Key 為空，將無法進行翻譯！"));
}

EngineSettingsSections::EngineSettingsSections(SettingsView &view, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The raw numbers 0 to 7 are cast straight to the enumeration, so this bound and sectionOf()
    // must both grow with a new engine.
    for (int raw = 0; raw < 8; ++raw) {
        const auto engine = static_cast<TranslationEngine>(raw);
        const EngineSection content = sectionOf(engine);
        auto *section = new SettingsSection(view.texts(), content.header, this);
        section->setObjectName(QStringLiteral("engineSection%1").arg(raw));
        layout->addWidget(section);
        const auto account = APIKeyFields::account(engine);
        // An engine without an account, such as the on-device one, gets neither a key field nor a
        // status line.
        if (account) {
            auto *keyField = new QLineEdit;
            keyField->setObjectName(*account);
            keyField->setEchoMode(QLineEdit::Password);
            keyField->setMinimumWidth(260);
            section->addLabeledRow(QStringLiteral("API Key"), keyField);
            const QString name = *account;
            // textEdited fires for the user's typing but not for setText(), so the refresh below
            // cannot mark a key as unsaved.
            connect(keyField, &QLineEdit::textEdited, keyField,
                    [&view, name](const QString &text) { view.apiKeys().setText(name, text); });
            // Leaving the field or pressing Return saves at once instead of waiting for the save
            // timer.
            connect(keyField, &QLineEdit::editingFinished, keyField,
                    [&view] { view.apiKeys().flush(); });
            // Becomes null when the field is destroyed, so a refresh that runs later does nothing.
            QPointer<QLineEdit> guarded(keyField);
            view.addRefresh([&view, guarded, name] {
                // Equal text is left alone because setText() moves the cursor to the end, which
                // would disturb someone typing in the middle of a key.
                if (!guarded || guarded->text() == view.apiKeys().text(name))
                    return;
                const QSignalBlocker blocker(guarded);
                guarded->setText(view.apiKeys().text(name));
            });
        }
        for (const auto &[key, label] : content.fields) {
            QLineEdit *field = SettingsControls::textField(view, key);
            field->setObjectName(key);
            field->setMinimumWidth(260);
            section->addLabeledRow(label, field);
        }
        section->addFooterText(content.firstFooterLine);
        QLabel *status = nullptr;
        if (account) {
            section->addFooterText(
                QStringLiteral("API Key 會安全存放於系統的 Secret Service 金鑰圈。"));
            status = section->addFooterText();
            status->setObjectName(QStringLiteral("apiKeyStatus"));
        }
        view.addRefresh([&view, section, status, engine, account] {
            const qint64 value = view.shownInteger(SettingsKeys::translationEngine);
            // Each section compares the same stored value with its own engine, so no two are shown
            // together.
            section->setVisible(shownSection(value) == engine);
            // isVisibleTo() asks whether the section would show once its parent does; isVisible()
            // would be false until the window is open and leave the status line unset. The null
            // check on status also guards *account below, as status is set only when there is an
            // account.
            if (!status || !section->isVisibleTo(section->parentWidget()))
                return;
            bool good = false;
            // Takes the text from APIKeyFields rather than the keychain, so the warning follows
            // typing that is not saved yet.
            const QString line = apiKeyStatusMessage(value, view.apiKeys().text(*account), &good);
            status->setText(line);
            status->setVisible(!line.isEmpty());
            StatusLine::setTone(status, good ? StatusLine::Tone::good : StatusLine::Tone::warning);
        });
    }
}
