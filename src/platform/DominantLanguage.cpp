/*
 * Asks CLD2 for the language first and takes its answer only when it is marked reliable and names
 * a known language. Otherwise languageOfScript() decides by which ranges of characters occur.
 */
#include "platform/DominantLanguage.h"

#include <QList>

#include <cld2/public/compact_lang_det.h>
#include <cstdio> // compact_lang_det.h uses it without including it

namespace {
const QString undetermined = QStringLiteral("und");

bool inRange(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

QString languageOfScript(const QString &text)
{
    bool han = false;
    bool kana = false;
    for (char32_t c : text.toUcs4()) {
        // One Hangul character settles it, even after kana or Han.
        if (inRange(c, 0xAC00, 0xD7A3) || inRange(c, 0x1100, 0x11FF) || inRange(c, 0x3130, 0x318F))
            return QStringLiteral("ko");
        kana = kana || inRange(c, 0x3040, 0x30FF) || inRange(c, 0x31F0, 0x31FF)
            || inRange(c, 0xFF66, 0xFF9F);
        han = han || inRange(c, 0x4E00, 0x9FFF) || inRange(c, 0x3400, 0x4DBF)
            || inRange(c, 0xF900, 0xFAFF);
    }
    // Kana goes before Han because Japanese mixes both: U+65E5 U+672C alone gives "zh", but
    // followed by U+306E it gives "ja".
    if (kana)
        return QStringLiteral("ja");
    return han ? QStringLiteral("zh") : undetermined;
}
} // namespace

QString dominantLanguage(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    CLD2::Language top3[3];
    int percent3[3];
    int textBytes = 0;
    bool reliable = false;
    // The true says that the input is plain text, so CLD2 does not skip anything as HTML markup.
    const CLD2::Language language = CLD2::ExtDetectLanguageSummary(
        utf8.constData(), int(utf8.size()), true, top3, percent3, &textBytes, &reliable);
    if (reliable && language != CLD2::UNKNOWN_LANGUAGE && language != CLD2::TG_UNKNOWN_LANGUAGE)
        return QString::fromLatin1(CLD2::LanguageCode(language));
    return languageOfScript(text);
}
