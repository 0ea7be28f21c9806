#pragma once

#include <QString>

// One text of an on-device call, at its position in the caller's list.
struct TranslationJob
{
    qsizetype index = 0;
    QString text;
};

// One result: the translation, or the source text when translating it failed.
struct TranslatedJob
{
    qsizetype index = 0;
    QString text;
    bool translated = false;
};
