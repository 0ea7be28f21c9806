/*
 * Decides what the form shows by comparing the stored value's type with that of the key's default.
 * The table therefore gives each key its type as well as its fallback value. Reading never changes
 * the store.
 */
#include "settingswindow/SettingsFormDefaults.h"

#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QHash>

#include <cmath>

namespace {
const QHash<QString, QVariant> &defaults()
{
    using namespace SettingsKeys;
    // The C++ type of a value matters here: qint64(0) selects the whole-number check in
    // shownValue, while a plain 0 would be an Int and fall through to the unchecked default case.
    static const QHash<QString, QVariant> table = {
        {appLanguage, QStringLiteral("system")},
        {translationEngine, qint64(0)},
        {targetLanguageCode, defaultTargetLanguageCode},
        {targetLanguageFollowsInterface, true},
        {triggerMode, qint64(0)},
        {translationClickGesture, qint64(1)},
        {microsoftApiRegion, defaultMicrosoftApiRegion},
        {openAIModel, defaultOpenAIModel},
        {anthropicModel, defaultAnthropicModel},
        {compatibleBaseURL, defaultCompatibleBaseURL},
        {compatibleModel, defaultCompatibleModel},
        {neonBorderColor, QStringLiteral("white")},
        {glassOpacity, defaultGlassOpacity},
        {fontSize, defaultFontSize},
        {isFontSizeAuto, true},
        {autoCopy, false},
        {autoHide, false},
        {showInDock, true},
    };
    return table;
}

// Bool is left out, so a stored true is not taken for the number 1.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}
} // namespace

QVariant SettingsFormDefaults::declaredDefault(const QString &key)
{
    // A key without an entry gives an invalid QVariant.
    return defaults().value(key);
}

QVariant SettingsFormDefaults::shownValue(const UserDefaults &store, const QString &key)
{
    const QVariant fallback = declaredDefault(key);
    const QVariant stored = store.object(key);
    if (!stored.isValid())
        return fallback;
    switch (fallback.typeId()) {
    case QMetaType::QString:
        return stored.typeId() == QMetaType::QString ? stored : fallback;
    case QMetaType::Bool:
        return stored.typeId() == QMetaType::Bool ? stored : fallback;
    case QMetaType::LongLong:
        // A whole number stored as a JSON double is still that number.
        if (isNumber(stored) && std::isfinite(stored.toDouble())
            && stored.toDouble() == std::trunc(stored.toDouble()))
            return QVariant(store.integer(key));
        // A stored 2.5 ends here because truncating it gives 2, and so do infinity, NaN and values
        // that are not numbers.
        return fallback;
    case QMetaType::Double:
        // Integers are accepted too: a stored 14 is shown as 14.0.
        return isNumber(stored) ? QVariant(stored.toDouble()) : fallback;
    // Reached by a key missing from the table, whose invalid fallback gives no type to check
    // against.
    default:
        return stored;
    }
}
