#include "platform/DominantLanguage.h"

#include <QList>

#include <cstdio> // compact_lang_det.h uses it without including it

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>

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

namespace {
struct Verdict
{
    CLD2::Language language = CLD2::UNKNOWN_LANGUAGE;
    bool reliable = false;
    int textBytes = 0;

    bool judged() const
    {
        return reliable && language != CLD2::UNKNOWN_LANGUAGE
            && language != CLD2::TG_UNKNOWN_LANGUAGE;
    }
    QString code() const { return QString::fromLatin1(CLD2::LanguageCode(language)); }
};

Verdict detect(const QByteArray &utf8, const char *languageHints, int flags)
{
    const CLD2::CLDHints hints {languageHints, "", CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE};
    CLD2::Language top3[3];
    int percent3[3];
    double scores3[3];
    Verdict verdict;
    verdict.language = CLD2::ExtDetectLanguageSummary(
        utf8.constData(), int(utf8.size()), true, &hints, flags, top3, percent3, scores3, nullptr,
        &verdict.textBytes, &verdict.reliable);
    return verdict;
}

// CLD2 calls short labels "reliable" too: "Cancelar" is Galician to it, "Guardar cambios"
// Guarani. Below this many bytes of letters (some eight words) its verdict alone is a guess
// that hints overrule.
constexpr int shortTextBytes = 48;
} // namespace

QString dominantLanguage(const QString &text, const QStringList &hints)
{
    const QByteArray utf8 = text.toUtf8();
    const Verdict alone = detect(utf8, "", 0);
    if (alone.judged() && (alone.textBytes >= shortTextBytes || hints.isEmpty()))
        return alone.code();
    // Hints are about the Latin-script pairs; a short CJK or Hangul text is told by its script.
    const QString byScript = languageOfScript(text);
    if (!hints.isEmpty() && byScript == undetermined) {
        const QByteArray hintList = hints.join(QLatin1Char(',')).toLatin1();
        const Verdict hinted = detect(utf8, hintList.constData(), CLD2::kCLDFlagBestEffort);
        if (hinted.judged())
            return hinted.code();
    }
    return alone.judged() ? alone.code() : byScript;
}
