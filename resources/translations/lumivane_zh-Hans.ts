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
        <source>開啟系統設定</source>
        <translation>打开系统设置</translation>
    </message>
    <message>
        <source>沒有偵測到文字</source>
        <translation>没有检测到文字</translation>
    </message>
    <message>
        <source>翻譯失敗</source>
        <translation>翻译失败</translation>
    </message>
    <message>
        <source>重試</source>
        <translation>重试</translation>
    </message>
</context>
</TS>
