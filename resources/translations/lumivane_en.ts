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
        <source>連線逾時</source>
        <translation>The connection timed out</translation>
    </message>
    <message>
        <source>要求已取消</source>
        <translation>The request was cancelled</translation>
    </message>
    <message>
        <source>找不到伺服器</source>
        <translation>The server could not be found</translation>
    </message>
    <message>
        <source>無法連線到伺服器</source>
        <translation>Could not connect to the server</translation>
    </message>
    <message>
        <source>無法建立安全連線</source>
        <translation>A secure connection could not be made</translation>
    </message>
    <message>
        <source>網路錯誤（代碼 %d）</source>
        <translation>Network error (code %d)</translation>
    </message>
    <message>
        <source>資料的格式不正確，因此無法讀取。</source>
        <translation>The data couldn’t be read because it isn’t in the correct format.</translation>
    </message>
    <message>
        <source>請檢查 API Key、模型名稱與服務設定</source>
        <translation>Check the API key, the model name and the service settings</translation>
    </message>
    <message>
        <source>DeepL API URL 無效</source>
        <translation>The DeepL API URL is invalid</translation>
    </message>
    <message>
        <source>Google Cloud API URL 無效</source>
        <translation>The Google Cloud API URL is invalid</translation>
    </message>
    <message>
        <source>Microsoft Translator API URL 無效</source>
        <translation>The Microsoft Translator API URL is invalid</translation>
    </message>
    <message>
        <source>OpenAI API URL 無效</source>
        <translation>The OpenAI API URL is invalid</translation>
    </message>
    <message>
        <source>Claude API URL 無效</source>
        <translation>The Claude API URL is invalid</translation>
    </message>
    <message>
        <source>相容 API URL 無效</source>
        <translation>The compatible API URL is invalid</translation>
    </message>
    <message>
        <source>相容 API URL 必須使用 HTTPS；本機 localhost 可使用 HTTP</source>
        <translation>The compatible API URL must use HTTPS; HTTP is allowed only for localhost</translation>
    </message>
    <message>
        <source>❌ 網路請求準備失敗</source>
        <translation>❌ The network request could not be prepared</translation>
    </message>
    <message>
        <source>❌ 網路錯誤：%@</source>
        <translation>❌ Network error: %@</translation>
    </message>
    <message>
        <source>❌ Gemini API 錯誤 %d：%@</source>
        <translation>❌ Gemini API error %d: %@</translation>
    </message>
    <message>
        <source>❌ API 回應格式錯誤或金鑰無效</source>
        <translation>❌ The API response was malformed or the key is invalid</translation>
        <source>關閉</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>縮放</source>
        <translation>Zoom</translation>
    </message>
</context>
</TS>
