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
    </message>
    <message>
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
        <translation>Unable to Capture the Screen</translation>
    </message>
    <message>
        <source>需要螢幕錄製權限</source>
        <translation>Screen Recording Permission Required</translation>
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
        <source>沒有偵測到文字</source>
        <translation>No Text Detected</translation>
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
        <source>稍後</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>重試</source>
        <translation>Retry</translation>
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
        <source>請調整玻璃板位置或大小，讓文字完整落在框內後再試一次。</source>
        <translation>Move or resize the glass panel so the text lies fully inside it, then try again.</translation>
    </message>
    <message>
        <source>顯示/隱藏 翻譯板</source>
        <translation>Show/Hide Translation Panel</translation>
    </message>
    <message>
        <source>設定…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>結束 Lumivane｜澄影通言</source>
        <translation>Quit Lumivane｜澄影通言</translation>
    </message>
    <message>
        <source>關於 Lumivane｜澄影通言</source>
        <translation>About Lumivane｜澄影通言</translation>
    </message>
    <message>
        <source>隱藏 Lumivane</source>
        <translation>Hide Lumivane</translation>
    </message>
    <message>
        <source>編輯</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>還原</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>剪下</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>貼上</source>
        <translation>Paste</translation>
        <source>裝置上沒有 %@ 的 Apertium 語言對，可在設定中改選遠端翻譯引擎。</source>
        <translation>No Apertium language pair for %@ is installed on this device; you can choose a remote engine in the settings instead.</translation>
    </message>
    <message>
        <source>搜尋紀錄...</source>
        <translation>Search history...</translation>
    </message>
    <message>
        <source>清除未收藏</source>
        <translation>Clear Unstarred</translation>
    </message>
    <message>
        <source>尚未有任何翻譯紀錄</source>
        <translation>No translation history yet</translation>
    </message>
    <message>
        <source>找不到符合的紀錄</source>
        <translation>No matching records</translation>
    </message>
    <message>
        <source>復原</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>已刪除 1 筆紀錄</source>
        <translation>Deleted 1 record</translation>
    </message>
    <message>
        <source>已清除未收藏的紀錄</source>
        <translation>Cleared unstarred records</translation>
    </message>
    <message>
        <source>已刪除 %d 筆紀錄</source>
        <translation>Deleted %d records</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>Unstar</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>複製原文</source>
        <translation>Copy Original</translation>
    </message>
    <message>
        <source>已複製原文</source>
        <translation>Original Copied</translation>
    </message>
    <message>
        <source>複製翻譯</source>
        <translation>Copy Translation</translation>
    </message>
    <message>
        <source>已複製翻譯</source>
        <translation>Translation Copied</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全選</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>視窗</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Minimize</translation>
        <source>刪除此筆翻譯</source>
        <translation>Delete this translation</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 Gemini API Key</source>
        <translation>⚠️ Enter your Gemini API Key in Settings</translation>
    </message>
    <message>
        <source>⚠️ 裝置上翻譯需安裝 Apertium</source>
        <translation>⚠️ On-device translation requires Apertium to be installed</translation>
    </message>
    <message>
        <source>⚠️ Apertium 翻譯失敗</source>
        <translation>⚠️ Apertium translation failed</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 Microsoft Azure API Key</source>
        <translation>⚠️ Enter your Microsoft Azure API Key in Settings</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 DeepL API Key</source>
        <translation>⚠️ Enter your DeepL API Key in Settings</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 OpenAI API Key</source>
        <translation>⚠️ Enter your OpenAI API Key in Settings</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 Claude API Key</source>
        <translation>⚠️ Enter your Claude API Key in Settings</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入相容 API Key</source>
        <translation>⚠️ Enter your compatible API Key in Settings</translation>
    </message>
    <message>
        <source>❌ 翻譯失敗：%@</source>
        <translation>❌ Translation failed: %@</translation>
    </message>
    <message>
        <source>服務沒有回傳有效譯文，請檢查金鑰、模型與網路設定</source>
        <translation>The service returned no usable translation. Check the key, the model and the network settings</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>停止輸入後自動翻譯</source>
        <translation>Translates when you stop typing</translation>
    </message>
    <message>
        <source>輸入或貼上要翻譯的文字</source>
        <translation>Type or paste text to translate</translation>
    </message>
    <message>
        <source>翻譯原文</source>
        <translation>Text to translate</translation>
    </message>
    <message>
        <source>翻譯</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>翻譯中</source>
        <translation>Translating</translation>
    </message>
    <message>
        <source>已複製</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>翻譯結果會顯示在這裡</source>
        <translation>The translation appears here</translation>
    </message>
    <message>
        <source>雙擊翻譯</source>
        <translation>Double-click to translate</translation>
    </message>
    <message>
        <source>單擊翻譯</source>
        <translation>Click to translate</translation>
    </message>
    <message>
        <source>%@・拖曳移動</source>
        <translation>%@ · Drag to move</translation>
    </message>
    <message>
        <source>移動或縮放後自動翻譯・%@</source>
        <translation>Translates after you move or resize · %@</translation>
    </message>
    <message>
        <source>雙擊玻璃板即可翻譯</source>
        <translation>Double-click the glass panel to translate</translation>
    </message>
    <message>
        <source>單擊玻璃板即可翻譯</source>
        <translation>Click the glass panel to translate</translation>
    </message>
    <message>
        <source>框選翻譯</source>
        <translation>On-Demand Translation</translation>
    </message>
    <message>
        <source>自動辨識</source>
        <translation>Automatic Recognition</translation>
    </message>
    <message>
        <source>手動輸入</source>
        <translation>Manual Input</translation>
    </message>
</context>
</TS>
