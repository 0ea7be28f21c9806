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
        <source>所選服務</source>
        <translation>선택한 서비스</translation>
    </message>
    <message>
        <source>⚠️ 請先在翻譯設定中允許將文字傳送至 %@。</source>
        <translation>⚠️ 먼저 번역 설정에서 %@(으)로 텍스트 전송을 허용하세요.</translation>
    </message>
    <message>
        <source>您設定的相容 API 端點</source>
        <translation>설정한 호환 API 엔드포인트</translation>
    </message>
    <message>
        <source>請至設定填入 Microsoft Azure API Key</source>
        <translation>설정에서 Microsoft Azure API Key를 입력하세요</translation>
    </message>
    <message>
        <source>請至設定填入 Gemini API Key</source>
        <translation>설정에서 Gemini API Key를 입력하세요</translation>
    </message>
    <message>
        <source>請至設定填入 %@ API Key</source>
        <translation>설정에서 %@ API Key를 입력하세요</translation>
    </message>
    <message>
        <source>裝置上翻譯需安裝 Apertium</source>
        <translation>기기 내 번역을 사용하려면 Apertium을 설치해야 합니다</translation>
    </message>
    <message>
        <source>Apertium 翻譯失敗</source>
        <translation>Apertium 번역 실패</translation>
    </message>
    <message>
        <source>翻譯失敗</source>
        <translation>번역 실패</translation>
    </message>
    <message>
        <source>重試</source>
        <translation>다시 시도</translation>
    </message>
</context>
</TS>
