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
        <source>重試</source>
        <translation>重试</translation>
    </message>
</context>
</TS>
