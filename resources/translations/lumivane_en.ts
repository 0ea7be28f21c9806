<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>Lumivane</name>
    <message>
        <source>%@ API 錯誤 %d：%@</source>
        <translation>%@ API error %d: %@</translation>
    </message>
    <message>
        <source>%@ 回應格式無法解析</source>
        <translation>Could not read the %@ response</translation>
    </message>
    <message>
        <source>Lumivane｜澄影通言 設定</source>
        <translation>Lumivane Settings</translation>
    </message>
    <message>
        <source>翻譯歷史紀錄</source>
        <translation>Translation History</translation>
    </message>
    <message>
        <source>需要 X11 工作階段</source>
        <translation>X11 Session Required</translation>
    </message>
    <message>
        <source>請在登入畫面的工作階段清單中選擇 X11（Xorg）。若清單尚未出現，請安裝 Xorg 工作階段，接著重新登入並啟動 Lumivane。</source>
        <translation>Choose X11 (Xorg) in the session list on the login screen. If it is not in the list yet, install the Xorg session, then log in again and start Lumivane.</translation>
    </message>
    <message>
        <source>需要「X11」工作階段</source>
        <translation>“X11” Session Required</translation>
    </message>
    <message>
        <source>請在登入畫面的「工作階段」清單中選擇 X11（Xorg）。若清單尚未出現，請安裝 Xorg 工作階段，接著重新登入並啟動 Lumivane。</source>
        <translation>Choose X11 (Xorg) in the “Session” list on the login screen. If it is not in the list yet, install the Xorg session, then log in again and start Lumivane.</translation>
    </message>
    <message>
        <source>開啟系統設定</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>稍後</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>重試</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>無法擷取畫面</source>
        <translation>Unable to Capture the Screen</translation>
    </message>
    <message>
        <source>找不到可擷取的翻譯視窗，請確認目前是 X11 工作階段</source>
        <translation>Can’t find the translation window to capture. Make sure this is an X11 session</translation>
    </message>
    <message>
        <source>找不到翻譯視窗所在的顯示器</source>
        <translation>Can’t find the display the translation window is on</translation>
    </message>
    <message>
        <source>請將翻譯視窗完整放在同一個螢幕內再試一次</source>
        <translation>Place the translation window entirely on one screen and try again</translation>
    </message>
    <message>
        <source>系統沒有回傳擷取畫面</source>
        <translation>The system returned no screenshot</translation>
    </message>
    <message>
        <source>沒有偵測到文字</source>
        <translation>No Text Detected</translation>
    </message>
    <message>
        <source>請調整玻璃板位置或大小，讓文字完整落在框內後再試一次。</source>
        <translation>Move or resize the glass panel so the text lies fully inside it, then try again.</translation>
    </message>
</context>
</TS>
