#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Apertium names its translation directions "SOURCE-TARGET" after ISO 639 codes, three letters
// in current pairs ("spa-eng"), two in older ones ("es-ca"), with an optional variant after an
// underscore ("spa-eng_US"). The program speaks BCP-47 ("es", "en-US", "zh-Hant").
namespace ApertiumPairs {
// The three-letter code of a language code's language ("en-US" → "eng", "spa" → "spa"); the
// language part itself, lower-cased, when it is not known.
QString languageOf(const QString &code);

// The direction among the installed ones that translates source into target: a direction
// without a variant, or with the target's region or script as its variant ("en-US" prefers
// "spa-eng_US"), comes first. None when no installed direction joins the two languages.
std::optional<QString> directionFor(const QStringList &installed, const QString &source,
                                    const QString &target);

// The languages the directions translate from, as two-letter codes where one exists
// ({"spa-eng", "spa-eng_US", "eng-spa"} → {"es", "en"}), each once, in the order first met.
QStringList sourceLanguages(const QStringList &directions);
// Where the apertium command finds its directions' modes, the same setting it reads itself.
QString modesFolder();
// The translation directions of the installed pairs ("spa-eng", "spa-eng_US"), read anew
// on each call.
QStringList installedDirections();
// The three-letter codes of the languages that the installed directions translate from or
// into, sorted, each once.
QStringList installedLanguages();
} // namespace ApertiumPairs
