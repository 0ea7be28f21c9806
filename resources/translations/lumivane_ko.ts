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
        <source>需要 X11 工作階段</source>
        <translation>X11 세션이 필요합니다</translation>
    </message>
    <message>
        <source>請在登入畫面的工作階段清單中選擇 X11（Xorg）。若清單尚未出現，請安裝 Xorg 工作階段，接著重新登入並啟動 Lumivane。</source>
        <translation>로그인 화면의 세션 목록에서 X11(Xorg)을 선택하세요. 목록에 아직 없으면 Xorg 세션을 설치한 뒤 다시 로그인하고 Lumivane을 실행하세요.</translation>
    </message>
    <message>
        <source>需要「X11」工作階段</source>
        <translation>“X11” 세션이 필요합니다</translation>
    </message>
    <message>
        <source>請在登入畫面的「工作階段」清單中選擇 X11（Xorg）。若清單尚未出現，請安裝 Xorg 工作階段，接著重新登入並啟動 Lumivane。</source>
        <translation>로그인 화면의 “세션” 목록에서 X11(Xorg)을 선택하세요. 목록에 아직 없으면 Xorg 세션을 설치한 뒤 다시 로그인하고 Lumivane을 실행하세요.</translation>
    </message>
    <message>
        <source>開啟系統設定</source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message>
        <source>稍後</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>重試</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>無法擷取畫面</source>
        <translation>화면을 캡처할 수 없음</translation>
    </message>
    <message>
        <source>找不到可擷取的翻譯視窗，請確認目前是 X11 工作階段</source>
        <translation>캡처할 번역 창을 찾을 수 없습니다. X11 세션인지 확인하세요</translation>
    </message>
    <message>
        <source>找不到翻譯視窗所在的顯示器</source>
        <translation>번역 창이 있는 디스플레이를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>請將翻譯視窗完整放在同一個螢幕內再試一次</source>
        <translation>번역 창을 한 화면 안에 완전히 놓은 뒤 다시 시도하세요</translation>
    </message>
    <message>
        <source>系統沒有回傳擷取畫面</source>
        <translation>시스템이 캡처 화면을 반환하지 않았습니다</translation>
    </message>
    <message>
        <source>沒有偵測到文字</source>
        <translation>텍스트를 감지하지 못했습니다</translation>
    </message>
    <message>
        <source>請調整玻璃板位置或大小，讓文字完整落在框內後再試一次。</source>
        <translation>텍스트가 프레임 안에 완전히 들어오도록 유리판의 위치나 크기를 조정한 뒤 다시 시도하세요.</translation>
    </message>
</context>
</TS>
