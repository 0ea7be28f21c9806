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
        <source>正在辨識與翻譯</source>
        <translation>認識して翻訳中</translation>
    </message>
    <message>
        <source>翻譯目前區域</source>
        <translation>現在の領域を翻訳</translation>
    </message>
    <message>
        <source>重新翻譯</source>
        <translation>再翻訳</translation>
    </message>
    <message>
        <source>重試翻譯</source>
        <translation>翻訳を再試行</translation>
    </message>
    <message>
        <source>切換為自動辨識</source>
        <translation>自動認識に切り替え</translation>
    </message>
    <message>
        <source>切換為框選翻譯</source>
        <translation>範囲指定翻訳に切り替え</translation>
    </message>
    <message>
        <source>切換為自動辨識 (當前:框選翻譯)</source>
        <translation>自動認識に切り替え (現在:範囲指定翻訳)</translation>
    </message>
    <message>
        <source>切換為框選翻譯 (當前:自動辨識)</source>
        <translation>範囲指定翻訳に切り替え (現在:自動認識)</translation>
    </message>
    <message>
        <source>複製翻譯結果</source>
        <translation>翻訳結果をコピー</translation>
    </message>
    <message>
        <source>切換回框選翻譯</source>
        <translation>範囲指定翻訳に戻る</translation>
    </message>
    <message>
        <source>切換到手動輸入</source>
        <translation>手動入力に切り替え</translation>
    </message>
    <message>
        <source>切換目標語言</source>
        <translation>翻訳先の言語を切り替え</translation>
    </message>
    <message>
        <source>目標語言：%@</source>
        <translation>翻訳先：%@</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>簡體中文</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>日文</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>韓文</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>無法擷取畫面</source>
        <translation>画面をキャプチャできません</translation>
    </message>
    <message>
        <source>需要螢幕錄製權限</source>
        <translation>画面収録の許可が必要です</translation>
    </message>
    <message>
        <source>開啟系統設定</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>沒有偵測到文字</source>
        <translation>テキストが検出されませんでした</translation>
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
