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
        <source>連線逾時</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>要求已取消</source>
        <translation>リクエストはキャンセルされました</translation>
    </message>
    <message>
        <source>找不到伺服器</source>
        <translation>サーバが見つかりません</translation>
    </message>
    <message>
        <source>無法連線到伺服器</source>
        <translation>サーバに接続できません</translation>
    </message>
    <message>
        <source>無法建立安全連線</source>
        <translation>安全な接続を確立できません</translation>
    </message>
    <message>
        <source>網路錯誤（代碼 %d）</source>
        <translation>ネットワークエラー（コード %d）</translation>
    </message>
    <message>
        <source>資料的格式不正確，因此無法讀取。</source>
        <translation>データの形式が正しくないため、読み込めませんでした。</translation>
    </message>
    <message>
        <source>請檢查 API Key、模型名稱與服務設定</source>
        <translation>API キー、モデル名、サービス設定を確認してください</translation>
    </message>
    <message>
        <source>DeepL API URL 無效</source>
        <translation>DeepL API の URL が無効です</translation>
    </message>
    <message>
        <source>Google Cloud API URL 無效</source>
        <translation>Google Cloud API の URL が無効です</translation>
    </message>
    <message>
        <source>Microsoft Translator API URL 無效</source>
        <translation>Microsoft Translator API の URL が無効です</translation>
    </message>
    <message>
        <source>OpenAI API URL 無效</source>
        <translation>OpenAI API の URL が無効です</translation>
    </message>
    <message>
        <source>Claude API URL 無效</source>
        <translation>Claude API の URL が無効です</translation>
    </message>
    <message>
        <source>相容 API URL 無效</source>
        <translation>互換 API の URL が無効です</translation>
    </message>
    <message>
        <source>相容 API URL 必須使用 HTTPS；本機 localhost 可使用 HTTP</source>
        <translation>互換 API の URL は HTTPS である必要があります。ローカルの localhost では HTTP も使えます</translation>
    </message>
    <message>
        <source>❌ 網路請求準備失敗</source>
        <translation>❌ ネットワークリクエストを準備できませんでした</translation>
    </message>
    <message>
        <source>❌ 網路錯誤：%@</source>
        <translation>❌ ネットワークエラー：%@</translation>
    </message>
    <message>
        <source>❌ Gemini API 錯誤 %d：%@</source>
        <translation>❌ Gemini API エラー %d：%@</translation>
    </message>
    <message>
        <source>❌ API 回應格式錯誤或金鑰無效</source>
        <translation>❌ API の応答形式が正しくないか、キーが無効です</translation>
        <source>關閉</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>しまう</translation>
    </message>
    <message>
        <source>縮放</source>
        <translation>拡大/縮小</translation>
    </message>
</context>
</TS>
