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
        <source>需要 X11 工作階段</source>
        <translation>X11 セッションが必要です</translation>
    </message>
    <message>
        <source>請在登入畫面的工作階段清單中選擇 X11（Xorg）。若清單尚未出現，請安裝 Xorg 工作階段，接著重新登入並啟動 Lumivane。</source>
        <translation>ログイン画面のセッション一覧で X11（Xorg）を選択してください。一覧にまだ表示されない場合は、Xorg セッションをインストールしてから再ログインし、Lumivane を起動してください。</translation>
    </message>
    <message>
        <source>需要「X11」工作階段</source>
        <translation>「X11」セッションが必要です</translation>
    </message>
    <message>
        <source>請在登入畫面的「工作階段」清單中選擇 X11（Xorg）。若清單尚未出現，請安裝 Xorg 工作階段，接著重新登入並啟動 Lumivane。</source>
        <translation>ログイン画面の「セッション」一覧で X11（Xorg）を選択してください。一覧にまだ表示されない場合は、Xorg セッションをインストールしてから再ログインし、Lumivane を起動してください。</translation>
    </message>
    <message>
        <source>開啟系統設定</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>稍後</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>重試</source>
        <translation>再試行</translation>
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
        <source>找不到可擷取的翻譯視窗，請確認目前是 X11 工作階段</source>
        <translation>キャプチャする翻訳ウインドウが見つかりません。X11 セッションであることを確認してください</translation>
    </message>
    <message>
        <source>找不到翻譯視窗所在的顯示器</source>
        <translation>翻訳ウインドウがあるディスプレイが見つかりません</translation>
    </message>
    <message>
        <source>請將翻譯視窗完整放在同一個螢幕內再試一次</source>
        <translation>翻訳ウインドウ全体を同じ画面内に置いてから、もう一度お試しください</translation>
    </message>
    <message>
        <source>系統沒有回傳擷取畫面</source>
        <translation>システムからキャプチャ画像が返されませんでした</translation>
    </message>
    <message>
        <source>沒有偵測到文字</source>
        <translation>テキストが検出されませんでした</translation>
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
        <source>請調整玻璃板位置或大小，讓文字完整落在框內後再試一次。</source>
        <translation>テキストが枠内に完全に収まるようにガラスパネルの位置やサイズを調整してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>顯示/隱藏 翻譯板</source>
        <translation>翻訳パネルを表示/非表示</translation>
    </message>
    <message>
        <source>設定…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>結束 Lumivane｜澄影通言</source>
        <translation>Lumivane｜澄影通言 を終了</translation>
    </message>
    <message>
        <source>關於 Lumivane｜澄影通言</source>
        <translation>Lumivane｜澄影通言 について</translation>
    </message>
    <message>
        <source>隱藏 Lumivane</source>
        <translation>Lumivane を隠す</translation>
    </message>
    <message>
        <source>編輯</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>還原</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>剪下</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>貼上</source>
        <translation>ペースト</translation>
        <source>裝置上沒有 %@ 的 Apertium 語言對，可在設定中改選遠端翻譯引擎。</source>
        <translation>このデバイスには %@ の Apertium 言語ペアがないため、代わりに設定でリモート翻訳エンジンを選択できます。</translation>
    </message>
    <message>
        <source>搜尋紀錄...</source>
        <translation>履歴を検索...</translation>
    </message>
    <message>
        <source>清除未收藏</source>
        <translation>お気に入り以外を消去</translation>
    </message>
    <message>
        <source>尚未有任何翻譯紀錄</source>
        <translation>翻訳履歴はまだありません</translation>
    </message>
    <message>
        <source>找不到符合的紀錄</source>
        <translation>一致する履歴が見つかりません</translation>
    </message>
    <message>
        <source>復原</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>已刪除 1 筆紀錄</source>
        <translation>1 件の履歴を削除しました</translation>
    </message>
    <message>
        <source>已清除未收藏的紀錄</source>
        <translation>お気に入り以外の履歴を消去しました</translation>
    </message>
    <message>
        <source>已刪除 %d 筆紀錄</source>
        <translation>%d 件の履歴を削除しました</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>お気に入りから外す</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>複製原文</source>
        <translation>原文をコピー</translation>
    </message>
    <message>
        <source>已複製原文</source>
        <translation>原文をコピーしました</translation>
    </message>
    <message>
        <source>複製翻譯</source>
        <translation>翻訳をコピー</translation>
    </message>
    <message>
        <source>已複製翻譯</source>
        <translation>翻訳をコピーしました</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>全選</source>
        <translation>すべてを選択</translation>
        <source>刪除此筆翻譯</source>
        <translation>この翻訳を削除</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 Gemini API Key</source>
        <translation>⚠️ 設定で Gemini API Key を入力してください</translation>
    </message>
    <message>
        <source>⚠️ 裝置上翻譯需安裝 Apertium</source>
        <translation>⚠️ デバイス上の翻訳には Apertium のインストールが必要です</translation>
    </message>
    <message>
        <source>⚠️ Apertium 翻譯失敗</source>
        <translation>⚠️ Apertium の翻訳に失敗しました</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 Microsoft Azure API Key</source>
        <translation>⚠️ 設定で Microsoft Azure API Key を入力してください</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 DeepL API Key</source>
        <translation>⚠️ 設定で DeepL API Key を入力してください</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 OpenAI API Key</source>
        <translation>⚠️ 設定で OpenAI API Key を入力してください</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入 Claude API Key</source>
        <translation>⚠️ 設定で Claude API Key を入力してください</translation>
    </message>
    <message>
        <source>⚠️ 請至設定填入相容 API Key</source>
        <translation>⚠️ 設定で互換 API Key を入力してください</translation>
    </message>
    <message>
        <source>❌ 翻譯失敗：%@</source>
        <translation>❌ 翻訳に失敗しました：%@</translation>
    </message>
    <message>
        <source>服務沒有回傳有效譯文，請檢查金鑰、模型與網路設定</source>
        <translation>サービスから有効な翻訳が返されませんでした。キー、モデル、ネットワーク設定を確認してください</translation>
    </message>
    <message>
        <source>原文</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>停止輸入後自動翻譯</source>
        <translation>入力を止めると自動で翻訳</translation>
    </message>
    <message>
        <source>輸入或貼上要翻譯的文字</source>
        <translation>翻訳するテキストを入力または貼り付け</translation>
    </message>
    <message>
        <source>翻譯原文</source>
        <translation>翻訳する原文</translation>
    </message>
    <message>
        <source>翻譯</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>視窗</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>しまう</translation>
        <source>翻譯中</source>
        <translation>翻訳中</translation>
    </message>
    <message>
        <source>已複製</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>翻譯結果會顯示在這裡</source>
        <translation>翻訳結果はここに表示されます</translation>
    </message>
    <message>
        <source>雙擊翻譯</source>
        <translation>ダブルクリックで翻訳</translation>
    </message>
    <message>
        <source>單擊翻譯</source>
        <translation>クリックで翻訳</translation>
    </message>
    <message>
        <source>%@・拖曳移動</source>
        <translation>%@・ドラッグで移動</translation>
    </message>
    <message>
        <source>移動或縮放後自動翻譯・%@</source>
        <translation>移動・サイズ変更後に自動翻訳・%@</translation>
    </message>
    <message>
        <source>雙擊玻璃板即可翻譯</source>
        <translation>ガラスパネルをダブルクリックで翻訳</translation>
    </message>
    <message>
        <source>單擊玻璃板即可翻譯</source>
        <translation>ガラスパネルをクリックで翻訳</translation>
    </message>
    <message>
        <source>框選翻譯</source>
        <translation>範囲指定翻訳</translation>
    </message>
    <message>
        <source>自動辨識</source>
        <translation>自動認識</translation>
    </message>
    <message>
        <source>手動輸入</source>
        <translation>手動入力</translation>
    </message>
</context>
</TS>
