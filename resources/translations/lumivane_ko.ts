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
        <source>連線逾時</source>
        <translation>연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>要求已取消</source>
        <translation>요청이 취소되었습니다</translation>
    </message>
    <message>
        <source>找不到伺服器</source>
        <translation>서버를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>無法連線到伺服器</source>
        <translation>서버에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>無法建立安全連線</source>
        <translation>보안 연결을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>網路錯誤（代碼 %d）</source>
        <translation>네트워크 오류(코드 %d)</translation>
    </message>
    <message>
        <source>資料的格式不正確，因此無法讀取。</source>
        <translation>데이터의 형식이 올바르지 않아 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>請檢查 API Key、模型名稱與服務設定</source>
        <translation>API 키, 모델 이름과 서비스 설정을 확인하세요</translation>
    </message>
    <message>
        <source>DeepL API URL 無效</source>
        <translation>DeepL API URL이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Google Cloud API URL 無效</source>
        <translation>Google Cloud API URL이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Microsoft Translator API URL 無效</source>
        <translation>Microsoft Translator API URL이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>OpenAI API URL 無效</source>
        <translation>OpenAI API URL이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Claude API URL 無效</source>
        <translation>Claude API URL이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>相容 API URL 無效</source>
        <translation>호환 API URL이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>相容 API URL 必須使用 HTTPS；本機 localhost 可使用 HTTP</source>
        <translation>호환 API URL은 HTTPS를 사용해야 합니다. 로컬 localhost에서는 HTTP를 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>❌ 網路請求準備失敗</source>
        <translation>❌ 네트워크 요청을 준비하지 못했습니다</translation>
    </message>
    <message>
        <source>❌ 網路錯誤：%@</source>
        <translation>❌ 네트워크 오류: %@</translation>
    </message>
    <message>
        <source>❌ Gemini API 錯誤 %d：%@</source>
        <translation>❌ Gemini API 오류 %d: %@</translation>
    </message>
    <message>
        <source>❌ API 回應格式錯誤或金鑰無效</source>
        <translation>❌ API 응답 형식이 잘못되었거나 키가 올바르지 않습니다</translation>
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
        <translation>설정 열기</translation>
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
        <source>需要螢幕錄製權限</source>
        <translation>화면 기록 권한 필요</translation>
    </message>
    <message>
        <source>沒有偵測到文字</source>
        <translation>텍스트를 감지하지 못했습니다</translation>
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
        <source>請調整玻璃板位置或大小，讓文字完整落在框內後再試一次。</source>
        <translation>텍스트가 프레임 안에 완전히 들어오도록 유리판의 위치나 크기를 조정한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>顯示/隱藏 翻譯板</source>
        <translation>번역 패널 보기/가리기</translation>
    </message>
    <message>
        <source>設定…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>結束 Lumivane｜澄影通言</source>
        <translation>Lumivane｜澄影通言 종료</translation>
    </message>
    <message>
        <source>關於 Lumivane｜澄影通言</source>
        <translation>Lumivane｜澄影通言 정보</translation>
    </message>
    <message>
        <source>隱藏 Lumivane</source>
        <translation>Lumivane 가리기</translation>
    </message>
    <message>
        <source>編輯</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>還原</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>실행 복귀</translation>
    </message>
    <message>
        <source>剪下</source>
        <translation>오려두기</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>복사하기</translation>
    </message>
    <message>
        <source>貼上</source>
        <translation>붙여넣기</translation>
        <source>裝置上沒有 %@ 的 Apertium 語言對，可在設定中改選遠端翻譯引擎。</source>
        <translation>이 기기에는 %@ Apertium 언어 쌍이 없으므로 설정에서 원격 번역 엔진을 대신 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>搜尋紀錄...</source>
        <translation>기록 검색...</translation>
    </message>
    <message>
        <source>清除未收藏</source>
        <translation>즐겨찾기 외 지우기</translation>
    </message>
    <message>
        <source>尚未有任何翻譯紀錄</source>
        <translation>아직 번역 기록이 없습니다</translation>
    </message>
    <message>
        <source>找不到符合的紀錄</source>
        <translation>일치하는 기록이 없습니다</translation>
    </message>
    <message>
        <source>復原</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>已刪除 1 筆紀錄</source>
        <translation>기록 1개를 삭제했습니다</translation>
    </message>
    <message>
        <source>已清除未收藏的紀錄</source>
        <translation>즐겨찾기하지 않은 기록을 지웠습니다</translation>
    </message>
    <message>
        <source>已刪除 %d 筆紀錄</source>
        <translation>기록 %d개를 삭제했습니다</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>즐겨찾기 해제</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>複製原文</source>
        <translation>원문 복사</translation>
    </message>
    <message>
        <source>已複製原文</source>
        <translation>원문 복사됨</translation>
    </message>
    <message>
        <source>複製翻譯</source>
        <translation>번역 복사</translation>
    </message>
    <message>
        <source>已複製翻譯</source>
        <translation>번역 복사됨</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>全選</source>
        <translation>전체 선택</translation>
        <source>刪除此筆翻譯</source>
        <translation>이 번역 삭제</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 Gemini API Key</source>
        <translation>⚠️ 설정에서 Gemini API Key를 입력하세요</translation>
    </message>
    <message>
        <source>⚠️ 裝置上翻譯需安裝 Apertium</source>
        <translation>⚠️ 기기 내 번역을 사용하려면 Apertium을 설치해야 합니다</translation>
    </message>
    <message>
        <source>⚠️ Apertium 翻譯失敗</source>
        <translation>⚠️ Apertium 번역 실패</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 Microsoft Azure API Key</source>
        <translation>⚠️ 설정에서 Microsoft Azure API Key를 입력하세요</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 DeepL API Key</source>
        <translation>⚠️ 설정에서 DeepL API Key를 입력하세요</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 OpenAI API Key</source>
        <translation>⚠️ 설정에서 OpenAI API Key를 입력하세요</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 Claude API Key</source>
        <translation>⚠️ 설정에서 Claude API Key를 입력하세요</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入相容 API Key</source>
        <translation>⚠️ 설정에서 호환 API Key를 입력하세요</translation>
    </message>
    <message>
        <source>❌ 翻譯失敗：%@</source>
        <translation>❌ 번역 실패: %@</translation>
    </message>
    <message>
        <source>服務沒有回傳有效譯文，請檢查金鑰、模型與網路設定</source>
        <translation>서비스가 유효한 번역을 반환하지 않았습니다. 키, 모델, 네트워크 설정을 확인하세요</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>원문</translation>
    </message>
    <message>
        <source>停止輸入後自動翻譯</source>
        <translation>입력을 멈추면 자동 번역</translation>
    </message>
    <message>
        <source>輸入或貼上要翻譯的文字</source>
        <translation>번역할 텍스트를 입력하거나 붙여넣기</translation>
    </message>
    <message>
        <source>翻譯原文</source>
        <translation>번역할 원문</translation>
    </message>
    <message>
        <source>翻譯</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>視窗</source>
        <translation>윈도우</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>최소화</translation>
        <source>翻譯中</source>
        <translation>번역 중</translation>
    </message>
    <message>
        <source>已複製</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>翻譯結果會顯示在這裡</source>
        <translation>번역 결과가 여기에 표시됩니다</translation>
    </message>
    <message>
        <source>雙擊翻譯</source>
        <translation>더블 클릭하여 번역</translation>
    </message>
    <message>
        <source>單擊翻譯</source>
        <translation>클릭하여 번역</translation>
    </message>
    <message>
        <source>%@・拖曳移動</source>
        <translation>%@ · 드래그하여 이동</translation>
    </message>
    <message>
        <source>移動或縮放後自動翻譯・%@</source>
        <translation>이동하거나 크기를 조절하면 자동 번역 · %@</translation>
    </message>
    <message>
        <source>雙擊玻璃板即可翻譯</source>
        <translation>유리 패널을 더블 클릭하면 번역합니다</translation>
    </message>
    <message>
        <source>單擊玻璃板即可翻譯</source>
        <translation>유리 패널을 클릭하면 번역합니다</translation>
    </message>
    <message>
        <source>框選翻譯</source>
        <translation>영역 선택 번역</translation>
    </message>
    <message>
        <source>自動辨識</source>
        <translation>자동 인식</translation>
    </message>
    <message>
        <source>手動輸入</source>
        <translation>수동 입력</translation>
    </message>
</context>
</TS>
