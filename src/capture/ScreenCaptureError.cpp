/*
 * Maps a capture error code to a localized text, which is looked up once when the error is made.
 */
#include "capture/ScreenCaptureError.h"

#include "localization/LocalizedString.h"

namespace ScreenCaptureError {

AppError make(int code)
{
    QString key;
    switch (code) {
    case -1:
        key = QStringLiteral("找不到可擷取的翻譯視窗，請確認目前是 X11 工作階段");
        break;
    case -2:
        key = QStringLiteral("找不到翻譯視窗所在的顯示器");
        break;
    case -3:
        key = QStringLiteral("請將翻譯視窗完整放在同一個螢幕內再試一次");
        break;
    // Takes -4 and every other code; the error still carries the code it was given.
    default:
        key = QStringLiteral("系統沒有回傳擷取畫面");
        break;
    }
    return AppError {QString::fromLatin1(domain), code, localizedString(key)};
}

} // namespace ScreenCaptureError
