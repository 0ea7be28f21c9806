#pragma once

#include <QString>

// The first characters of a text as a reader counts them, so an emoji or accent is never cut in
// half; a shorter text comes back whole. Only the characters kept are looked at, so a cut of a
// huge text costs no more than a cut of a short one.
QString firstCharacters(const QString &text, int count);
