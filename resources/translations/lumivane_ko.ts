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
        <source>正在辨識與翻譯</source>
        <translation>인식 및 번역 중</translation>
    </message>
    <message>
        <source>翻譯目前區域</source>
        <translation>현재 영역 번역</translation>
    </message>
    <message>
        <source>重新翻譯</source>
        <translation>다시 번역</translation>
    </message>
    <message>
        <source>重試翻譯</source>
        <translation>번역 다시 시도</translation>
    </message>
    <message>
        <source>切換為自動辨識</source>
        <translation>자동 인식으로 전환</translation>
    </message>
    <message>
        <source>切換為框選翻譯</source>
        <translation>영역 선택 번역으로 전환</translation>
    </message>
    <message>
        <source>切換為自動辨識 (當前:框選翻譯)</source>
        <translation>자동 인식으로 전환 (현재: 영역 선택 번역)</translation>
    </message>
    <message>
        <source>切換為框選翻譯 (當前:自動辨識)</source>
        <translation>영역 선택 번역으로 전환 (현재: 자동 인식)</translation>
    </message>
    <message>
        <source>複製翻譯結果</source>
        <translation>번역 결과 복사</translation>
    </message>
    <message>
        <source>切換回框選翻譯</source>
        <translation>영역 선택 번역으로 돌아가기</translation>
    </message>
    <message>
        <source>切換到手動輸入</source>
        <translation>수동 입력으로 전환</translation>
    </message>
    <message>
        <source>切換目標語言</source>
        <translation>대상 언어 변경</translation>
    </message>
    <message>
        <source>目標語言：%@</source>
        <translation>대상 언어: %@</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>중국어 번체</translation>
    </message>
    <message>
        <source>簡體中文</source>
        <translation>중국어 간체</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>日文</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>韓文</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>無法擷取畫面</source>
        <translation>화면을 캡처할 수 없음</translation>
    </message>
    <message>
        <source>需要螢幕錄製權限</source>
        <translation>화면 기록 권한 필요</translation>
    </message>
    <message>
        <source>開啟系統設定</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>沒有偵測到文字</source>
        <translation>감지된 텍스트 없음</translation>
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
