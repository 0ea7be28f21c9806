/*
 * Matches language codes such as "en-US" with the names of installed Apertium directions such as
 * "spa-eng_US". Both are first cut into a three-letter language and a lower-case variant, so that
 * "es", "spa" and "es-MX" meet on equal terms. Directions are then ranked by how well their target
 * variant fits, or gathered into language lists. The installed names come from the modes folder,
 * which is read again at each call, and only the constant lookup table and pattern are kept
 * between calls.
 */
#include "platform/ApertiumPairs.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {
// The two-letter codes of the languages Apertium has pairs for, and a few more that the
// language detector names.
const QHash<QString, QString> &threeLetterCodes()
{
    // Also read backwards by sourceLanguages(), so no two entries may share a three-letter code:
    // the two-letter code found for it would then be arbitrary.
    static const QHash<QString, QString> codes = {
        {"af", "afr"}, {"an", "arg"}, {"ar", "ara"}, {"as", "asm"}, {"ast", "ast"}, {"az", "aze"},
        {"ba", "bak"}, {"be", "bel"}, {"bg", "bul"}, {"bn", "ben"}, {"br", "bre"},  {"bs", "bos"},
        {"ca", "cat"}, {"cs", "ces"}, {"cv", "chv"}, {"cy", "cym"}, {"da", "dan"},  {"de", "deu"},
        {"el", "ell"}, {"en", "eng"}, {"eo", "epo"}, {"es", "spa"}, {"et", "est"},  {"eu", "eus"},
        {"fa", "fas"}, {"fi", "fin"}, {"fo", "fao"}, {"fr", "fra"}, {"ga", "gle"},  {"gd", "gla"},
        {"gl", "glg"}, {"gu", "guj"}, {"he", "heb"}, {"hi", "hin"}, {"hr", "hrv"},  {"hu", "hun"},
        {"hy", "hye"}, {"id", "ind"}, {"is", "isl"}, {"it", "ita"}, {"ja", "jpn"},  {"ka", "kat"},
        {"kk", "kaz"}, {"km", "khm"}, {"ko", "kor"}, {"ku", "kur"}, {"ky", "kir"},  {"la", "lat"},
        {"lb", "ltz"}, {"lt", "lit"}, {"lv", "lav"}, {"mk", "mkd"}, {"ml", "mal"},  {"mr", "mar"},
        {"ms", "msa"}, {"mt", "mlt"}, {"nb", "nob"}, {"ne", "nep"}, {"nl", "nld"},  {"nn", "nno"},
        {"no", "nor"}, {"oc", "oci"}, {"pa", "pan"}, {"pl", "pol"}, {"pt", "por"},  {"ro", "ron"},
        {"ru", "rus"}, {"sa", "san"}, {"sc", "srd"}, {"se", "sme"}, {"sh", "hbs"},  {"sk", "slk"},
        {"sl", "slv"}, {"sq", "sqi"}, {"sr", "srp"}, {"sv", "swe"}, {"sw", "swa"},  {"ta", "tam"},
        {"te", "tel"}, {"tg", "tgk"}, {"th", "tha"}, {"tl", "tgl"}, {"tr", "tur"},  {"tt", "tat"},
        {"uk", "ukr"}, {"ur", "urd"}, {"uz", "uzb"}, {"vi", "vie"}, {"zh", "zho"},
    };
    return codes;
}

struct Side
{
    // Three letters when the table knows the language, otherwise the lower-cased code as given.
    QString language;
    QString variant; // region or script, lower-case; empty when none
};

// Between a language and its region or script: "en-US", "en_US".
const QRegularExpression &separator()
{
    static const QRegularExpression pattern(QStringLiteral("[-_]"));
    return pattern;
}

// "en-US", "en_US", "pt_BR", "zh-Hant" and "spa" alike.
Side sideOf(const QString &code)
{
    // Parts after the second are dropped: "zh-Hant-TW" gives "zho" with variant "hant". value()
    // yields an empty string for a missing part, so "spa" simply has no variant.
    const QStringList parts = code.split(separator());
    return {ApertiumPairs::languageOf(parts.value(0)), parts.value(1).toLower()};
}

