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
        <source>開啟設定</source>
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
    </message>
    <message>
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
    </message>
    <message>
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
    </message>
    <message>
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
    <message>
        <source>聯絡與社群</source>
        <translation>문의 및 커뮤니티</translation>
    </message>
    <message>
        <source>✉️ 寫信給開發團隊</source>
        <translation>✉️ 개발팀에 메일 보내기</translation>
    </message>
    <message>
        <source>玻璃板樣式</source>
        <translation>유리 패널 스타일</translation>
    </message>
    <message>
        <source>古典透白 (Classic White - 預設)</source>
        <translation>클래식 화이트 (기본값)</translation>
    </message>
    <message>
        <source>淡雅水藍 (Subtle Blue)</source>
        <translation>은은한 블루</translation>
    </message>
    <message>
        <source>柔和櫻粉 (Soft Pink)</source>
        <translation>부드러운 핑크</translation>
    </message>
    <message>
        <source>極簡無邊框 (No Border)</source>
        <translation>테두리 없음</translation>
    </message>
    <message>
        <source>邊框發光顏色：</source>
        <translation>테두리 발광 색상:</translation>
    </message>
    <message>
        <source>玻璃透明度：%d%%</source>
        <translation>유리 불투명도: %d%%</translation>
    </message>
    <message>
        <source>自動調整文字大小</source>
        <translation>글자 크기 자동 조정</translation>
    </message>
    <message>
        <source>自訂文字大小：%d pt</source>
        <translation>사용자 지정 글자 크기: %d pt</translation>
    </message>
    <message>
        <source>可用性檢查</source>
        <translation>사용 가능 여부 확인</translation>
    </message>
    <message>
        <source>測試會送出一小段範例文字；雲端服務可能計入極少量 API 用量。</source>
        <translation>테스트는 짧은 예시 문장을 전송합니다. 클라우드 서비스에서는 아주 적은 API 사용량이 집계될 수 있습니다.</translation>
    </message>
    <message>
        <source>測試連線</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>模型名稱</source>
        <translation>모델 이름</translation>
    </message>
    <message>
        <source>Google 翻譯設定</source>
        <translation>Google 번역 설정</translation>
    </message>
    <message>
        <source>API Key 為選填，若留空則使用免費版（有流量與請求頻率限制）。</source>
        <translation>API 키는 선택 사항입니다. 비워 두면 무료 버전을 사용합니다(트래픽 및 요청 빈도 제한 있음).</translation>
    </message>
    <message>
        <source>Microsoft Azure 設定</source>
        <translation>Microsoft Azure 설정</translation>
    </message>
    <message>
        <source>Azure 翻譯必須填寫 API Key 與對應的地區。</source>
        <translation>Azure 번역에는 API 키와 해당 지역이 필요합니다.</translation>
    </message>
    <message>
        <source>地區</source>
        <translation>지역</translation>
    </message>
    <message>
        <source>Gemini AI 設定</source>
        <translation>Gemini AI 설정</translation>
    </message>
    <message>
        <source>Gemini 翻譯必須填寫 API Key。</source>
        <translation>Gemini 번역에는 API 키가 필요합니다.</translation>
    </message>
    <message>
        <source>DeepL 設定</source>
        <translation>DeepL 설정</translation>
    </message>
    <message>
        <source>DeepL Free 與 Pro 金鑰皆可使用，App 會自動選擇對應端點。</source>
        <translation>DeepL Free와 Pro 키 모두 사용할 수 있으며, 앱이 알맞은 엔드포인트를 자동으로 선택합니다.</translation>
    </message>
    <message>
        <source>OpenAI 設定</source>
        <translation>OpenAI 설정</translation>
    </message>
    <message>
        <source>模型名稱可依你的 OpenAI 帳號權限調整。</source>
        <translation>모델 이름은 OpenAI 계정 권한에 맞게 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Claude 設定</source>
        <translation>Claude 설정</translation>
    </message>
    <message>
        <source>模型名稱可依你的 Anthropic 帳號權限調整。</source>
        <translation>모델 이름은 Anthropic 계정 권한에 맞게 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>OpenAI 相容 API 設定</source>
        <translation>OpenAI 호환 API 설정</translation>
    </message>
    <message>
        <source>可連接 OpenRouter、Ollama 或其他支援 Chat Completions 的服務；非本機網址必須使用 HTTPS。</source>
        <translation>OpenRouter, Ollama 또는 Chat Completions를 지원하는 다른 서비스에 연결할 수 있습니다. 이 컴퓨터가 아닌 주소는 HTTPS를 사용해야 합니다.</translation>
    </message>
    <message>
        <source>Apertium 離線翻譯</source>
        <translation>Apertium 오프라인 번역</translation>
    </message>
    <message>
        <source>您目前選用 Apertium 離線引擎，支援無限量免費離線翻譯。</source>
        <translation>현재 Apertium 오프라인 엔진을 사용 중이며, 무제한 무료 오프라인 번역을 지원합니다.</translation>
    </message>
    <message>
        <source>✓ 將使用 Google 免費版（有流量與請求頻率限制）</source>
        <translation>✓ Google 무료 버전을 사용합니다(트래픽 및 요청 빈도 제한 있음)</translation>
    </message>
    <message>
        <source>⚠️ API Key 為空，將無法進行翻譯！</source>
        <translation>⚠️ API 키가 비어 있어 번역할 수 없습니다!</translation>
    </message>
    <message>
        <source>API Key 會安全存放於系統的 Secret Service 金鑰圈。</source>
        <translation>API 키는 시스템의 Secret Service 키링에 안전하게 저장됩니다.</translation>
    </message>
    <message>
        <source>系統行為</source>
        <translation>시스템 동작</translation>
    </message>
    <message>
        <source>跟隨系統</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <source>介面語言</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>開機自動啟動</source>
        <translation>로그인 시 자동 실행</translation>
    </message>
    <message>
        <source>失去焦點時自動隱藏玻璃板</source>
        <translation>포커스를 잃으면 유리 패널 숨기기</translation>
    </message>
    <message>
        <source>翻譯完成後自動複製到剪貼簿</source>
        <translation>번역 후 클립보드에 자동 복사</translation>
    </message>
    <message>
        <source>在工作列顯示圖示</source>
        <translation>작업 표시줄에 아이콘 표시</translation>
    </message>
    <message>
        <source>未設定</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>請按下組合鍵... (按 ESC 取消)</source>
        <translation>키 조합을 누르세요… (ESC로 취소)</translation>
    </message>
    <message>
        <source>全域快捷鍵</source>
        <translation>전역 단축키</translation>
    </message>
    <message>
        <source>顯示 / 隱藏翻譯視窗：</source>
        <translation>번역 창 표시 / 숨기기:</translation>
    </message>
    <message>
        <source>按住 Alt，再按主鍵盤上的 Return（↩）鍵</source>
        <translation>Alt 키를 누른 채 기본 키보드의 Return(↩) 키를 누르세요</translation>
    </message>
    <message>
        <source>翻譯目前區域：</source>
        <translation>현재 영역 번역:</translation>
    </message>
    <message>
        <source>設定後，可在任何情境下呼叫/隱藏翻譯板。默認為 Alt+T。欲清除請按 ESC。</source>
        <translation>설정하면 어디서든 번역 패널을 표시하거나 숨길 수 있습니다. 기본값은 Alt+T입니다. 지우려면 ESC를 누르세요.</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>外觀</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>快捷鍵</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>關於</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>連線成功：%@</source>
        <translation>연결 성공: %@</translation>
    </message>
    <message>
        <source>連線失敗：%@</source>
        <translation>연결 실패: %@</translation>
    </message>
    <message>
        <source>引擎與語系</source>
        <translation>엔진 및 언어</translation>
    </message>
    <message>
        <source>Apertium 翻譯</source>
        <translation>Apertium 번역</translation>
    </message>
    <message>
        <source>Google 翻譯</source>
        <translation>Google 번역</translation>
    </message>
    <message>
        <source>Microsoft Azure 翻譯</source>
        <translation>Microsoft Azure 번역</translation>
    </message>
    <message>
        <source>OpenAI 相容 API</source>
        <translation>OpenAI 호환 API</translation>
    </message>
    <message>
        <source>翻譯引擎</source>
        <translation>번역 엔진</translation>
    </message>
    <message>
        <source>跟隨介面語言</source>
        <translation>인터페이스 언어 따르기</translation>
    </message>
    <message>
        <source>目標語言</source>
        <translation>대상 언어</translation>
    </message>
    <message>
        <source>資料傳送與隱私</source>
        <translation>데이터 전송 및 개인정보</translation>
    </message>
    <message>
        <source>閱讀隱私權政策</source>
        <translation>개인정보 처리방침 읽기</translation>
    </message>
    <message>
        <source>辨識或輸入的文字會傳送至 %@ 以產生翻譯；內容的處理方式受該服務的隱私政策約束。Lumivane 沒有中繼伺服器，也不會將副本傳給開發者。</source>
        <translation>인식되거나 입력된 텍스트는 번역을 위해 %@(으)로 전송되며, 내용 처리는 해당 서비스의 개인정보 처리방침을 따릅니다. Lumivane에는 중계 서버가 없으며 개발자에게 사본을 보내지 않습니다.</translation>
    </message>
    <message>
        <source>允許將文字傳送至 %@</source>
        <translation>%@(으)로 텍스트 전송 허용</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>自動辨識（移動或縮放後）</source>
        <translation>자동 (이동 또는 크기 조정 후)</translation>
    </message>
    <message>
        <source>手動翻譯（點擊或快捷鍵）</source>
        <translation>수동 (클릭 또는 단축키)</translation>
    </message>
    <message>
        <source>操作模式</source>
        <translation>동작 모드</translation>
    </message>
    <message>
        <source>雙擊翻譯（建議）</source>
        <translation>더블 클릭으로 번역 (권장)</translation>
    </message>
    <message>
        <source>點擊玻璃板</source>
        <translation>유리 패널 클릭</translation>
    </message>
    <message>
        <source>自動模式會在移動或縮放後翻譯；手動模式移動只做對照，使用點擊、按鈕或快捷鍵才更新。</source>
        <translation>자동 모드는 이동하거나 크기를 조정한 뒤 번역합니다. 수동 모드에서는 이동해도 위치만 맞추며, 클릭·버튼·단축키로 갱신합니다.</translation>
    </message>
    <message>
        <source>%@ (Build %@)</source>
        <translation>%@ (Build %@)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API 키</translation>
    </message>
    <message>
        <source>API Base URL</source>
        <translation>API Base URL</translation>
    </message>
    <message>
        <source>請至設定修正 %@ 的「%@」（其中含有無法傳送的字元 %@）</source>
        <translation>설정에서 %@의 “%@”을(를) 고치세요(보낼 수 없는 문자 %@ 포함)</translation>
    </message>
    <message>
        <source>請至設定重新填入 %@ API Key（其中含有無法傳送的字元 %@）</source>
        <translation>설정에서 %@ API Key를 다시 입력하세요(보낼 수 없는 문자 %@ 포함)</translation>
    </message>
    <message>
        <source>伺服器的回應超過 %d MB，已停止接收</source>
        <translation>서버 응답이 %d MB를 넘어 수신을 중단했습니다</translation>
    </message>
    <message>
        <source>這個組合鍵沒有 Ctrl、Alt 或 Super，會佔用所有程式的這個按鍵，請加上其中一個。</source>
        <translation>이 조합에는 Ctrl, Alt, Super가 없어 모든 프로그램에서 이 키를 빼앗게 됩니다. 그중 하나를 추가하세요.</translation>
    </message>
    <message>
        <source>這個組合鍵已用於「翻譯目前區域」，請換一組。</source>
        <translation>이 조합은 이미 '현재 영역 번역'에 쓰입니다. 다른 조합을 선택하세요.</translation>
    </message>
    <message>
        <source>這個組合鍵已被其他程式使用，請換一組。</source>
        <translation>다른 프로그램이 이미 이 조합을 사용하고 있습니다. 다른 조합을 선택하세요.</translation>
    </message>
    <message>
        <source>這個按鍵無法設為全域快捷鍵，請換一個。</source>
        <translation>이 키는 전역 단축키로 설정할 수 없습니다. 다른 키를 선택하세요.</translation>
    </message>
    <message>
        <source>相容 API</source>
        <translation>OpenAI 호환 API</translation>
    </message>
    <message>
        <source>AI 翻譯</source>
        <translation>AI 번역</translation>
    </message>
</context>
</TS>
