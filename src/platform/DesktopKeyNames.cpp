/*
 * Replaces one key name and otherwise returns a null string, which Qt takes as untranslated,
 * asking the next translator.
 */
#include "platform/DesktopKeyNames.h"

#include <cstring>

QString DesktopKeyNames::translate(const char *context, const char *sourceText,
                                   const char * /*disambiguation*/, int /*n*/) const
{
    if (context && sourceText && std::strcmp(context, "QShortcut") == 0
        && std::strcmp(sourceText, "Meta") == 0)
        return QStringLiteral("Super");
    return {};
}