// The two sides of a translation direction; none for what is not one, such as the
// debugging mode "en-es-anmor".
std::optional<std::pair<Side, Side>> sidesOf(const QString &direction)
{
    const qsizetype dash = direction.indexOf(QLatin1Char('-'));
    // Turns away both a name without a dash (-1) and one that starts with it (0).
    if (dash <= 0)
        return std::nullopt;
    const QString from = direction.left(dash);
    const QString to = direction.mid(dash + 1);
    // A variant is accepted on the target side only: "spa-eng_US" passes, while a name with an
    // underscore before the dash is no direction here.
    if (to.contains(QLatin1Char('-')) || from.contains(QLatin1Char('_')))
        return std::nullopt;
    return std::pair {sideOf(from), sideOf(to)};
}

// Lower is better; none when the direction does not join the two languages.
std::optional<int> rank(const QString &direction, const Side &source, const Side &target)
{
    const auto sides = sidesOf(direction);
    // The source's variant plays no part: "es-MX" and "es" match the same directions.
    if (!sides || sides->first.language != source.language
        || sides->second.language != target.language)
        return std::nullopt;
    const Side &toSide = sides->second;
    // For target "en-US", "spa-eng_US" ranks 0, "spa-eng" 1 and "spa-eng_GB" 2. For plain "en",
    // both variants are empty for "spa-eng", which ranks 0, and "spa-eng_US" ranks 2, still usable
    // when nothing closer is installed.
    if (toSide.variant == target.variant)
        return 0;
    return toSide.variant.isEmpty() ? 1 : 2;
}
} // namespace

QString ApertiumPairs::languageOf(const QString &code)
{
    const QString language = code.section(separator(), 0, 0).toLower();
    // A three-letter code is not a key unless it maps to itself, as "ast" does, so applying this
    // twice changes nothing.
    return threeLetterCodes().value(language, language);
}

std::optional<QString> ApertiumPairs::directionFor(const QStringList &installed,
                                                   const QString &source, const QString &target)
{
    const Side sourceSide = sideOf(source);
    const Side targetSide = sideOf(target);
    std::optional<QString> best;
    int bestRank = 0;
    for (const QString &direction : installed) {
        const std::optional<int> r = rank(direction, sourceSide, targetSide);
        // The strict comparison keeps the first of equally ranked directions. bestRank means
        // nothing until best is set.
        if (r && (!best || *r < bestRank)) {
            best = direction;
            bestRank = *r;
        }
    }
    return best;
}

QStringList ApertiumPairs::sourceLanguages(const QStringList &directions)
{
    QStringList languages;
    for (const QString &direction : directions) {
        const auto sides = sidesOf(direction);
        if (!sides)
            continue;
        const QString &three = sides->first.language;
        // Reverse lookup, falling back to the code itself: "es-ca" and "spa-eng" both yield "es",
        // listed once.
        const QString code = threeLetterCodes().key(three, three);
        if (!languages.contains(code))
            languages.append(code);
    }
    return languages;
}

QString ApertiumPairs::modesFolder()
{
    // The default folder applies only while the variable is unset.
    return qEnvironmentVariable("APERTIUM_DATADIR", QStringLiteral("/usr/share/apertium"))
        + QStringLiteral("/modes");
}

QStringList ApertiumPairs::installedDirections()
{
    // What "apertium -l" lists, without starting it: a pair may be installed at any time.
    QStringList directions;
    // A missing folder gives an empty list. Names that are not directions stay in it, and
    // sidesOf() rejects them later. completeBaseName() removes only the last suffix.
    for (const QFileInfo &mode :
         QDir(modesFolder())
             .entryInfoList({QStringLiteral("*.mode")}, QDir::Files | QDir::Readable))
        directions.append(mode.completeBaseName());
    return directions;
}

QStringList ApertiumPairs::installedLanguages()
{
    QStringList languages;
    for (const QString &direction : installedDirections()) {
        // Variants are left out, so "spa-eng" and "spa-eng_US" add the same two languages.
        if (const auto sides = sidesOf(direction))
            languages << sides->first.language << sides->second.language;
    }
    languages.sort();
    languages.removeDuplicates();
    return languages;
}
