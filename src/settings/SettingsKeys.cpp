/*
 * Turns the raw contents of the settings store into typed values, deciding per key what an absent,
 * mistyped or out-of-range entry reads as. String readers go through stringOr, which checks the
 * stored type, while number readers test for presence or range themselves. Fallbacks are returned
 * and not stored, so an absent key stays absent. The one exception in approach is showInDock,
 * whose default is handed to the store by registerDefaults.
 */
#include "settings/SettingsKeys.h"

#include "settings/UserDefaults.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace Settings {

namespace {
QString stringOr(const UserDefaults &store, const QString &key, const QString &fallback)
{
    const QVariant value = store.object(key);
    // The type is compared instead of converted, so a stored number yields the fallback and not
    // its digits. A stored empty string has the right type and is returned as it is.
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

bool boolOr(const UserDefaults &store, const QString &key, bool fallback)
{
    // The presence test keeps a stored false apart from an absent key, which would otherwise hide
    // a fallback of true.
    return store.contains(key) ? store.boolean(key) : fallback;
}
} // namespace

qint64 translationEngineRawValue(const UserDefaults &store)
{
    return store.integer(SettingsKeys::translationEngine);
}

QString targetLanguageCode(const UserDefaults &store)
{
    return stringOr(store, SettingsKeys::targetLanguageCode,
                    SettingsKeys::defaultTargetLanguageCode);
}

bool targetLanguageFollowsInterface(const UserDefaults &store)
{
    return boolOr(store, SettingsKeys::targetLanguageFollowsInterface, true);
}

bool isManualTriggerMode(const UserDefaults &store)
{
    // Just the value 1 means manual; another number, such as 0 or 2, reads as automatic.
    return store.integer(SettingsKeys::triggerMode) == 1;
}

bool usesDoubleClickGesture(const UserDefaults &store)
{
    // An absent key means double click, so it has to be ruled out before the number is read: a
    // stored 0 means single click, and 1 or another nonzero number means double click.
    if (!store.contains(SettingsKeys::translationClickGesture))
        return true;
    return store.integer(SettingsKeys::translationClickGesture) != 0;
}

NeonBorderColor neonBorderColor(const UserDefaults &store)
{
    const QString name = store.string(SettingsKeys::neonBorderColor);
    if (name == QLatin1String("blue"))
        return NeonBorderColor::blue;
    if (name == QLatin1String("pink"))
        return NeonBorderColor::pink;
    if (name == QLatin1String("none"))
        return NeonBorderColor::none;
    // The comparisons are case-sensitive, so "Blue" ends up here as white, like an unknown name.
    return NeonBorderColor::white;
}

double glassOpacity(const UserDefaults &store)
{
    const double value = store.doubleValue(SettingsKeys::glassOpacity);
    // A stored 0, a negative number, NaN or infinity all give 0.75.
    return value > 0 && std::isfinite(value) ? value : SettingsKeys::defaultGlassOpacity;
}

double overlayFontSize(const UserDefaults &store)
{
    return overlayFontSizeFromValue(store.doubleValue(SettingsKeys::fontSize));
}

double overlayFontSizeFromValue(double value)
{
    // Written as a negated test so that NaN, which fails every comparison, is replaced too;
    // std::clamp would let it through. Thus 0 becomes 20, 8 becomes 12 and 60 becomes 48.
    if (!(value > 0) || !std::isfinite(value))
        value = SettingsKeys::defaultFontSize;
    return std::clamp(value, 12.0, 48.0);
}

bool isFontSizeAuto(const UserDefaults &store)
{
    const QVariant value = store.object(SettingsKeys::isFontSizeAuto);
    return value.typeId() == QMetaType::Bool ? value.toBool() : true;
}

bool autoCopy(const UserDefaults &store)
{
    return store.boolean(SettingsKeys::autoCopy);
}

bool autoHide(const UserDefaults &store)
{
    return store.boolean(SettingsKeys::autoHide);
}

bool showInDock(const UserDefaults &store)
{
    return store.boolean(SettingsKeys::showInDock);
}

QString hotkeyString(const UserDefaults &store)
{
    return store.string(SettingsKeys::hotkeyString);
}

int hotkeyCode(const UserDefaults &store)
{
    // Presence decides here, not the value, so a stored code of 0 is returned as 0 and not
    // replaced by 17.
    if (!store.contains(SettingsKeys::hotkeyCode))
        return SettingsKeys::defaultHotkeyCode;
    return static_cast<int>(store.integer(SettingsKeys::hotkeyCode));
}

qint64 hotkeyModifiers(const UserDefaults &store)
{
    // A stored 0, meaning no modifier flags, is likewise kept apart from an absent key.
    if (!store.contains(SettingsKeys::hotkeyModifiers))
        return SettingsKeys::optionModifierFlag;
    return store.integer(SettingsKeys::hotkeyModifiers);
}

QString microsoftApiRegion(const UserDefaults &store)
{
    return stringOr(store, SettingsKeys::microsoftApiRegion,
                    SettingsKeys::defaultMicrosoftApiRegion);
}

QString openAIModel(const UserDefaults &store)
{
    return stringOr(store, SettingsKeys::openAIModel, SettingsKeys::defaultOpenAIModel);
}

QString anthropicModel(const UserDefaults &store)
{
    return stringOr(store, SettingsKeys::anthropicModel, SettingsKeys::defaultAnthropicModel);
}

QString compatibleBaseURL(const UserDefaults &store)
{
    return stringOr(store, SettingsKeys::compatibleBaseURL, SettingsKeys::defaultCompatibleBaseURL);
}

QString compatibleModel(const UserDefaults &store)
{
    return stringOr(store, SettingsKeys::compatibleModel, SettingsKeys::defaultCompatibleModel);
}

void registerDefaults(UserDefaults &store)
{
    // showInDock reads the store with no fallback of its own, so this has to run on a store before
    // that reader is used.
    store.registerDefaults({{SettingsKeys::showInDock, true}});
}

} // namespace Settings
