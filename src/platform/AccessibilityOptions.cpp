/*
 * Turns two desktop settings into display options, with one signal for a change in either;
 * listeners then read the options again.
 */
#include "platform/AccessibilityOptions.h"

#include "platform/GSettingsBoolean.h"

#include <QCoreApplication>

AccessibilityOptions &AccessibilityOptions::shared()
{
    static AccessibilityOptions *instance = [] {
        auto *options = new AccessibilityOptions;
        // The application deletes the instance, so shared() must not be called after the
        // application has gone.
        options->setParent(QCoreApplication::instance());
        return options;
    }();
    return *instance;
}

AccessibilityOptions::AccessibilityOptions()
{
    const auto notify = [this] { emit displayOptionsChanged(); };
    m_highContrast = std::make_unique<GSettingsBoolean>("org.gnome.desktop.a11y.interface",
                                                        "high-contrast", notify);
    m_enableAnimations = std::make_unique<GSettingsBoolean>("org.gnome.desktop.interface",
                                                            "enable-animations", notify);
}

// Defined here because unique_ptr needs the complete GSettingsBoolean to delete it.
AccessibilityOptions::~AccessibilityOptions() = default;

bool AccessibilityOptions::reduceTransparency() const
{
    return m_highContrast->value(false);
}

bool AccessibilityOptions::reduceMotion() const
{
    // The setting is inverted, so its fallback is true to leave reduceMotion off.
    return !m_enableAnimations->value(true);
}
