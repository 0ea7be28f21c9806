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
        <source>開啟設定</source>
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
    </message>
    <message>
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
    </message>
    <message>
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
    <message>
        <source>聯絡與社群</source>
        <translation>Contact &amp; Community</translation>
    </message>
    <message>
        <source>✉️ 寫信給開發團隊</source>
        <translation>✉️ Write to the development team</translation>
    </message>
    <message>
        <source>玻璃板樣式</source>
        <translation>Glass Panel Style</translation>
    </message>
    <message>
        <source>古典透白 (Classic White - 預設)</source>
        <translation>Classic White (Default)</translation>
    </message>
    <message>
        <source>淡雅水藍 (Subtle Blue)</source>
        <translation>Subtle Blue</translation>
    </message>
    <message>
        <source>柔和櫻粉 (Soft Pink)</source>
        <translation>Soft Pink</translation>
    </message>
    <message>
        <source>極簡無邊框 (No Border)</source>
        <translation>No Border</translation>
    </message>
    <message>
        <source>邊框發光顏色：</source>
        <translation>Border glow color:</translation>
    </message>
    <message>
        <source>玻璃透明度：%d%%</source>
        <translation>Glass opacity: %d%%</translation>
    </message>
    <message>
        <source>自動調整文字大小</source>
        <translation>Adjust text size automatically</translation>
    </message>
    <message>
        <source>自訂文字大小：%d pt</source>
        <translation>Custom text size: %d pt</translation>
    </message>
    <message>
        <source>可用性檢查</source>
        <translation>Availability Check</translation>
    </message>
    <message>
        <source>測試會送出一小段範例文字；雲端服務可能計入極少量 API 用量。</source>
        <translation>The test sends a short sample text; cloud services may count a tiny amount of API usage.</translation>
    </message>
    <message>
        <source>測試連線</source>
        <translation>Test Connection</translation>
    </message>
    <message>
        <source>模型名稱</source>
        <translation>Model name</translation>
    </message>
    <message>
        <source>Google 翻譯設定</source>
        <translation>Google Translate Settings</translation>
    </message>
    <message>
        <source>API Key 為選填，若留空則使用免費版（有流量與請求頻率限制）。</source>
        <translation>The API key is optional; if left empty, the free version is used (with traffic and rate limits).</translation>
    </message>
    <message>
        <source>Microsoft Azure 設定</source>
        <translation>Microsoft Azure Settings</translation>
    </message>
    <message>
        <source>Azure 翻譯必須填寫 API Key 與對應的地區。</source>
        <translation>Azure translation requires an API key and its region.</translation>
    </message>
    <message>
        <source>地區</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Gemini AI 設定</source>
        <translation>Gemini AI Settings</translation>
    </message>
    <message>
        <source>Gemini 翻譯必須填寫 API Key。</source>
        <translation>Gemini translation requires an API key.</translation>
    </message>
    <message>
        <source>DeepL 設定</source>
        <translation>DeepL Settings</translation>
    </message>
    <message>
        <source>DeepL Free 與 Pro 金鑰皆可使用，App 會自動選擇對應端點。</source>
        <translation>Both DeepL Free and Pro keys work; the app picks the matching endpoint automatically.</translation>
    </message>
    <message>
        <source>OpenAI 設定</source>
        <translation>OpenAI Settings</translation>
    </message>
    <message>
        <source>模型名稱可依你的 OpenAI 帳號權限調整。</source>
        <translation>Adjust the model name to what your OpenAI account can use.</translation>
    </message>
    <message>
        <source>Claude 設定</source>
        <translation>Claude Settings</translation>
    </message>
    <message>
        <source>模型名稱可依你的 Anthropic 帳號權限調整。</source>
        <translation>Adjust the model name to what your Anthropic account can use.</translation>
    </message>
    <message>
        <source>OpenAI 相容 API 設定</source>
        <translation>OpenAI-Compatible API Settings</translation>
    </message>
    <message>
        <source>可連接 OpenRouter、Ollama 或其他支援 Chat Completions 的服務；非本機網址必須使用 HTTPS。</source>
        <translation>Connects to OpenRouter, Ollama or any other service that supports Chat Completions; addresses other than this machine must use HTTPS.</translation>
    </message>
    <message>
        <source>Apertium 離線翻譯</source>
        <translation>Apertium Offline Translation</translation>
    </message>
    <message>
        <source>您目前選用 Apertium 離線引擎，支援無限量免費離線翻譯。</source>
        <translation>You are using the Apertium offline engine: unlimited, free offline translation.</translation>
    </message>
    <message>
        <source>✓ 將使用 Google 免費版（有流量與請求頻率限制）</source>
        <translation>✓ The free Google version will be used (with traffic and rate limits)</translation>
    </message>
    <message>
        <source>⚠️ API Key 為空，將無法進行翻譯！</source>
        <translation>⚠️ The API key is empty: translation will not work!</translation>
    </message>
    <message>
        <source>API Key 會安全存放於系統的 Secret Service 金鑰圈。</source>
        <translation>API keys are stored securely in the system's Secret Service keyring.</translation>
    </message>
    <message>
        <source>系統行為</source>
        <translation>System Behavior</translation>
    </message>
    <message>
        <source>跟隨系統</source>
        <translation>Follow System</translation>
    </message>
    <message>
        <source>介面語言</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>開機自動啟動</source>
        <translation>Launch at login</translation>
    </message>
    <message>
        <source>失去焦點時自動隱藏玻璃板</source>
        <translation>Hide the glass panel when it loses focus</translation>
    </message>
    <message>
        <source>翻譯完成後自動複製到剪貼簿</source>
        <translation>Copy translations to the clipboard automatically</translation>
    </message>
    <message>
        <source>在工作列顯示圖示</source>
        <translation>Show an icon in the taskbar</translation>
    </message>
    <message>
        <source>未設定</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>請按下組合鍵... (按 ESC 取消)</source>
        <translation>Press a key combination… (Esc to cancel)</translation>
    </message>
    <message>
        <source>全域快捷鍵</source>
        <translation>Global Hot Keys</translation>
    </message>
    <message>
        <source>顯示 / 隱藏翻譯視窗：</source>
        <translation>Show / hide the translation window:</translation>
    </message>
    <message>
        <source>按住 Alt，再按主鍵盤上的 Return（↩）鍵</source>
        <translation>Hold Alt and press Return (↩) on the main keyboard</translation>
    </message>
    <message>
        <source>翻譯目前區域：</source>
        <translation>Translate the current area:</translation>
    </message>
    <message>
        <source>設定後，可在任何情境下呼叫/隱藏翻譯板。默認為 Alt+T。欲清除請按 ESC。</source>
        <translation>Once set, it shows or hides the translation panel from anywhere. The default is Alt+T; press Esc to clear it.</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>外觀</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>快捷鍵</source>
        <translation>Hot Keys</translation>
    </message>
    <message>
        <source>關於</source>
        <translation>About</translation>
    </message>
    <message>
        <source>連線成功：%@</source>
        <translation>Connected: %@</translation>
    </message>
    <message>
        <source>連線失敗：%@</source>
        <translation>Connection failed: %@</translation>
    </message>
    <message>
        <source>引擎與語系</source>
        <translation>Engine &amp; Language</translation>
    </message>
    <message>
        <source>Apertium 翻譯</source>
        <translation>Apertium Translation</translation>
    </message>
    <message>
        <source>Google 翻譯</source>
        <translation>Google Translate</translation>
    </message>
    <message>
        <source>Microsoft Azure 翻譯</source>
        <translation>Microsoft Azure Translator</translation>
    </message>
    <message>
        <source>OpenAI 相容 API</source>
        <translation>OpenAI-Compatible API</translation>
    </message>
    <message>
        <source>翻譯引擎</source>
        <translation>Translation engine</translation>
    </message>
    <message>
        <source>跟隨介面語言</source>
        <translation>Follow the interface language</translation>
    </message>
    <message>
        <source>目標語言</source>
        <translation>Target language</translation>
    </message>
    <message>
        <source>資料傳送與隱私</source>
        <translation>Data Transfer &amp; Privacy</translation>
    </message>
    <message>
        <source>閱讀隱私權政策</source>
        <translation>Read the privacy policy</translation>
    </message>
    <message>
        <source>辨識或輸入的文字會傳送至 %@ 以產生翻譯；內容的處理方式受該服務的隱私政策約束。Lumivane 沒有中繼伺服器，也不會將副本傳給開發者。</source>
        <translation>Recognized or typed text is sent to %@ to be translated; how it is handled is governed by that service's privacy policy. Lumivane has no relay server and never sends a copy to its developers.</translation>
    </message>
    <message>
        <source>允許將文字傳送至 %@</source>
        <translation>Allow sending text to %@</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>自動辨識（移動或縮放後）</source>
        <translation>Automatic (after moving or resizing)</translation>
    </message>
    <message>
        <source>手動翻譯（點擊或快捷鍵）</source>
        <translation>Manual (click or hot key)</translation>
    </message>
    <message>
        <source>操作模式</source>
        <translation>Trigger mode</translation>
    </message>
    <message>
        <source>雙擊翻譯（建議）</source>
        <translation>Double-click to translate (recommended)</translation>
    </message>
    <message>
        <source>點擊玻璃板</source>
        <translation>Clicking the glass panel</translation>
    </message>
    <message>
        <source>自動模式會在移動或縮放後翻譯；手動模式移動只做對照，使用點擊、按鈕或快捷鍵才更新。</source>
        <translation>Automatic mode translates after each move or resize; in manual mode moving only lines the panel up, and a click, the button or the hot key updates it.</translation>
    </message>
    <message>
        <source>%@ (Build %@)</source>
        <translation>%@ (Build %@)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API Key</translation>
    </message>
    <message>
        <source>API Base URL</source>
        <translation>API Base URL</translation>
    </message>
    <message>
        <source>請至設定修正 %@ 的「%@」（其中含有無法傳送的字元 %@）</source>
        <translation>Correct the %@ setting “%@” in Settings (it holds characters that cannot be sent: %@)</translation>
    </message>
    <message>
        <source>請至設定重新填入 %@ API Key（其中含有無法傳送的字元 %@）</source>
        <translation>Enter your %@ API Key again in Settings (it holds characters that cannot be sent: %@)</translation>
    </message>
    <message>
        <source>伺服器的回應超過 %d MB，已停止接收</source>
        <translation>The server's reply is larger than %d MB; receiving stopped</translation>
    </message>
    <message>
        <source>這個組合鍵沒有 Ctrl、Alt 或 Super，會佔用所有程式的這個按鍵，請加上其中一個。</source>
        <translation>This combination has no Ctrl, Alt or Super and would take the key from every program; add one of them.</translation>
    </message>
    <message>
        <source>這個組合鍵已用於「翻譯目前區域」，請換一組。</source>
        <translation>This combination already translates the current area; choose another.</translation>
    </message>
    <message>
        <source>這個組合鍵已被其他程式使用，請換一組。</source>
        <translation>Another program already uses this combination; choose another.</translation>
    </message>
    <message>
        <source>這個按鍵無法設為全域快捷鍵，請換一個。</source>
        <translation>This key cannot be a global hot key; choose another.</translation>
    </message>
    <message>
        <source>相容 API</source>
        <translation>OpenAI-compatible API</translation>
    </message>
    <message>
        <source>AI 翻譯</source>
        <translation>AI translation</translation>
    </message>
</context>
</TS>
