#pragma once

#include "localization/LocalizedString.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

// The fixed texts of a form. Each one is kept with its lookup key (the Traditional-Chinese
// source text) and looked up again whenever the interface language changes.
class LocalizedTexts
{
public:
    // Runs apply now and again at every retranslate().
    void add(std::function<void()> apply);

    // Gives the widget the looked-up text of key, now and after each language change.
    template<typename Widget> Widget *text(Widget *widget, const QString &key)
    {
        QPointer<Widget> guarded(widget);
        add([guarded, key] {
            if (guarded)
                guarded->setText(localizedString(key));
        });
        return widget;
    }

    void retranslate();

private:
    std::vector<std::function<void()>> m_updates;
};
