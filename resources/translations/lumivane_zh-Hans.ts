<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_TW">
<context>
    <name>Lumivane</name>
    <message>
        <source>%@ API 錯誤 %d：%@</source>
        <translation>%@ API 错误 %d：%@</translation>
    </message>
    <message>
        <source>%@ 回應格式無法解析</source>
        <translation>%@ 响应格式无法解析</translation>
    </message>
    <message>
        <source>Lumivane｜澄影通言 設定</source>
        <translation>Lumivane｜澄影通言 设置</translation>
    </message>
    <message>
        <source>翻譯歷史紀錄</source>
        <translation>翻译历史记录</translation>
    </message>
    <message>
        <source>連線逾時</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>要求已取消</source>
        <translation>请求已取消</translation>
    </message>
    <message>
        <source>找不到伺服器</source>
        <translation>找不到服务器</translation>
    </message>
    <message>
        <source>無法連線到伺服器</source>
        <translation>无法连接到服务器</translation>
    </message>
    <message>
        <source>無法建立安全連線</source>
        <translation>无法建立安全连接</translation>
    </message>
    <message>
        <source>網路錯誤（代碼 %d）</source>
        <translation>网络错误（代码 %d）</translation>
    </message>
    <message>
        <source>資料的格式不正確，因此無法讀取。</source>
        <translation>数据格式不正确，因此无法读取。</translation>
    </message>
    <message>
        <source>請檢查 API Key、模型名稱與服務設定</source>
        <translation>请检查 API Key、模型名称与服务设置</translation>
    </message>
    <message>
        <source>DeepL API URL 無效</source>
        <translation>DeepL API URL 无效</translation>
    </message>
    <message>
        <source>Google Cloud API URL 無效</source>
        <translation>Google Cloud API URL 无效</translation>
    </message>
    <message>
        <source>Microsoft Translator API URL 無效</source>
        <translation>Microsoft Translator API URL 无效</translation>
    </message>
    <message>
        <source>OpenAI API URL 無效</source>
        <translation>OpenAI API URL 无效</translation>
    </message>
    <message>
        <source>Claude API URL 無效</source>
        <translation>Claude API URL 无效</translation>
    </message>
    <message>
        <source>相容 API URL 無效</source>
        <translation>兼容 API URL 无效</translation>
    </message>
    <message>
        <source>相容 API URL 必須使用 HTTPS；本機 localhost 可使用 HTTP</source>
        <translation>兼容 API URL 必须使用 HTTPS；本机 localhost 可使用 HTTP</translation>
    </message>
    <message>
        <source>❌ 網路請求準備失敗</source>
        <translation>❌ 网络请求准备失败</translation>
    </message>
    <message>
        <source>❌ 網路錯誤：%@</source>
        <translation>❌ 网络错误：%@</translation>
    </message>
    <message>
        <source>❌ Gemini API 錯誤 %d：%@</source>
        <translation>❌ Gemini API 错误 %d：%@</translation>
    </message>
    <message>
        <source>❌ API 回應格式錯誤或金鑰無效</source>
        <translation>❌ API 响应格式错误或密钥无效</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>縮放</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>正在辨識與翻譯</source>
        <translation>正在识别与翻译</translation>
    </message>
    <message>
        <source>翻譯目前區域</source>
        <translation>翻译当前区域</translation>
    </message>
    <message>
        <source>重新翻譯</source>
        <translation>重新翻译</translation>
    </message>
    <message>
        <source>重試翻譯</source>
        <translation>重试翻译</translation>
    </message>
    <message>
        <source>切換為自動辨識</source>
        <translation>切换为自动识别</translation>
    </message>
    <message>
        <source>切換為框選翻譯</source>
        <translation>切换为框选翻译</translation>
    </message>
    <message>
        <source>切換為自動辨識 (當前:框選翻譯)</source>
        <translation>切换为自动识别 (当前:框选翻译)</translation>
    </message>
    <message>
        <source>切換為框選翻譯 (當前:自動辨識)</source>
        <translation>切换为框选翻译 (当前:自动识别)</translation>
    </message>
    <message>
        <source>複製翻譯結果</source>
        <translation>复制翻译结果</translation>
    </message>
    <message>
        <source>切換回框選翻譯</source>
        <translation>切换回框选翻译</translation>
    </message>
    <message>
        <source>切換到手動輸入</source>
        <translation>切换到手动输入</translation>
    </message>
    <message>
        <source>切換目標語言</source>
        <translation>切换目标语言</translation>
    </message>
    <message>
        <source>目標語言：%@</source>
        <translation>目标语言：%@</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>簡體中文</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>日文</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>韓文</source>
        <translation>韩文</translation>
    </message>
    <message>
        <source>無法擷取畫面</source>
        <translation>无法截取画面</translation>
    </message>
    <message>
        <source>需要螢幕錄製權限</source>
        <translation>需要屏幕录制权限</translation>
    </message>
    <message>
        <source>需要 X11 工作階段</source>
        <translation>需要 X11 会话</translation>
    </message>
    <message>
        <source>請在登入畫面的工作階段清單中選擇 X11（Xorg）。若清單尚未出現，請安裝 Xorg 工作階段，接著重新登入並啟動 Lumivane。</source>
        <translation>请在登录界面的会话列表中选择 X11（Xorg）。若列表中尚未出现，请安装 Xorg 会话，然后重新登录并启动 Lumivane。</translation>
    </message>
    <message>
        <source>需要「X11」工作階段</source>
        <translation>需要“X11”会话</translation>
    </message>
    <message>
        <source>請在登入畫面的「工作階段」清單中選擇 X11（Xorg）。若清單尚未出現，請安裝 Xorg 工作階段，接著重新登入並啟動 Lumivane。</source>
        <translation>请在登录界面的“会话”列表中选择 X11（Xorg）。若列表中尚未出现，请安装 Xorg 会话，然后重新登录并启动 Lumivane。</translation>
    </message>
    <message>
        <source>開啟系統設定</source>
        <translation>打开系统设置</translation>
    </message>
    <message>
        <source>開啟設定</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>沒有偵測到文字</source>
        <translation>没有检测到文字</translation>
    </message>
    <message>
        <source>所選服務</source>
        <translation>所选服务</translation>
    </message>
    <message>
        <source>⚠️ 請先在翻譯設定中允許將文字傳送至 %@。</source>
        <translation>⚠️ 请先在翻译设置中允许将文字发送至 %@。</translation>
    </message>
    <message>
        <source>您設定的相容 API 端點</source>
        <translation>您设置的兼容 API 端点</translation>
    </message>
    <message>
        <source>請至設定填入 Microsoft Azure API Key</source>
        <translation>请至设置填入 Microsoft Azure API Key</translation>
    </message>
    <message>
        <source>請至設定填入 Gemini API Key</source>
        <translation>请至设置填入 Gemini API Key</translation>
    </message>
    <message>
        <source>請至設定填入 %@ API Key</source>
        <translation>请至设置填入 %@ API Key</translation>
    </message>
    <message>
        <source>裝置上翻譯需安裝 Apertium</source>
        <translation>设备上翻译需安装 Apertium</translation>
    </message>
    <message>
        <source>Apertium 翻譯失敗</source>
        <translation>Apertium 翻译失败</translation>
    </message>
    <message>
        <source>翻譯失敗</source>
        <translation>翻译失败</translation>
    </message>
    <message>
        <source>稍後</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>重試</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>找不到可擷取的翻譯視窗，請確認目前是 X11 工作階段</source>
        <translation>找不到可截取的翻译窗口，请确认当前是 X11 会话</translation>
    </message>
    <message>
        <source>找不到翻譯視窗所在的顯示器</source>
        <translation>找不到翻译窗口所在的显示器</translation>
    </message>
    <message>
        <source>請將翻譯視窗完整放在同一個螢幕內再試一次</source>
        <translation>请将翻译窗口完整放在同一个屏幕内再试一次</translation>
    </message>
    <message>
        <source>系統沒有回傳擷取畫面</source>
        <translation>系统没有返回截取画面</translation>
    </message>
    <message>
        <source>請調整玻璃板位置或大小，讓文字完整落在框內後再試一次。</source>
        <translation>请调整玻璃板位置或大小，让文字完整落在框内后再试一次。</translation>
    </message>
    <message>
        <source>顯示/隱藏 翻譯板</source>
        <translation>显示/隐藏 翻译板</translation>
    </message>
    <message>
        <source>設定…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>結束 Lumivane｜澄影通言</source>
        <translation>退出 Lumivane｜澄影通言</translation>
    </message>
    <message>
        <source>關於 Lumivane｜澄影通言</source>
        <translation>关于 Lumivane｜澄影通言</translation>
    </message>
    <message>
        <source>隱藏 Lumivane</source>
        <translation>隐藏 Lumivane</translation>
    </message>
    <message>
        <source>編輯</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>還原</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>剪下</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>貼上</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>裝置上沒有 %@ 的 Apertium 語言對，可在設定中改選遠端翻譯引擎。</source>
        <translation>设备上没有 %@ 的 Apertium 语言对，可在设置中改选远程翻译引擎。</translation>
    </message>
    <message>
        <source>搜尋紀錄...</source>
        <translation>搜索记录...</translation>
    </message>
    <message>
        <source>清除未收藏</source>
        <translation>清除未收藏</translation>
    </message>
    <message>
        <source>尚未有任何翻譯紀錄</source>
        <translation>尚无任何翻译记录</translation>
    </message>
    <message>
        <source>找不到符合的紀錄</source>
        <translation>找不到符合的记录</translation>
    </message>
    <message>
        <source>復原</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>已刪除 1 筆紀錄</source>
        <translation>已删除 1 条记录</translation>
    </message>
    <message>
        <source>已清除未收藏的紀錄</source>
        <translation>已清除未收藏的记录</translation>
    </message>
    <message>
        <source>已刪除 %d 筆紀錄</source>
        <translation>已删除 %d 条记录</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>取消收藏</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>複製原文</source>
        <translation>复制原文</translation>
    </message>
    <message>
        <source>已複製原文</source>
        <translation>已复制原文</translation>
    </message>
    <message>
        <source>複製翻譯</source>
        <translation>复制翻译</translation>
    </message>
    <message>
        <source>已複製翻譯</source>
        <translation>已复制翻译</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>全選</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>刪除此筆翻譯</source>
        <translation>删除此条翻译</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 Gemini API Key</source>
        <translation>⚠️ 请至设置填入 Gemini API Key</translation>
    </message>
    <message>
        <source>⚠️ 裝置上翻譯需安裝 Apertium</source>
        <translation>⚠️ 设备上翻译需安装 Apertium</translation>
    </message>
    <message>
        <source>⚠️ Apertium 翻譯失敗</source>
        <translation>⚠️ Apertium 翻译失败</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 Microsoft Azure API Key</source>
        <translation>⚠️ 请至设置填入 Microsoft Azure API Key</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 DeepL API Key</source>
        <translation>⚠️ 请至设置填入 DeepL API Key</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 OpenAI API Key</source>
        <translation>⚠️ 请至设置填入 OpenAI API Key</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 Claude API Key</source>
        <translation>⚠️ 请至设置填入 Claude API Key</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入相容 API Key</source>
        <translation>⚠️ 请至设置填入兼容 API Key</translation>
    </message>
    <message>
        <source>❌ 翻譯失敗：%@</source>
        <translation>❌ 翻译失败：%@</translation>
    </message>
    <message>
        <source>服務沒有回傳有效譯文，請檢查金鑰、模型與網路設定</source>
        <translation>服务没有返回有效译文，请检查密钥、模型与网络设置</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>停止輸入後自動翻譯</source>
        <translation>停止输入后自动翻译</translation>
    </message>
    <message>
        <source>輸入或貼上要翻譯的文字</source>
        <translation>输入或粘贴要翻译的文字</translation>
    </message>
    <message>
        <source>翻譯原文</source>
        <translation>翻译原文</translation>
    </message>
    <message>
        <source>翻譯</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>視窗</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>翻譯中</source>
        <translation>翻译中</translation>
    </message>
    <message>
        <source>已複製</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>翻譯結果會顯示在這裡</source>
        <translation>翻译结果会显示在这里</translation>
    </message>
    <message>
        <source>雙擊翻譯</source>
        <translation>双击翻译</translation>
    </message>
    <message>
        <source>單擊翻譯</source>
        <translation>单击翻译</translation>
    </message>
    <message>
        <source>%@・拖曳移動</source>
        <translation>%@・拖拽移动</translation>
    </message>
    <message>
        <source>移動或縮放後自動翻譯・%@</source>
        <translation>移动或缩放后自动翻译・%@</translation>
    </message>
    <message>
        <source>雙擊玻璃板即可翻譯</source>
        <translation>双击玻璃板即可翻译</translation>
    </message>
    <message>
        <source>單擊玻璃板即可翻譯</source>
        <translation>单击玻璃板即可翻译</translation>
    </message>
    <message>
        <source>框選翻譯</source>
        <translation>框选翻译</translation>
    </message>
    <message>
        <source>自動辨識</source>
        <translation>自动识别</translation>
    </message>
    <message>
        <source>手動輸入</source>
        <translation>手动输入</translation>
    </message>
    <message>
        <source>聯絡與社群</source>
        <translation>联系与社区</translation>
    </message>
    <message>
        <source>✉️ 寫信給開發團隊</source>
        <translation>✉️ 写信给开发团队</translation>
    </message>
    <message>
        <source>玻璃板樣式</source>
        <translation>玻璃板样式</translation>
    </message>
    <message>
        <source>古典透白 (Classic White - 預設)</source>
        <translation>经典透白 (Classic White - 默认)</translation>
    </message>
    <message>
        <source>淡雅水藍 (Subtle Blue)</source>
        <translation>淡雅水蓝 (Subtle Blue)</translation>
    </message>
    <message>
        <source>柔和櫻粉 (Soft Pink)</source>
        <translation>柔和樱粉 (Soft Pink)</translation>
    </message>
    <message>
        <source>極簡無邊框 (No Border)</source>
        <translation>极简无边框 (No Border)</translation>
    </message>
    <message>
        <source>邊框發光顏色：</source>
        <translation>边框发光颜色：</translation>
    </message>
    <message>
        <source>玻璃透明度：%d%%</source>
        <translation>玻璃透明度：%d%%</translation>
    </message>
    <message>
        <source>自動調整文字大小</source>
        <translation>自动调整文字大小</translation>
    </message>
    <message>
        <source>自訂文字大小：%d pt</source>
        <translation>自定义文字大小：%d pt</translation>
    </message>
    <message>
        <source>可用性檢查</source>
        <translation>可用性检查</translation>
    </message>
    <message>
        <source>測試會送出一小段範例文字；雲端服務可能計入極少量 API 用量。</source>
        <translation>测试会发送一小段示例文字；云服务可能计入极少量 API 用量。</translation>
    </message>
    <message>
        <source>測試連線</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>模型名稱</source>
        <translation>模型名称</translation>
    </message>
    <message>
        <source>Google 翻譯設定</source>
        <translation>Google 翻译设置</translation>
    </message>
    <message>
        <source>API Key 為選填，若留空則使用免費版（有流量與請求頻率限制）。</source>
        <translation>API Key 为选填，若留空则使用免费版（有流量与请求频率限制）。</translation>
    </message>
    <message>
        <source>Microsoft Azure 設定</source>
        <translation>Microsoft Azure 设置</translation>
    </message>
    <message>
        <source>Azure 翻譯必須填寫 API Key 與對應的地區。</source>
        <translation>Azure 翻译必须填写 API Key 与对应的区域。</translation>
    </message>
    <message>
        <source>地區</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Gemini AI 設定</source>
        <translation>Gemini AI 设置</translation>
    </message>
    <message>
        <source>Gemini 翻譯必須填寫 API Key。</source>
        <translation>Gemini 翻译必须填写 API Key。</translation>
    </message>
    <message>
        <source>DeepL 設定</source>
        <translation>DeepL 设置</translation>
    </message>
    <message>
        <source>DeepL Free 與 Pro 金鑰皆可使用，App 會自動選擇對應端點。</source>
        <translation>DeepL Free 与 Pro 密钥均可使用，App 会自动选择对应端点。</translation>
    </message>
    <message>
        <source>OpenAI 設定</source>
        <translation>OpenAI 设置</translation>
    </message>
    <message>
        <source>模型名稱可依你的 OpenAI 帳號權限調整。</source>
        <translation>模型名称可根据你的 OpenAI 账号权限调整。</translation>
    </message>
    <message>
        <source>Claude 設定</source>
        <translation>Claude 设置</translation>
    </message>
    <message>
        <source>模型名稱可依你的 Anthropic 帳號權限調整。</source>
        <translation>模型名称可根据你的 Anthropic 账号权限调整。</translation>
    </message>
    <message>
        <source>OpenAI 相容 API 設定</source>
        <translation>OpenAI 兼容 API 设置</translation>
    </message>
    <message>
        <source>可連接 OpenRouter、Ollama 或其他支援 Chat Completions 的服務；非本機網址必須使用 HTTPS。</source>
        <translation>可连接 OpenRouter、Ollama 或其他支持 Chat Completions 的服务；非本机网址必须使用 HTTPS。</translation>
    </message>
    <message>
        <source>Apertium 離線翻譯</source>
        <translation>Apertium 离线翻译</translation>
    </message>
    <message>
        <source>您目前選用 Apertium 離線引擎，支援無限量免費離線翻譯。</source>
        <translation>您当前选用 Apertium 离线引擎，支持无限量免费离线翻译。</translation>
    </message>
    <message>
        <source>✓ 將使用 Google 免費版（有流量與請求頻率限制）</source>
        <translation>✓ 将使用 Google 免费版（有流量与请求频率限制）</translation>
    </message>
    <message>
        <source>⚠️ API Key 為空，將無法進行翻譯！</source>
        <translation>⚠️ API Key 为空，将无法进行翻译！</translation>
    </message>
    <message>
        <source>API Key 會安全存放於系統的 Secret Service 金鑰圈。</source>
        <translation>API Key 会安全存放于系统的 Secret Service 密钥环。</translation>
    </message>
    <message>
        <source>系統行為</source>
        <translation>系统行为</translation>
    </message>
    <message>
        <source>跟隨系統</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>介面語言</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>開機自動啟動</source>
        <translation>开机自动启动</translation>
    </message>
    <message>
        <source>失去焦點時自動隱藏玻璃板</source>
        <translation>失去焦点时自动隐藏玻璃板</translation>
    </message>
    <message>
        <source>翻譯完成後自動複製到剪貼簿</source>
        <translation>翻译完成后自动复制到剪贴板</translation>
    </message>
    <message>
        <source>在工作列顯示圖示</source>
        <translation>在任务栏显示图标</translation>
    </message>
    <message>
        <source>未設定</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>請按下組合鍵... (按 ESC 取消)</source>
        <translation>请按下组合键... (按 ESC 取消)</translation>
    </message>
    <message>
        <source>全域快捷鍵</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>顯示 / 隱藏翻譯視窗：</source>
        <translation>显示 / 隐藏翻译窗口：</translation>
    </message>
    <message>
        <source>按住 Alt，再按主鍵盤上的 Return（↩）鍵</source>
        <translation>按住 Alt，再按主键盘上的 Return（↩）键</translation>
    </message>
    <message>
        <source>翻譯目前區域：</source>
        <translation>翻译当前区域：</translation>
    </message>
    <message>
        <source>設定後，可在任何情境下呼叫/隱藏翻譯板。默認為 Alt+T。欲清除請按 ESC。</source>
        <translation>设置后，可在任何情境下呼出/隐藏翻译板。默认为 Alt+T。欲清除请按 ESC。</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>外觀</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>快捷鍵</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>關於</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>連線成功：%@</source>
        <translation>连接成功：%@</translation>
    </message>
    <message>
        <source>連線失敗：%@</source>
        <translation>连接失败：%@</translation>
    </message>
    <message>
        <source>引擎與語系</source>
        <translation>引擎与语言</translation>
    </message>
    <message>
        <source>Apertium 翻譯</source>
        <translation>Apertium 翻译</translation>
    </message>
    <message>
        <source>Google 翻譯</source>
        <translation>Google 翻译</translation>
    </message>
    <message>
        <source>Microsoft Azure 翻譯</source>
        <translation>Microsoft Azure 翻译</translation>
    </message>
    <message>
        <source>OpenAI 相容 API</source>
        <translation>OpenAI 兼容 API</translation>
    </message>
    <message>
        <source>翻譯引擎</source>
        <translation>翻译引擎</translation>
    </message>
    <message>
        <source>跟隨介面語言</source>
        <translation>跟随界面语言</translation>
    </message>
    <message>
        <source>目標語言</source>
        <translation>目标语言</translation>
    </message>
    <message>
        <source>資料傳送與隱私</source>
        <translation>数据传送与隐私</translation>
    </message>
    <message>
        <source>閱讀隱私權政策</source>
        <translation>阅读隐私政策</translation>
    </message>
    <message>
        <source>辨識或輸入的文字會傳送至 %@ 以產生翻譯；內容的處理方式受該服務的隱私政策約束。Lumivane 沒有中繼伺服器，也不會將副本傳給開發者。</source>
        <translation>识别或输入的文字会发送至 %@ 以生成翻译；内容的处理方式受该服务的隐私政策约束。Lumivane 没有中继服务器，也不会将副本传给开发者。</translation>
    </message>
    <message>
        <source>允許將文字傳送至 %@</source>
        <translation>允许将文字发送至 %@</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>自動辨識（移動或縮放後）</source>
        <translation>自动识别（移动或缩放后）</translation>
    </message>
    <message>
        <source>手動翻譯（點擊或快捷鍵）</source>
        <translation>手动翻译（点击或快捷键）</translation>
    </message>
    <message>
        <source>操作模式</source>
        <translation>操作模式</translation>
    </message>
    <message>
        <source>雙擊翻譯（建議）</source>
        <translation>双击翻译（建议）</translation>
    </message>
    <message>
        <source>點擊玻璃板</source>
        <translation>点击玻璃板</translation>
    </message>
    <message>
        <source>自動模式會在移動或縮放後翻譯；手動模式移動只做對照，使用點擊、按鈕或快捷鍵才更新。</source>
        <translation>自动模式会在移动或缩放后翻译；手动模式移动只做对照，使用点击、按钮或快捷键才更新。</translation>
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
        <translation>请至设置修正 %@ 的“%@”（其中含有无法发送的字符 %@）</translation>
    </message>
    <message>
        <source>請至設定重新填入 %@ API Key（其中含有無法傳送的字元 %@）</source>
        <translation>请至设置重新填入 %@ API Key（其中含有无法发送的字符 %@）</translation>
    </message>
    <message>
        <source>伺服器的回應超過 %d MB，已停止接收</source>
        <translation>服务器的响应超过 %d MB，已停止接收</translation>
    </message>
    <message>
        <source>這個組合鍵沒有 Ctrl、Alt 或 Super，會佔用所有程式的這個按鍵，請加上其中一個。</source>
        <translation>这个组合键没有 Ctrl、Alt 或 Super，会占用所有程序的这个按键，请加上其中一个。</translation>
    </message>
    <message>
        <source>這個組合鍵已用於「翻譯目前區域」，請換一組。</source>
        <translation>这个组合键已用于“翻译当前区域”，请换一组。</translation>
    </message>
    <message>
        <source>這個組合鍵已被其他程式使用，請換一組。</source>
        <translation>这个组合键已被其他程序使用，请换一组。</translation>
    </message>
    <message>
        <source>這個按鍵無法設為全域快捷鍵，請換一個。</source>
        <translation>这个按键无法设为全局快捷键，请换一个。</translation>
    </message>
    <message>
        <source>相容 API</source>
        <translation>OpenAI 兼容 API</translation>
    </message>
    <message>
        <source>AI 翻譯</source>
        <translation>AI 翻译</translation>
    </message>
</context>
</TS>
