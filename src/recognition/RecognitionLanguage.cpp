#include "recognition/RecognitionLanguage.h"

#include "platform/ApertiumPairs.h"
#include "platform/TesseractEngine.h"

#include <QFileInfo>
#include <QSet>

namespace {
// The languages written in Latin letters among those Apertium has pairs for, by their
// three-letter codes, which Tesseract's models are named after too.
const QSet<QString> &latinScriptLanguages()
{
    static const QSet<QString> languages {
        "afr", "arg", "ast", "bre", "cat", "ces", "cos", "cym", "dan", "deu", "epo",
        "est", "eus", "fao", "fin", "fra", "gla", "gle", "glg", "hrv", "hun", "ind",
        "isl", "ita", "lav", "lit", "ltz", "mlt", "msa", "nld", "nno", "nob", "oci",
        "pol", "por", "ron", "slk", "slv", "sme", "spa", "sqi", "srd", "swe", "tur"};
    return languages;
}

// The models of the Latin-script languages that the installed pairs translate, then English:
// Tesseract reads with the first and tries the others on a word it did not read well. Read the
// other way round, English reads accented words ("irán") surely enough without their accents
// that Spanish is never tried; read this way, English lines come out the same and cost no more.
QString latinModels()
{
    QStringList models;
    for (const QString &language : ApertiumPairs::installedLanguages()) {
        if (language != QLatin1String("eng") && latinScriptLanguages().contains(language)
            && QFileInfo::exists(TesseractEngine::dataPath() + QLatin1Char('/') + language
                                 + QStringLiteral(".traineddata")))
            models.append(language);
    }
    models.append(QStringLiteral("eng"));
    return models.join(QLatin1Char('+'));
}
} // namespace

QString tesseractLanguages(RecognitionLanguage language)
{
    switch (language) {
    case RecognitionLanguage::latin: {
        static const QString models = latinModels();
        return models;
    }
    case RecognitionLanguage::japanese:
        return QStringLiteral("jpn");
    case RecognitionLanguage::traditionalChinese:
        break;
    }
    return QStringLiteral("chi_tra");
}
