<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_TW">
<context>
    <name>Lumivane</name>
    <message>
        <source>%@ API 錯誤 %d：%@</source>
        <translation>%@ API 오류 %d: %@</translation>
    </message>
    <message>
        <source>%@ 回應格式無法解析</source>
        <translation>%@ 응답 형식을 해석할 수 없습니다</translation>
    </message>
    <message>
        <source>Lumivane｜澄影通言 設定</source>
        <translation>Lumivane 설정</translation>
    </message>
    <message>
        <source>翻譯歷史紀錄</source>
        <translation>번역 기록</translation>
    </message>
    <message>
        <source>關閉</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>縮放</source>
        <translation>확대/축소</translation>
    </message>
</context>
</TS>
