#pragma once

#include <QTranslator>

// Qt writes the Super key as "Meta" in the key combinations it shows (the menus' shortcuts);
// this desktop calls it Super. Installed once, it answers only that name, so every other text
// comes from the translators installed after it.
class DesktopKeyNames : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};
