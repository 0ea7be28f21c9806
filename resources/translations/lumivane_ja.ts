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
