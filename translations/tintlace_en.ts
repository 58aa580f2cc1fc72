<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>CommitJournal</name>
    <message>
        <source>%1 で中断された書き込みを最後まで済ませました</source>
        <translation>Completed a write that was interrupted in %1</translation>
    </message>
    <message>
        <source>%1 で中断された書き込みを元に戻しました</source>
        <translation>Rolled back a write that was interrupted in %1</translation>
    </message>
</context>
<context>
    <name>DocumentLanguage</name>
    <message>
        <source>ja</source>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>MarkupFormat</name>
    <message>
        <source>HTMLタグ</source>
        <translation>HTML tags</translation>
    </message>
    <message>
        <source>スタイルシート</source>
        <translation>Style sheet</translation>
    </message>
    <message>
        <source>Web (HTML5)</source>
        <translation>Web (HTML5)</translation>
    </message>
    <message>
        <source>BBCode</source>
        <translation>BBCode</translation>
    </message>
    <message>
        <source>MiniMessage</source>
        <translation>MiniMessage</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>コントラスト報告</source>
        <translation>Contrast report</translation>
    </message>
    <message>
        <source>CSSグラデーション</source>
        <translation>CSS gradient</translation>
    </message>
    <message>
        <source>&amp;#RRGGBB (チャットプラグイン)</source>
        <translation>&amp;#RRGGBB (chat plugins)</translation>
    </message>
    <message>
        <source>&amp;x&amp;R&amp;R&amp;G&amp;G&amp;B&amp;B (Spigot設定)</source>
        <translation>&amp;x&amp;R&amp;R&amp;G&amp;G&amp;B&amp;B (Spigot configuration)</translation>
    </message>
    <message>
        <source>§x§R§R§G§G§B§B (ゲーム内テキスト)</source>
        <translation>§x§R§R§G§G§B§B (game text)</translation>
    </message>
    <message>
        <source>{#RRGGBB} (CMI, TAB)</source>
        <translation>{#RRGGBB} (CMI, TAB)</translation>
    </message>
    <message>
        <source>JSONテキスト</source>
        <translation>JSON text</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>別のビルドのモジュールです（%1。このプログラムは %2）</source>
        <translation>it belongs to another build (%1; this program is %2)</translation>
    </message>
    <message>
        <source>インターフェイスの版 %1 に対応していません</source>
        <translation>it does not take interface version %1</translation>
    </message>
    <message>
        <source>プログラムのファイルの場所がわからないため、モジュール tintlace-qtgui.so を探せません</source>
        <translation>Cannot look for the module tintlace-qtgui.so: the program cannot tell where its own file is</translation>
    </message>
    <message>
        <source>モジュール %1 を読み込めません: %2</source>
        <translation>Cannot load the module %1: %2</translation>
    </message>
    <message>
        <source>ファイルが途中で切れています（%1 バイト、ヘッダーによれば %2 バイト以上）</source>
        <translation>the file is cut short (%1 bytes; its headers need at least %2)</translation>
    </message>
    <message>
        <source>このコンピューター用の共有ライブラリではありません</source>
        <translation>it is not a shared library for this computer</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>そのようなファイルやフォルダはありません</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>パスの途中がフォルダではありません</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>Is a folder</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>操作が許可されていません</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>デバイスに空き領域がありません</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>ディスクの使用量の制限を超えています</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます</source>
        <translation>Too many symbolic links</translation>
    </message>
    <message>
        <source>ファイルがすでにあります</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>使用中です</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>実行中のファイルです</source>
        <translation>A running program&apos;s file</translation>
    </message>
    <message>
        <source>別のファイルシステムです</source>
        <translation>On another file system</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>書き込み用に開かれていません</source>
        <translation>Not open for writing</translation>
    </message>
    <message>
        <source>読み手がいません</source>
        <translation>Nothing reads it (broken pipe)</translation>
    </message>
    <message>
        <source>このファイルシステムではできません</source>
        <translation>Not possible on this file system</translation>
    </message>
    <message>
        <source>エラー番号 %1</source>
        <translation>Error number %1</translation>
    </message>
    <message>
        <source>上限の 1 MiB を超えています</source>
        <translation>Larger than 1 MiB, the limit</translation>
    </message>
</context>
<context>
    <name>UserError</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>ファイル %1 を作成できません</source>
        <translation>Cannot create the file %1</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>リストのインデックスが範囲を超えています (%1)</source>
        <translation>List index out of range (%1)</translation>
    </message>
    <message>
        <source>ファイル %1 の文字コードが正しくありません</source>
        <translation>The file %1 is not in a valid character encoding</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <source>配色「%1」は壊れています（%2行目 &apos;%3&apos; は [ ] で囲んだ見出しではありません）</source>
        <translation>scheme %1 line %2: expected a label in brackets, found &apos;%3&apos;</translation>
    </message>
    <message>
        <source>配色「%1」は壊れています（%2行目 &apos;%3&apos; は整数ではありません）</source>
        <translation>scheme %1 line %2: expected a number, found &apos;%3&apos;</translation>
    </message>
    <message>
        <source>クリップボードを開くことができません</source>
        <translation>Cannot open the clipboard</translation>
    </message>
    <message>
        <source>画像がありません。表示する文字列を入力してください。</source>
        <translation>There is no picture. Type a text first.</translation>
    </message>
    <message>
        <source>標準出力に書き込めません</source>
        <translation>Cannot write standard output</translation>
    </message>
    <message>
        <source>ファイル %1 を元に戻せません</source>
        <translation>Cannot restore the file %1</translation>
    </message>
    <message>
        <source>一時ファイル %1 を削除できません</source>
        <translation>Cannot remove the temporary file %1</translation>
    </message>
    <message>
        <source>配色「%1」は壊れています（%2行は20, 24, 30, 31, 32, 33行のどれでもありません）</source>
        <translation>scheme %1: expected 20, 24, 30, 31, 32 or 33 lines, found %2</translation>
    </message>
    <message>
        <source>配色「%1」は壊れています（%2行目 &apos;%3&apos; は色の並びではありません）</source>
        <translation>scheme %1 line %2: expected a list of stops, found &apos;%3&apos;</translation>
    </message>
</context>
<context>
    <name>tintlace::AboutDialog</name>
    <message>
        <source>表示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>16進表記</source>
        <translation>Hexadecimal values</translation>
    </message>
    <message>
        <source>位置の代わりに色値</source>
        <translation>Colour codes on the stops</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>文字列を一文字ずつ彩色するツール

作者: TINTLACE developers</source>
        <translation>Colours a line of text letter by letter

By the TINTLACE developers</translation>
    </message>
    <message>
        <source>ヘルプを開く</source>
        <translation>Open the help</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>tintlace::MainWindow</name>
    <message>
        <source>%1をコピーしました（%2バイト）</source>
        <translation>Copied %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>%1 を %2 に保存しました</source>
        <translation>Saved %1 in %2</translation>
    </message>
    <message>
        <source>%1 があるため %2 として %3 に保存しました</source>
        <translation>%1 exists, so saved %2 in %3</translation>
    </message>
    <message>
        <source>画像（%1×%2）をクリップボードにコピーしました</source>
        <translation>Copied the picture (%1×%2) to the clipboard</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>配色「%1」を削除しますか？</source>
        <translation>Delete the scheme “%1”?</translation>
    </message>
    <message>
        <source>コントラスト：すべて3:1以上</source>
        <translation>Contrast: all 3:1 or more</translation>
    </message>
    <message>
        <source>00〜FFの16進数で入力してください</source>
        <translation>Type a hexadecimal number from 00 to FF</translation>
    </message>
    <message>
        <source>0〜255の数で入力してください</source>
        <translation>Type a number from 0 to 255</translation>
    </message>
    <message numerus="yes">
        <source>コントラスト3:1未満：%n文字（%1）</source>
        <translation>
            <numerusform>Below 3:1 contrast: %n letter (%1)</numerusform>
            <numerusform>Below 3:1 contrast: %n letters (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>現在の配色を保存します（Ctrl+Shift+S）</source>
        <translation>Save the current scheme (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>ヘルプの表示（F1）</source>
        <translation>Show the help (F1)</translation>
    </message>
    <message>
        <source>&amp;Center は自動で中間色</source>
        <translation>Auto &amp;Center</translation>
    </message>
    <message>
        <source>Center＆&amp;Right 自動生成</source>
        <translation>&amp;Rainbow from Left</translation>
    </message>
    <message>
        <source>Rightは自動で&amp;Leftと同色</source>
        <translation>Right follows &amp;Left</translation>
    </message>
    <message>
        <source>HTMLタグをクリップボードに書き出します（Ctrl+Shift+C）</source>
        <translation>Copy the HTML tags to the clipboard (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>ＨＴＭＬタグ(&amp;H)</source>
        <translation>&amp;HTML tags</translation>
    </message>
    <message>
        <source>&amp;pt（ポイント）で指定</source>
        <translation>Sizes in poin&amp;ts</translation>
    </message>
    <message>
        <source>CSSタグをクリップボードに書き出します（Ctrl+Shift+C）</source>
        <translation>Copy the style-sheet markup to the clipboard (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>スタイルシート(&amp;S)</source>
        <translation>&amp;Style sheet</translation>
    </message>
    <message>
        <source>保存する画像の形式です（SVGは文字のまま）</source>
        <translation>The format pictures are saved in (SVG keeps the text as text)</translation>
    </message>
    <message>
        <source>名前を付けて保存…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>画像形式でクリップボードにコピーします（Ctrl+Shift+C）</source>
        <translation>Copy the picture to the clipboard (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>グラフィック(&amp;G)</source>
        <translation>&amp;Picture</translation>
    </message>
    <message>
        <source>選んだ形式でクリップボードに書き出します（Ctrl+Shift+C）</source>
        <translation>Copy the text in the chosen format to the clipboard (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>その他(&amp;O)</source>
        <translation>&amp;Other formats</translation>
    </message>
    <message>
        <source>%1 に保存しました</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>PNG形式のファイルをデスクトップに書き出します（Ctrl+S）</source>
        <translation>Save the picture as a PNG file on the desktop (Ctrl+S)</translation>
    </message>
    <message>
        <source>SVG形式のファイルをデスクトップに書き出します（Ctrl+S）</source>
        <translation>Save the picture as an SVG file on the desktop (Ctrl+S)</translation>
    </message>
    <message>
        <source>ビットマップ形式のファイルをデスクトップに書き出します（Ctrl+S）</source>
        <translation>Save the picture as a BMP file on the desktop (Ctrl+S)</translation>
    </message>
    <message>
        <source>配色名を入力してください</source>
        <translation>Type a name for the scheme first</translation>
    </message>
    <message>
        <source>配色「%1」を保存しました</source>
        <translation>Saved the scheme “%1”</translation>
    </message>
    <message>
        <source>配色「%1」を読み込みました</source>
        <translation>Loaded the scheme “%1”</translation>
    </message>
    <message>
        <source>配色「%1」はありません</source>
        <translation>There is no scheme “%1”</translation>
    </message>
    <message>
        <source>配色「%1」を削除できませんでした</source>
        <translation>Could not delete the scheme “%1”</translation>
    </message>
    <message>
        <source>配色「%1」を削除しました</source>
        <translation>Deleted the scheme “%1”</translation>
    </message>
    <message>
        <source>（種類を指定しない）</source>
        <translation>(No font)</translation>
    </message>
    <message>
        <source>現在の配色を削除します</source>
        <translation>Delete the current scheme</translation>
    </message>
    <message>
        <source>配色設定ファイル名です</source>
        <translation>The name of the scheme</translation>
    </message>
    <message>
        <source>詳細情報の表示</source>
        <translation>About and settings</translation>
    </message>
    <message>
        <source>表示する文字列：</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>文字の設定をロードしません</source>
        <translation>Loading a scheme leaves the text and the font alone</translation>
    </message>
    <message>
        <source>フォント設定：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>文字の大きさ</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>背景色設定</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>背景色を変更します</source>
        <translation>Change the background colour</translation>
    </message>
    <message>
        <source>パターン：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>彩色パターンを決定します</source>
        <translation>How the letters are coloured</translation>
    </message>
    <message>
        <source>グラデーション</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>インパクト</source>
        <translation>Impact</translation>
    </message>
    <message>
        <source>３色ネオン</source>
        <translation>Neon in three colours</translation>
    </message>
    <message>
        <source>２色ネオン</source>
        <translation>Neon in two colours</translation>
    </message>
    <message>
        <source>スタイル：</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>スタイルを決定します</source>
        <translation>How the letter sizes change</translation>
    </message>
    <message>
        <source>スタイルなし</source>
        <translation>No style</translation>
    </message>
    <message>
        <source>スモール</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>ビッグ</source>
        <translation>Big</translation>
    </message>
    <message>
        <source>ワイド</source>
        <translation>Wide</translation>
    </message>
    <message>
        <source>トップ</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>スタイルの適用量です</source>
        <translation>How strongly the style applies</translation>
    </message>
    <message>
        <source>実際に表示される画面のプレヴューです</source>
        <translation>A preview of the text as it will look</translation>
    </message>
    <message>
        <source>開始色、クリックで直接編集</source>
        <translation>Left stop, the start colour: click to change it</translation>
    </message>
    <message>
        <source>中間色、クリックで直接編集</source>
        <translation>Center stop, the middle colour: click to change it</translation>
    </message>
    <message>
        <source>終了色、クリックで直接編集</source>
        <translation>Right stop, the end colour: click to change it</translation>
    </message>
    <message>
        <source>ダブルクリックかEnterで値を入力します</source>
        <translation>Double-click or press Enter to type a value</translation>
    </message>
    <message>
        <source>左右の配色を逆転します</source>
        <translation>Swap the Left and Right stops</translation>
    </message>
    <message>
        <source>Centerは自動でLeftとRightの中間色になります</source>
        <translation>Center is always the mix of Left and Right</translation>
    </message>
    <message>
        <source>Leftのみの操作で虹色になるようにCenterとRightを自動で生成します</source>
        <translation>Center and Right are made from Left, so that Left alone sets a rainbow</translation>
    </message>
    <message>
        <source>Rightは自動的にLeftと同じ色になります</source>
        <translation>Right always has the colour of Left</translation>
    </message>
    <message>
        <source>一文字毎に改行</source>
        <translation>Line per letter</translation>
    </message>
    <message>
        <source>最後に改行タグ</source>
        <translation>End with &lt;br&gt;</translation>
    </message>
    <message>
        <source>タグは小文字</source>
        <translation>Lowercase</translation>
    </message>
    <message>
        <source>注釈を入れる</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>「”」を使わない</source>
        <translation>No quotation marks</translation>
    </message>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>※その他のタグ設定はｈｔｍｌと同じ条件になります</source>
        <translation>Other settings as on the HTML tags tab</translation>
    </message>
    <message>
        <source>影を落とす</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>色設定</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>縁飾り</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>色指定</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>画像を描く倍率です</source>
        <translation>The scale the picture is drawn at</translation>
    </message>
    <message>
        <source>透過</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>PNGとSVGの背景を透明にします</source>
        <translation>A transparent background for PNG and SVG pictures</translation>
    </message>
    <message>
        <source>形式：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>コピーする形式を選びます</source>
        <translation>The format to copy in</translation>
    </message>
    <message>
        <source>背景色とのコントラスト比が3:1に満たない文字です</source>
        <translation>Letters whose contrast with the background is below 3:1</translation>
    </message>
    <message>
        <source>補間：</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>グラデーションを混ぜる色空間です</source>
        <translation>The colour space the gradation mixes in</translation>
    </message>
    <message>
        <source>動き</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>グラデーションを文字に沿って動かし、PNGを動く画像にします（▼でコマ数と速さ）</source>
        <translation>Moves the gradient along the text and makes PNG pictures animated (▼: frames and speed)</translation>
    </message>
    <message>
        <source>コマ数</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms/frame</translation>
    </message>
    <message>
        <source>動く画像（%1×%2、%3コマ）をクリップボードにコピーしました</source>
        <translation>Copied the animated picture (%1×%2, %3 frames) to the clipboard</translation>
    </message>
    <message>
        <source>（%1は動かないため静止画です）</source>
        <translation> (%1 cannot move: a still picture)</translation>
    </message>
    <message>
        <source>%1を動きの%2コマでコピーしました（%3バイト）</source>
        <translation>Copied %1, moving in %2 frames (%3 bytes)</translation>
    </message>
    <message>
        <source>一巡りの動きを描くコマの数です（%1〜%2）</source>
        <translation>How many frames one loop of the motion takes (%1 to %2)</translation>
    </message>
    <message>
        <source>1コマを見せる時間です（%1〜%2ミリ秒）</source>
        <translation>How long each frame shows (%1 to %2 milliseconds)</translation>
    </message>
    <message>
        <source>最大長：</source>
        <translation>Max length:</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>チャットの形式をこの長さ（UTF-16の単位数）に収めます。ゲームのチャットは256です</source>
        <translation>Fits the chat formats to this length (in UTF-16 units). The game&apos;s chat takes 256</translation>
    </message>
    <message>
        <source>長さ：%1／%2</source>
        <translation>Length: %1/%2</translation>
    </message>
    <message>
        <source>長さ：%1</source>
        <translation>Length: %1</translation>
    </message>
    <message>
        <source>（1色でも収まりません）</source>
        <translation> (does not fit even in one colour)</translation>
    </message>
    <message>
        <source>（%1色中%2色）</source>
        <translation> (%2 of %1 colours)</translation>
    </message>
</context>
<context>
    <name>tintlace::PreviewImage</name>
    <message>
        <source>右端は表示しきれていません（画像の幅：%1ピクセル）</source>
        <translation>The text goes on past the right edge (the picture is %1 pixels wide)</translation>
    </message>
</context>
<context>
    <name>tintlace::Services</name>
    <message>
        <source>%1 が見つかりません</source>
        <translation>Cannot find %1</translation>
    </message>
    <message>
        <source>%1 を開くプログラムが見つかりません</source>
        <translation>No program found to open %1</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>tintlace::TextField</name>
    <message>
        <source>改行とタブを空白にしました</source>
        <translation>Turned line breaks and tabs into spaces</translation>
    </message>
    <message>
        <source>制御文字などを除きました</source>
        <translation>Left out control characters</translation>
    </message>
    <message>
        <source>これ以上は入力できません（最大%1）</source>
        <translation>The text is full (at most %1)</translation>
    </message>
    <message>
        <source>最大%1を超える%2文字を切りました</source>
        <translation>Cut %2 letters past the limit of %1</translation>
    </message>
    <message>
        <source>。</source>
        <translation>; </translation>
    </message>
</context>
</TS>
