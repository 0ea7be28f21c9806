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
</context>
</TS>
