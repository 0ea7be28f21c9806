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
        <source>正在辨識與翻譯</source>
        <translation>Recognizing and translating</translation>
    </message>
    <message>
        <source>翻譯目前區域</source>
        <translation>Translate This Area</translation>
    </message>
    <message>
        <source>重新翻譯</source>
        <translation>Translate Again</translation>
    </message>
    <message>
        <source>重試翻譯</source>
        <translation>Retry Translation</translation>
    </message>
    <message>
        <source>切換為自動辨識</source>
        <translation>Switch to Automatic Recognition</translation>
    </message>
    <message>
        <source>切換為框選翻譯</source>
        <translation>Switch to On-Demand Translation</translation>
    </message>
    <message>
        <source>切換為自動辨識 (當前:框選翻譯)</source>
        <translation>Switch to Automatic Recognition (now: On-Demand)</translation>
    </message>
    <message>
        <source>切換為框選翻譯 (當前:自動辨識)</source>
        <translation>Switch to On-Demand Translation (now: Automatic)</translation>
    </message>
    <message>
        <source>複製翻譯結果</source>
        <translation>Copy Translation</translation>
    </message>
    <message>
        <source>切換回框選翻譯</source>
        <translation>Back to On-Demand Translation</translation>
    </message>
    <message>
        <source>切換到手動輸入</source>
        <translation>Switch to Manual Input</translation>
    </message>
    <message>
        <source>切換目標語言</source>
        <translation>Change Target Language</translation>
    </message>
    <message>
        <source>目標語言：%@</source>
        <translation>Target language: %@</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>Traditional Chinese</translation>
    </message>
    <message>
        <source>簡體中文</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>日文</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>韓文</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>無法擷取畫面</source>
        <translation>Could Not Capture the Screen</translation>
    </message>
    <message>
        <source>需要螢幕錄製權限</source>
        <translation>Screen Recording Permission Required</translation>
    </message>
    <message>
        <source>開啟系統設定</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>沒有偵測到文字</source>
        <translation>No Text Detected</translation>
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
