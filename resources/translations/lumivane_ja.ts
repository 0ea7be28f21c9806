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
        <translation>システム設定を開く</translation>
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
        <source>請調整玻璃板位置或大小，讓文字完整落在框內後再試一次。</source>
        <translation>テキストが枠内に完全に収まるようにガラスパネルの位置やサイズを調整してから、もう一度お試しください。</translation>
    </message>
</context>
</TS>
