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
        <source>開啟設定</source>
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
    </message>
    <message>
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
    </message>
    <message>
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
    </message>
    <message>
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
    <message>
        <source>聯絡與社群</source>
        <translation>お問い合わせとコミュニティ</translation>
    </message>
    <message>
        <source>✉️ 寫信給開發團隊</source>
        <translation>✉️ 開発チームにメールする</translation>
    </message>
    <message>
        <source>玻璃板樣式</source>
        <translation>ガラスパネルのスタイル</translation>
    </message>
    <message>
        <source>古典透白 (Classic White - 預設)</source>
        <translation>クラシックホワイト（デフォルト）</translation>
    </message>
    <message>
        <source>淡雅水藍 (Subtle Blue)</source>
        <translation>サトルブルー</translation>
    </message>
    <message>
        <source>柔和櫻粉 (Soft Pink)</source>
        <translation>ソフトピンク</translation>
    </message>
    <message>
        <source>極簡無邊框 (No Border)</source>
        <translation>枠線なし</translation>
    </message>
    <message>
        <source>邊框發光顏色：</source>
        <translation>枠線の発光色：</translation>
    </message>
    <message>
        <source>玻璃透明度：%d%%</source>
        <translation>ガラスの不透明度：%d%%</translation>
    </message>
    <message>
        <source>自動調整文字大小</source>
        <translation>文字サイズを自動調整</translation>
    </message>
    <message>
        <source>自訂文字大小：%d pt</source>
        <translation>カスタム文字サイズ：%d pt</translation>
    </message>
    <message>
        <source>可用性檢查</source>
        <translation>接続確認</translation>
    </message>
    <message>
        <source>測試會送出一小段範例文字；雲端服務可能計入極少量 API 用量。</source>
        <translation>テストでは短いサンプル文を送信します。クラウドサービスではごくわずかな API 使用量が計上される場合があります。</translation>
    </message>
    <message>
        <source>測試連線</source>
        <translation>接続をテスト</translation>
    </message>
    <message>
        <source>模型名稱</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>Google 翻譯設定</source>
        <translation>Google 翻訳の設定</translation>
    </message>
    <message>
        <source>API Key 為選填，若留空則使用免費版（有流量與請求頻率限制）。</source>
        <translation>API キーは任意です。空欄の場合は無料版を使用します（通信量とリクエスト頻度に制限があります）。</translation>
    </message>
    <message>
        <source>Microsoft Azure 設定</source>
        <translation>Microsoft Azure の設定</translation>
    </message>
    <message>
        <source>Azure 翻譯必須填寫 API Key 與對應的地區。</source>
        <translation>Azure 翻訳には API キーと対応するリージョンが必要です。</translation>
    </message>
    <message>
        <source>地區</source>
        <translation>リージョン</translation>
    </message>
    <message>
        <source>Gemini AI 設定</source>
        <translation>Gemini AI の設定</translation>
    </message>
    <message>
        <source>Gemini 翻譯必須填寫 API Key。</source>
        <translation>Gemini 翻訳には API キーが必要です。</translation>
    </message>
    <message>
        <source>DeepL 設定</source>
        <translation>DeepL の設定</translation>
    </message>
    <message>
        <source>DeepL Free 與 Pro 金鑰皆可使用，App 會自動選擇對應端點。</source>
        <translation>DeepL Free と Pro のどちらのキーも使用でき、App が対応するエンドポイントを自動で選びます。</translation>
    </message>
    <message>
        <source>OpenAI 設定</source>
        <translation>OpenAI の設定</translation>
    </message>
    <message>
        <source>模型名稱可依你的 OpenAI 帳號權限調整。</source>
        <translation>モデル名は OpenAI アカウントの権限に合わせて変更できます。</translation>
    </message>
    <message>
        <source>Claude 設定</source>
        <translation>Claude の設定</translation>
    </message>
    <message>
        <source>模型名稱可依你的 Anthropic 帳號權限調整。</source>
        <translation>モデル名は Anthropic アカウントの権限に合わせて変更できます。</translation>
    </message>
    <message>
        <source>OpenAI 相容 API 設定</source>
        <translation>OpenAI 互換 API の設定</translation>
    </message>
    <message>
        <source>可連接 OpenRouter、Ollama 或其他支援 Chat Completions 的服務；非本機網址必須使用 HTTPS。</source>
        <translation>OpenRouter、Ollama など Chat Completions に対応したサービスに接続できます。このコンピュータ以外のアドレスには HTTPS が必要です。</translation>
    </message>
    <message>
        <source>Apertium 離線翻譯</source>
        <translation>Apertium オフライン翻訳</translation>
    </message>
    <message>
        <source>您目前選用 Apertium 離線引擎，支援無限量免費離線翻譯。</source>
        <translation>現在 Apertium オフラインエンジンを使用しています。無制限・無料でオフライン翻訳できます。</translation>
    </message>
    <message>
        <source>✓ 將使用 Google 免費版（有流量與請求頻率限制）</source>
        <translation>✓ Google の無料版を使用します（通信量とリクエスト頻度に制限があります）</translation>
    </message>
    <message>
        <source>⚠️ API Key 為空，將無法進行翻譯！</source>
        <translation>⚠️ API キーが空のため、翻訳できません！</translation>
    </message>
    <message>
        <source>API Key 會安全存放於系統的 Secret Service 金鑰圈。</source>
        <translation>API キーはシステムの Secret Service キーリングに安全に保存されます。</translation>
    </message>
    <message>
        <source>系統行為</source>
        <translation>システムの動作</translation>
    </message>
    <message>
        <source>跟隨系統</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>介面語言</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>開機自動啟動</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>失去焦點時自動隱藏玻璃板</source>
        <translation>フォーカスを失ったらガラスパネルを隠す</translation>
    </message>
    <message>
        <source>翻譯完成後自動複製到剪貼簿</source>
        <translation>翻訳後に自動でクリップボードへコピー</translation>
    </message>
    <message>
        <source>在工作列顯示圖示</source>
        <translation>タスクバーにアイコンを表示</translation>
    </message>
    <message>
        <source>未設定</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>請按下組合鍵... (按 ESC 取消)</source>
        <translation>キーの組み合わせを押してください…（ESC でキャンセル）</translation>
    </message>
    <message>
        <source>全域快捷鍵</source>
        <translation>グローバルショートカット</translation>
    </message>
    <message>
        <source>顯示 / 隱藏翻譯視窗：</source>
        <translation>翻訳ウインドウの表示 / 非表示：</translation>
    </message>
    <message>
        <source>按住 Alt，再按主鍵盤上的 Return（↩）鍵</source>
        <translation>Alt を押したまま、メインキーボードの Return（↩）キーを押します</translation>
    </message>
    <message>
        <source>翻譯目前區域：</source>
        <translation>現在の範囲を翻訳：</translation>
    </message>
    <message>
        <source>設定後，可在任何情境下呼叫/隱藏翻譯板。默認為 Alt+T。欲清除請按 ESC。</source>
        <translation>設定すると、どこからでも翻訳パネルを表示 / 非表示にできます。デフォルトは Alt+T です。クリアするには ESC を押します。</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>外觀</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>快捷鍵</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>關於</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>連線成功：%@</source>
        <translation>接続成功：%@</translation>
    </message>
    <message>
        <source>連線失敗：%@</source>
        <translation>接続失敗：%@</translation>
    </message>
    <message>
        <source>引擎與語系</source>
        <translation>エンジンと言語</translation>
    </message>
    <message>
        <source>Apertium 翻譯</source>
        <translation>Apertium 翻訳</translation>
    </message>
    <message>
        <source>Google 翻譯</source>
        <translation>Google 翻訳</translation>
    </message>
    <message>
        <source>Microsoft Azure 翻譯</source>
        <translation>Microsoft Azure 翻訳</translation>
    </message>
    <message>
        <source>OpenAI 相容 API</source>
        <translation>OpenAI 互換 API</translation>
    </message>
    <message>
        <source>翻譯引擎</source>
        <translation>翻訳エンジン</translation>
    </message>
    <message>
        <source>跟隨介面語言</source>
        <translation>表示言語に合わせる</translation>
    </message>
    <message>
        <source>目標語言</source>
        <translation>翻訳先の言語</translation>
    </message>
    <message>
        <source>資料傳送與隱私</source>
        <translation>データ送信とプライバシー</translation>
    </message>
    <message>
        <source>閱讀隱私權政策</source>
        <translation>プライバシーポリシーを読む</translation>
    </message>
    <message>
        <source>辨識或輸入的文字會傳送至 %@ 以產生翻譯；內容的處理方式受該服務的隱私政策約束。Lumivane 沒有中繼伺服器，也不會將副本傳給開發者。</source>
        <translation>認識または入力されたテキストは翻訳のため %@ に送信されます。内容の取り扱いはそのサービスのプライバシーポリシーに従います。Lumivane は中継サーバーを持たず、開発者にコピーを送ることもありません。</translation>
    </message>
    <message>
        <source>允許將文字傳送至 %@</source>
        <translation>%@ へのテキスト送信を許可</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>自動辨識（移動或縮放後）</source>
        <translation>自動（移動・サイズ変更後）</translation>
    </message>
    <message>
        <source>手動翻譯（點擊或快捷鍵）</source>
        <translation>手動（クリックまたはショートカット）</translation>
    </message>
    <message>
        <source>操作模式</source>
        <translation>動作モード</translation>
    </message>
    <message>
        <source>雙擊翻譯（建議）</source>
        <translation>ダブルクリックで翻訳（推奨）</translation>
    </message>
    <message>
        <source>點擊玻璃板</source>
        <translation>ガラスパネルのクリック</translation>
    </message>
    <message>
        <source>自動模式會在移動或縮放後翻譯；手動模式移動只做對照，使用點擊、按鈕或快捷鍵才更新。</source>
        <translation>自動モードは移動やサイズ変更の後に翻訳します。手動モードでは移動しても位置合わせだけで、クリック、ボタン、ショートカットで更新します。</translation>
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
        <translation>API キー</translation>
    </message>
    <message>
        <source>API Base URL</source>
        <translation>API Base URL</translation>
    </message>
    <message>
        <source>請至設定修正 %@ 的「%@」（其中含有無法傳送的字元 %@）</source>
        <translation>設定で %@ の「%@」を直してください（送信できない文字 %@ が含まれています）</translation>
    </message>
    <message>
        <source>請至設定重新填入 %@ API Key（其中含有無法傳送的字元 %@）</source>
        <translation>設定で %@ API Key を入力し直してください（送信できない文字 %@ が含まれています）</translation>
    </message>
    <message>
        <source>伺服器的回應超過 %d MB，已停止接收</source>
        <translation>サーバーの応答が %d MB を超えたため、受信を中止しました</translation>
    </message>
    <message>
        <source>這個組合鍵沒有 Ctrl、Alt 或 Super，會佔用所有程式的這個按鍵，請加上其中一個。</source>
        <translation>この組み合わせには Ctrl、Alt、Super のいずれもなく、すべてのプログラムからこのキーを奪ってしまいます。いずれかを加えてください。</translation>
    </message>
    <message>
        <source>這個組合鍵已用於「翻譯目前區域」，請換一組。</source>
        <translation>この組み合わせは「現在の領域を翻訳」に使われています。別の組み合わせにしてください。</translation>
    </message>
    <message>
        <source>這個組合鍵已被其他程式使用，請換一組。</source>
        <translation>この組み合わせは別のプログラムが使用しています。別の組み合わせにしてください。</translation>
    </message>
    <message>
        <source>這個按鍵無法設為全域快捷鍵，請換一個。</source>
        <translation>このキーはグローバルショートカットにできません。別のキーにしてください。</translation>
    </message>
    <message>
        <source>相容 API</source>
        <translation>OpenAI 互換 API</translation>
    </message>
    <message>
        <source>AI 翻譯</source>
        <translation>AI 翻訳</translation>
    </message>
</context>
</TS>
