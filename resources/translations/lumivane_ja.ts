<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_TW">
<context>
    <name>Lumivane</name>
    <message>
        <source>%@ API 錯誤 %d：%@</source>
        <translation>%@ API エラー %d：%@</translation>
    </message>
    <message>
        <source>%@ 回應格式無法解析</source>
        <translation>%@ の応答形式を解析できません</translation>
    </message>
    <message>
        <source>Lumivane｜澄影通言 設定</source>
        <translation>Lumivane｜澄影通言 設定</translation>
    </message>
    <message>
        <source>翻譯歷史紀錄</source>
        <translation>翻訳履歴</translation>
    </message>
    <message>
        <source>所選服務</source>
        <translation>選択したサービス</translation>
    </message>
    <message>
        <source>⚠️ 請先在翻譯設定中允許將文字傳送至 %@。</source>
        <translation>⚠️ 先に翻訳設定で %@ へのテキスト送信を許可してください。</translation>
    </message>
    <message>
        <source>您設定的相容 API 端點</source>
        <translation>設定した互換 API エンドポイント</translation>
    </message>
    <message>
        <source>請至設定填入 Microsoft Azure API Key</source>
        <translation>設定で Microsoft Azure API Key を入力してください</translation>
    </message>
    <message>
        <source>請至設定填入 Gemini API Key</source>
        <translation>設定で Gemini API Key を入力してください</translation>
    </message>
    <message>
        <source>請至設定填入 %@ API Key</source>
        <translation>設定で %@ API Key を入力してください</translation>
    </message>
    <message>
        <source>裝置上翻譯需安裝 Apertium</source>
        <translation>デバイス上の翻訳には Apertium のインストールが必要です</translation>
    </message>
    <message>
        <source>Apertium 翻譯失敗</source>
        <translation>Apertium の翻訳に失敗しました</translation>
    </message>
    <message>
        <source>翻譯失敗</source>
        <translation>翻訳に失敗しました</translation>
    </message>
    <message>
        <source>重試</source>
        <translation>再試行</translation>
    </message>
</context>
</TS>
