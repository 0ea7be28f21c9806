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
        <source>稍後</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>重試</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>無法擷取畫面</source>
        <translation>无法截取画面</translation>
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
        <source>沒有偵測到文字</source>
        <translation>没有检测到文字</translation>
    </message>
    <message>
        <source>請調整玻璃板位置或大小，讓文字完整落在框內後再試一次。</source>
        <translation>请调整玻璃板位置或大小，让文字完整落在框内后再试一次。</translation>
    </message>
</context>
</TS>
