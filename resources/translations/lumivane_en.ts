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
        <source>所選服務</source>
        <translation>the selected service</translation>
    </message>
    <message>
        <source>⚠️ 請先在翻譯設定中允許將文字傳送至 %@。</source>
        <translation>⚠️ First allow sending text to %@ in the translation settings.</translation>
    </message>
    <message>
        <source>您設定的相容 API 端點</source>
        <translation>your compatible API endpoint</translation>
    </message>
    <message>
        <source>請至設定填入 Microsoft Azure API Key</source>
        <translation>Enter your Microsoft Azure API Key in Settings</translation>
    </message>
    <message>
        <source>請至設定填入 Gemini API Key</source>
        <translation>Enter your Gemini API Key in Settings</translation>
    </message>
    <message>
        <source>請至設定填入 %@ API Key</source>
        <translation>Enter your %@ API Key in Settings</translation>
    </message>
    <message>
        <source>裝置上翻譯需安裝 Apertium</source>
        <translation>On-device translation requires Apertium to be installed</translation>
    </message>
    <message>
        <source>Apertium 翻譯失敗</source>
        <translation>Apertium translation failed</translation>
    </message>
    <message>
        <source>翻譯失敗</source>
        <translation>Translation Failed</translation>
    </message>
    <message>
        <source>重試</source>
        <translation>Retry</translation>
    </message>
</context>
</TS>
