<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>%1 を開けるプログラムが見つかりません</source>
        <translation>No program was found to open %1.</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>セーブデータ改造ツール</source>
        <translation>Save Editor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>LastUpdate</source>
        <translation>Last update</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>First release</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>(HomePage)</source>
        <translation>(Home page)</translation>
    </message>
</context>
<context>
    <name>ChangeList</name>
    <message>
        <source>%1人目 %2</source>
        <translation>Member %1 %2</translation>
    </message>
    <message>
        <source>セーブデータ%1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>セーブあり</source>
        <translation>saved</translation>
    </message>
    <message>
        <source>セーブなし</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1: 有効マーカー 0x%2 → 0x%3</source>
        <translation>%1: validity marker 0x%2 → 0x%3</translation>
    </message>
    <message>
        <source>%1 / どの項目にも属さないバイト 0x%2-0x%3</source>
        <translation>%1 / bytes of no field 0x%2-0x%3</translation>
    </message>
    <message>
        <source>スロット外のバイト 0x%1-0x%2</source>
        <translation>Bytes outside the slots 0x%1-0x%2</translation>
    </message>
    <message>
        <source>8192バイトより後ろのデータ</source>
        <translation>Data after the first 8192 bytes</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ChangesDialog</name>
    <message>
        <source>違いはありません</source>
        <translation>No differences</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ChestDialog</name>
    <message>
        <source>第1世界</source>
        <translation>World 1</translation>
    </message>
    <message>
        <source>第2世界</source>
        <translation>World 2</translation>
    </message>
    <message>
        <source>第3世界</source>
        <translation>World 3</translation>
    </message>
    <message>
        <source>宝箱回収率</source>
        <translation>Chests Opened</translation>
    </message>
    <message>
        <source>全て</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>CountersSection</name>
    <message>
        <source>時間</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EquippableTypesDialog</name>
    <message>
        <source>刀</source>
        <translation>Katana</translation>
    </message>
    <message>
        <source>ハンマー</source>
        <translation>Hammer</translation>
    </message>
    <message>
        <source>斧</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>槍</source>
        <translation>Spear</translation>
    </message>
    <message>
        <source>騎士剣</source>
        <translation>Knight Sword</translation>
    </message>
    <message>
        <source>剣</source>
        <translation>Sword</translation>
    </message>
    <message>
        <source>忍者刀・特殊</source>
        <translation>Ninja Blade, Special</translation>
    </message>
    <message>
        <source>短剣</source>
        <translation>Dagger</translation>
    </message>
    <message>
        <source>鐘</source>
        <translation>Bell</translation>
    </message>
    <message>
        <source>ムチ</source>
        <translation>Whip</translation>
    </message>
    <message>
        <source>竪琴</source>
        <translation>Harp</translation>
    </message>
    <message>
        <source>弓</source>
        <translation>Bow</translation>
    </message>
    <message>
        <source>杖</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>ロッド</source>
        <translation>Rod</translation>
    </message>
    <message>
        <source>アクセサリ・服・帽子</source>
        <translation>Accessory, Clothes, Hat</translation>
    </message>
    <message>
        <source>ローブ</source>
        <translation>Robe</translation>
    </message>
    <message>
        <source>軽装鎧</source>
        <translation>Light Armor</translation>
    </message>
    <message>
        <source>鎧</source>
        <translation>Armor</translation>
    </message>
    <message>
        <source>%1装備</source>
        <translation>%1 Gear</translation>
    </message>
    <message>
        <source>戦闘帽子</source>
        <translation>Battle Hat</translation>
    </message>
    <message>
        <source>兜</source>
        <translation>Helmet</translation>
    </message>
    <message>
        <source>盾</source>
        <translation>Shield</translation>
    </message>
    <message>
        <source>魔法帽子</source>
        <translation>Magic Hat</translation>
    </message>
    <message>
        <source>腕輪</source>
        <translation>Bracelet</translation>
    </message>
    <message>
        <source>小手</source>
        <translation>Gauntlets</translation>
    </message>
    <message>
        <source>装備可能</source>
        <translation>Equippable</translation>
    </message>
    <message>
        <source>全て</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>キャラクタ</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>存在</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>後列</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>ジョブ</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Lv</translation>
    </message>
    <message>
        <source>経験値</source>
        <translation>Exp</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>最大HP</source>
        <translation>Max HP</translation>
    </message>
    <message>
        <source>MP</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>最大MP</source>
        <translation>Max MP</translation>
    </message>
    <message>
        <source>暗闇</source>
        <translation>Blind</translation>
    </message>
    <message>
        <source>ゾンビ</source>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>毒</source>
        <translation>Poison</translation>
    </message>
    <message>
        <source>レビテト</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>ミニマム</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>カエル</source>
        <translation>Toad</translation>
    </message>
    <message>
        <source>石化</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>戦闘不能</source>
        <translation>KO</translation>
    </message>
    <message>
        <source>力</source>
        <translation>Str</translation>
    </message>
    <message>
        <source>素早さ</source>
        <translation>Agi</translation>
    </message>
    <message>
        <source>体力</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>魔力</source>
        <translation>Mag</translation>
    </message>
    <message>
        <source>現在のジョブレベル</source>
        <translation>Job Lv</translation>
    </message>
    <message>
        <source>現在のAP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>魔法剣Lv</source>
        <translation>Blade Lv</translation>
    </message>
    <message>
        <source>白魔法Lv</source>
        <translation>White Lv</translation>
    </message>
    <message>
        <source>黒魔法Lv</source>
        <translation>Black Lv</translation>
    </message>
    <message>
        <source>時空Lv</source>
        <translation>Time Lv</translation>
    </message>
    <message>
        <source>召喚Lv</source>
        <translation>Summon Lv</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>R. Hand</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>L. Hand</translation>
    </message>
    <message>
        <source>頭</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>体</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>アクセサリ</source>
        <translation>Accessory</translation>
    </message>
    <message>
        <source>装備可能</source>
        <translation>Equippable</translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>アビリティの数</source>
        <translation>Ability count</translation>
    </message>
    <message>
        <source>覚えているアビリティ</source>
        <translation>Learned abilities</translation>
    </message>
    <message>
        <source>捕らえているモンスター</source>
        <translation>Captured monster</translation>
    </message>
    <message>
        <source>ジョブレベル</source>
        <translation>Job Lv</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>個数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>所持金</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>プレイ時間</source>
        <translation>Play time</translation>
    </message>
    <message>
        <source>倒したモンスターの数</source>
        <translation>Monsters defeated</translation>
    </message>
    <message>
        <source>逃げた回数</source>
        <translation>Escapes</translation>
    </message>
    <message>
        <source>戦闘回数</source>
        <translation>Battles</translation>
    </message>
    <message>
        <source>セーブ回数</source>
        <translation>Saves</translation>
    </message>
    <message>
        <source>習得ジョブ</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <source>大事なもの</source>
        <translation>Key Items</translation>
    </message>
    <message>
        <source>習得魔法</source>
        <translation>Learned magic</translation>
    </message>
    <message>
        <source>宝箱</source>
        <translation>Chest</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>X座標</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y座標</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>所持</source>
        <translation>Owned</translation>
    </message>
    <message>
        <source>世界</source>
        <translation>World</translation>
    </message>
    <message>
        <source>地図開ける</source>
        <translation>Map available</translation>
    </message>
    <message>
        <source>地図にワープの印</source>
        <translation>Warp marks on map</translation>
    </message>
    <message>
        <source>飛空挺潜水可能</source>
        <translation>Airship can dive</translation>
    </message>
    <message>
        <source>黒{bird}</source>
        <translation>Black {bird}</translation>
    </message>
    <message>
        <source>飛竜</source>
        <translation>Wyvern</translation>
    </message>
    <message>
        <source>潜水艦</source>
        <translation>Submarine</translation>
    </message>
    <message>
        <source>船</source>
        <translation>Ship</translation>
    </message>
    <message>
        <source>飛空挺</source>
        <translation>Airship</translation>
    </message>
</context>
<context>
    <name>FieldWords</name>
    <message>
        <source>セーブデータ%1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>%1人目</source>
        <translation>Member %1</translation>
    </message>
    <message>
        <source>%1番目</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1（%2）: %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 ほか%2項目</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>&quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>前回開いたファイルが存在しません</source>
        <translation>The file opened last time no longer exists.</translation>
    </message>
    <message>
        <source>ファイル %1 は開けません</source>
        <translation>Cannot open file %1.</translation>
    </message>
    <message>
        <source>ファイルのサイズが8192バイトに足りません</source>
        <translation>The file is shorter than 8192 bytes.</translation>
    </message>
    <message>
        <source>ファイル %1 は大きすぎるため開けません（%2 MiB まで）</source>
        <translation>Cannot open file %1: it is too large (%2 MiB at most).</translation>
    </message>
    <message>
        <source>バックアップファイル %1 を作成できません</source>
        <translation>Cannot create backup file %1.</translation>
    </message>
    <message>
        <source>ファイル %1 を作成できません</source>
        <translation>Cannot write file %1.</translation>
    </message>
    <message>
        <source>セーブデータがありません</source>
        <translation>The file holds no save.</translation>
    </message>
    <message>
        <source>そのファイルは開けません</source>
        <translation>Cannot open that file.</translation>
    </message>
    <message>
        <source>現在ファイルを開いていません</source>
        <translation>No file is open.</translation>
    </message>
    <message>
        <source>ファイル %1 が見つかりません</source>
        <translation>File %1 was not found.</translation>
    </message>
    <message>
        <source>ファイル &gt; 開く (Ctrl+O) で .srm ファイルを開くか、ここにドロップしてください</source>
        <translation>Open an .srm file with File &gt; Open (Ctrl+O), or drop it here.</translation>
    </message>
    <message>
        <source>このファイルにはセーブデータがありません</source>
        <translation>This file holds no saves.</translation>
    </message>
    <message>
        <source>その名前のファイルはありません。</source>
        <translation>There is no file by that name.</translation>
    </message>
    <message>
        <source>パスの途中にフォルダーでないものがあります。</source>
        <translation>A part of its path is not a folder.</translation>
    </message>
    <message>
        <source>アクセスする権限がありません。</source>
        <translation>You have no permission to use it.</translation>
    </message>
    <message>
        <source>読み取り専用のドライブです。</source>
        <translation>The drive is read-only.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>フォルダーです。</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>ディスクの読み書きでエラーが起きました。</source>
        <translation>The disk could not be read or written.</translation>
    </message>
    <message>
        <source>名前が長すぎます。</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>システムのエラーです（%1）。</source>
        <translation>The system reported an error (%1).</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>the reason for a file error, then what to do</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>「名前を付けて保存」で別の場所に保存してください</source>
        <translation>Use Save As to save it somewhere else.</translation>
    </message>
    <message>
        <source>エミュレーターが書き出した .srm ファイルを選んでください</source>
        <translation>Choose the .srm file an emulator wrote.</translation>
    </message>
    <message>
        <source>%1 を開けませんでした。</source>
        <translation>%1 could not be opened.</translation>
    </message>
    <message>
        <source>ファイル &gt; 開く で開くファイルを選んでください</source>
        <translation>Choose a file with File &gt; Open.</translation>
    </message>
    <message>
        <source>場所と名前を確かめて、もう一度開いてください</source>
        <translation>Check where it is and what it is called, and open it again.</translation>
    </message>
    <message>
        <source>デバイスやパイプなどで、普通のファイルではありません。</source>
        <translation>It is a device, a pipe or the like, not a regular file.</translation>
    </message>
    <message>
        <source>読み取る権限がありません。</source>
        <translation>You have no permission to read it.</translation>
    </message>
    <message>
        <source>ファイルのアクセス権を確かめるか、読める場所にコピーしてから開いてください</source>
        <translation>Check the file&apos;s permissions, or copy it somewhere you can read and open the copy.</translation>
    </message>
    <message>
        <source>ディスクを確かめて、もう一度開いてください</source>
        <translation>Check the disk and open it again.</translation>
    </message>
    <message>
        <source>このファイルは %1 バイトで、セーブデータには足りません。</source>
        <translation>The file has %1 bytes, too few for a save.</translation>
    </message>
    <message>
        <source>ファイルは保存していません。「バックアップファイルを作成」を外すか、「名前を付けて保存」で別の場所に保存してください</source>
        <translation>The file was not saved. Turn off Create Backup Files, or use Save As to save it somewhere else.</translation>
    </message>
    <message>
        <source>バックアップの番号が %1 まで全て使われています。</source>
        <translation>Every backup number up to %1 is taken.</translation>
    </message>
    <message>
        <source>ファイルは保存していません。古いバックアップファイルを削除してから保存してください</source>
        <translation>The file was not saved. Delete old backup files and save again.</translation>
    </message>
    <message>
        <source>ファイルは保存していません。空きを作ってからもう一度保存してください</source>
        <translation>The file was not saved. Free some space and save again.</translation>
    </message>
    <message>
        <source>空きを作ってからもう一度保存するか、「名前を付けて保存」で別の場所に保存してください</source>
        <translation>Free some space and save again, or use Save As to save it somewhere else.</translation>
    </message>
    <message>
        <source>読み取り専用です。</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>フォルダー %1 に書き込む権限がありません。</source>
        <translation>You have no permission to write to folder %1.</translation>
    </message>
    <message>
        <source>保存の間に別のプログラムがファイルを書き換えました。</source>
        <translation>Another program wrote the file while it was being saved.</translation>
    </message>
    <message>
        <source>ファイルは保存していません。もう一度保存すると、上書きするかどうかを確かめます</source>
        <translation>The file was not saved. Save again to choose whether to overwrite it.</translation>
    </message>
    <message>
        <source>このファイルは %1 バイトあり、セーブデータにしては大きすぎます。</source>
        <translation>The file has %1 bytes, far too many for a save.</translation>
    </message>
    <message>
        <source>4つのスロットのどれにもセーブデータの印がありません。</source>
        <translation>None of the four slots is marked as holding a save.</translation>
    </message>
    <message>
        <source>ゲームでセーブしたあとにエミュレーターが書き出した .srm ファイルを選んでください</source>
        <translation>Choose an .srm file an emulator wrote after a save in the game.</translation>
    </message>
    <message>
        <source>ファイルが選ばれていません。</source>
        <translation>No file was chosen.</translation>
    </message>
    <message>
        <source>開くファイルを選んでください</source>
        <translation>Choose a file to open.</translation>
    </message>
    <message>
        <source>名前が .srm で終わっていません。</source>
        <translation>Its name does not end in .srm.</translation>
    </message>
    <message>
        <source>シンボリックリンクの階層が多すぎます。</source>
        <translation>There are too many levels of symbolic links.</translation>
    </message>
    <message>
        <source>リンクの指す先を確かめるか、ファイルそのものを開いてください</source>
        <translation>Check where the link points, or open the file itself.</translation>
    </message>
    <message>
        <source>ファイルの所有者もグループも引き継げないため、所有者が読めなくなります。</source>
        <translation>Neither the file&apos;s owner nor its group can be kept, so its owner could no longer read it.</translation>
    </message>
    <message>
        <source>別のプログラムがファイルに書き込んでいます。</source>
        <translation>Another program is writing the file.</translation>
    </message>
    <message>
        <source>ファイルは保存していません。少し待ってからもう一度保存してください</source>
        <translation>The file was not saved. Wait a moment and save again.</translation>
    </message>
</context>
<context>
    <name>FlagList</name>
    <message>
        <source>%1 全て</source>
        <translation>All %1</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>開いたとき</source>
        <translation>As opened</translation>
    </message>
</context>
<context>
    <name>IdentifierRowsSection</name>
    <message>
        <source>装備：</source>
        <translation>Equip: </translation>
    </message>
    <message>
        <source>右手</source>
        <translation>R. Hand</translation>
    </message>
    <message>
        <source>装備</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>装備可能</source>
        <translation>Equippable</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>L. Hand</translation>
    </message>
    <message>
        <source>頭</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>体</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>アクセサリ</source>
        <translation>Accessory</translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>覚えているアビリティ</source>
        <translation>Learned Abilities</translation>
    </message>
    <message>
        <source>コマンド1</source>
        <translation>Command 1</translation>
    </message>
    <message>
        <source>コマンド2</source>
        <translation>Command 2</translation>
    </message>
    <message>
        <source>コマンド3</source>
        <translation>Command 3</translation>
    </message>
    <message>
        <source>コマンド4</source>
        <translation>Command 4</translation>
    </message>
    <message>
        <source>捕らえているモンスター</source>
        <translation>Captured Monster</translation>
    </message>
    <message>
        <source>（空白）</source>
        <translation>(empty)</translation>
    </message>
</context>
<context>
    <name>ImportSlotDialog</name>
    <message>
        <source>セーブデータ%1&#x3000;%2&#x3000;Lv %3&#x3000;%4:%5</source>
        <translation>Slot %1   %2   Lv %3   %4:%5</translation>
    </message>
    <message>
        <source>他のファイルから取り込む</source>
        <translation>Import from Another File</translation>
    </message>
    <message>
        <source>%1 のどのセーブデータを取り込みますか？</source>
        <translation>Which save of %1 do you want to import?</translation>
    </message>
    <message>
        <source>取り込み先：</source>
        <translation>Import into:</translation>
    </message>
    <message>
        <source>セーブデータ%1&#x3000;（空き）</source>
        <translation>Slot %1   (empty)</translation>
    </message>
    <message>
        <source>%1 のセーブデータ%2をセーブデータ%3に取り込み</source>
        <translation>Import Slot %2 of %1 into Slot %3</translation>
    </message>
</context>
<context>
    <name>InventorySection</name>
    <message>
        <source>アイテム</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>（空白）</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>%1:%2個</source>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>全て</source>
        <translation>All</translation>
    </message>
    <message>
        <source>個</source>
        <translation>each</translation>
    </message>
    <message>
        <source>適正化</source>
        <translation>Tidy</translation>
    </message>
    <message>
        <source>戻す</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>アイテム 全て</source>
        <translation>All Items</translation>
    </message>
    <message>
        <source>アイテム 適正化</source>
        <translation>Tidy Items</translation>
    </message>
    <message>
        <source>アイテム 戻す</source>
        <translation>Revert Items</translation>
    </message>
</context>
<context>
    <name>JobLevelDialog</name>
    <message>
        <source>ジョブレベル・アビリティポイント</source>
        <translation>Job Levels and Ability Points</translation>
    </message>
    <message>
        <source>ジョブLV</source>
        <translation>Job Lv</translation>
    </message>
</context>
<context>
    <name>LearnedAbilitiesDialog</name>
    <message>
        <source>覚えているアビリティ</source>
        <translation>Learned Abilities</translation>
    </message>
    <message>
        <source>アビリティの数</source>
        <translation>Learned</translation>
    </message>
    <message>
        <source>個</source>
        <translation>abilities</translation>
    </message>
    <message>
        <source>全て</source>
        <translation>All</translation>
    </message>
    <message>
        <source>適正化</source>
        <translation>Tidy</translation>
    </message>
</context>
<context>
    <name>LearnedMagicDialog</name>
    <message>
        <source>魔法剣</source>
        <translation>Blade Magic</translation>
    </message>
    <message>
        <source>白魔法</source>
        <translation>White Magic</translation>
    </message>
    <message>
        <source>黒魔法</source>
        <translation>Black Magic</translation>
    </message>
    <message>
        <source>時魔法</source>
        <translation>Time Magic</translation>
    </message>
    <message>
        <source>召喚</source>
        <translation>Summons</translation>
    </message>
    <message>
        <source>詩</source>
        <translation>Songs</translation>
    </message>
    <message>
        <source>魔法剣・白魔法</source>
        <translation>Blade / White</translation>
    </message>
    <message>
        <source>黒魔法・時空</source>
        <translation>Black / Time</translation>
    </message>
    <message>
        <source>召喚・詩</source>
        <translation>Summons / Songs</translation>
    </message>
    <message>
        <source>青魔法</source>
        <translation>Blue Magic</translation>
    </message>
    <message>
        <source>習得魔法</source>
        <translation>Learned Magic</translation>
    </message>
    <message>
        <source>全て</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>MagicChestSection</name>
    <message>
        <source>習得魔法</source>
        <translation>Learned Magic</translation>
    </message>
    <message>
        <source>宝箱回収率</source>
        <translation>Chests Opened</translation>
    </message>
</context>
<context>
    <name>MagicSection</name>
    <message>
        <source>全て</source>
        <translation>All</translation>
    </message>
    <message>
        <source>魔法 全て</source>
        <translation>All Magic Levels</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>名前を付けて保存...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>変更点を表示</source>
        <translation>Show Changes</translation>
    </message>
    <message>
        <source>ファイルと比較...</source>
        <translation>Compare with File...</translation>
    </message>
    <message>
        <source>最近使ったファイル</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>履歴を表示</source>
        <translation>Show History</translation>
    </message>
    <message>
        <source>データ選択</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>セーブデータ%1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>このスロットをコピー</source>
        <translation>Copy This Slot To</translation>
    </message>
    <message>
        <source>このスロットと入れ替え</source>
        <translation>Swap This Slot With</translation>
    </message>
    <message>
        <source>このスロットを消去</source>
        <translation>Clear This Slot</translation>
    </message>
    <message>
        <source>他のファイルから取り込む...</source>
        <translation>Import from Another File...</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>srmファイルを自動読込</source>
        <translation>Open Last .srm File at Start</translation>
    </message>
    <message>
        <source>バックアップファイルを作成</source>
        <translation>Create Backup Files</translation>
    </message>
    <message>
        <source>ダブルクリックで決定</source>
        <translation>Double-Click to Confirm</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>消去したセーブデータを戻す…</source>
        <translation>Restore Cleared Slot…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Aldervale セーブデータ改造ツール</source>
        <translation>Aldervale Save Editor</translation>
    </message>
    <message>
        <source>設定ファイル %1 を書き込めないため、オプションの変更は次回の起動に引き継がれません</source>
        <translation>Cannot write the settings file %1: changed options will not be kept for the next start</translation>
    </message>
    <message>
        <source>キャラクタ</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>パーティ</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>World</translation>
    </message>
    <message>
        <source>全て戻す</source>
        <translation>Revert All</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>SRMファイル (*.srm);;すべてのファイル (*)</source>
        <translation>SRM files (*.srm);;All files (*)</translation>
    </message>
    <message>
        <source>セーブデータ%1をセーブデータ%2にコピー</source>
        <translation>Copy Slot %1 to Slot %2</translation>
    </message>
    <message>
        <source>セーブデータ%1とセーブデータ%2の入れ替え</source>
        <translation>Swap Slot %1 and Slot %2</translation>
    </message>
    <message>
        <source>セーブデータ%1の消去</source>
        <translation>Clear Slot %1</translation>
    </message>
    <message>
        <source>他のファイルから取り込む</source>
        <translation>Import from Another File</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>変更点</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>%1 (ファイル) → 編集中の内容</source>
        <translation>%1 (file) → the edited save</translation>
    </message>
    <message>
        <source>ファイルと比較</source>
        <translation>Compare with File</translation>
    </message>
    <message>
        <source>SRMファイル (*.srm *.bak*);;すべてのファイル (*)</source>
        <translation>SRM files (*.srm *.bak*);;All files (*)</translation>
    </message>
    <message>
        <source>%1 → 編集中の内容</source>
        <translation>%1 → the edited save</translation>
    </message>
    <message>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>ファイル %1 は見つかりません。最近使ったファイルから削除しました</source>
        <translation>File %1 was not found. It has been removed from the recent files.</translation>
    </message>
    <message>
        <source>%1 が他のプログラムで変更されました（保存時に確認します）</source>
        <translation>%1 was changed by another program (you will be asked when saving)</translation>
    </message>
    <message>
        <source>設定ファイル %1 は普通のファイルではないため使いません。オプションは既定の値です</source>
        <translation>The settings file %1 is not a regular file and is not used: the options are at their defaults</translation>
    </message>
    <message>
        <source>前回の読み込み・保存時 → 今のファイル</source>
        <translation>as last loaded or saved → the file now</translation>
    </message>
</context>
<context>
    <name>NameEntryDialog</name>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>1文字戻る</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>NamesSection</name>
    <message>
        <source>名前</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>適正化</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>名前の適正化</source>
        <translation>Default Names</translation>
    </message>
</context>
<context>
    <name>PartyListsSection</name>
    <message>
        <source>全て</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>PartyRowsSection</name>
    <message>
        <source>%1人目</source>
        <translation>#%1</translation>
    </message>
</context>
<context>
    <name>PositionSection</name>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>キャラクタ位置変更</source>
        <translation>Move Party</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>変更を保存しますか？</source>
        <translation>Save your changes?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ファイル %1 は他のプログラムによって変更されています。上書きしますか？</source>
        <translation>File %1 has been changed by another program. Overwrite it?</translation>
    </message>
    <message>
        <source>上書き</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>セーブデータ%1を上書きしますか？</source>
        <translation>Overwrite Slot %1?</translation>
    </message>
    <message>
        <source>セーブデータ%1を消去しますか？</source>
        <translation>Clear Slot %1?</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>ファイル %1 は他のプログラムによって変更されました。読み込み直しますか？</source>
        <translation>File %1 was changed by another program. Load it again?</translation>
    </message>
    <message>
        <source>読み込み直す</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>セーブデータ%1を消去しますか？
最後のセーブデータです。消去すると、このファイルにはセーブデータがなくなります。</source>
        <translation>Clear Slot %1?
It is the last save: the file will then hold no saves.</translation>
    </message>
</context>
<context>
    <name>RestoreSlotDialog</name>
    <message>
        <source>消去したセーブデータを戻す</source>
        <translation>Restore Cleared Slot</translation>
    </message>
    <message>
        <source>どのセーブデータを戻しますか？</source>
        <translation>Which slot do you want to restore?</translation>
    </message>
    <message>
        <source>セーブデータ%1の復元</source>
        <translation>Restore Slot %1</translation>
    </message>
</context>
<context>
    <name>Screenshots</name>
    <message>
        <source>丸</source>
        <comment>part of some weapons&apos; names</comment>
        <translation>blade</translation>
    </message>
</context>
<context>
    <name>SelectionDialog</name>
    <message>
        <source>捕らえているモンスター</source>
        <translation>Captured Monster</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>個数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>名前か番号で絞り込み</source>
        <translation>Filter by name or number</translation>
    </message>
</context>
<context>
    <name>StatusHints</name>
    <message>
        <source>レベル,経験値,HP,MP,力,素早さ,体力,魔力を最大にする&lt;-&gt;戻す</source>
        <translation>Max out Lv, Exp, HP, MP, Str, Agi, Vit, Mag &lt;-&gt; restore</translation>
    </message>
    <message>
        <source>ジョブレベル,アビリティポイントを変更する</source>
        <translation>Change job levels and ability points</translation>
    </message>
    <message>
        <source>使用可能魔法を全てにする&lt;-&gt;戻す</source>
        <translation>Max out every magic level &lt;-&gt; restore</translation>
    </message>
    <message>
        <source>全ての状態をチェックする&lt;-&gt;解除する</source>
        <translation>Check every condition &lt;-&gt; clear them</translation>
    </message>
    <message>
        <source>現在捕らえているモンスターを変更する</source>
        <translation>Change the captured monster</translation>
    </message>
    <message>
        <source>装備可能なアイテムを変更する</source>
        <translation>Change what the character can equip</translation>
    </message>
    <message>
        <source>装備を変更する</source>
        <translation>Change the equipment</translation>
    </message>
    <message>
        <source>覚えているアビリティを変更する</source>
        <translation>Change the learned abilities</translation>
    </message>
    <message>
        <source>コマンドを変更する</source>
        <translation>Change the command</translation>
    </message>
    <message>
        <source>名前を変更する</source>
        <translation>Change the name</translation>
    </message>
    <message>
        <source>全員の名前を標準に戻す</source>
        <translation>Give everyone their default name</translation>
    </message>
    <message>
        <source>全てのアイテムを下の数だけ所持する</source>
        <translation>Hold every item, as many as below</translation>
    </message>
    <message>
        <source>実際に手に入らないアイテム,個数が0個のアイテムを除く</source>
        <translation>Remove items the game never gives and items held 0 times</translation>
    </message>
    <message>
        <source>所持しているアイテムを戻す</source>
        <translation>Restore the items held</translation>
    </message>
    <message>
        <source>習得しているジョブを全てチェックする&lt;-&gt;解除する&lt;-&gt;戻す</source>
        <translation>Check every learned job &lt;-&gt; clear &lt;-&gt; restore</translation>
    </message>
    <message>
        <source>大事なものを全てチェックする&lt;-&gt;解除する&lt;-&gt;戻す</source>
        <translation>Check every key item &lt;-&gt; clear &lt;-&gt; restore</translation>
    </message>
    <message>
        <source>習得している魔法を変更する</source>
        <translation>Change the learned magic</translation>
    </message>
    <message>
        <source>開けた宝箱を変更する</source>
        <translation>Change the opened chests</translation>
    </message>
    <message>
        <source>現在のキャラクタの位置を変更する</source>
        <translation>Change the party&apos;s position</translation>
    </message>
    <message>
        <source>全ての乗り物を現在地の周りに集める</source>
        <translation>Bring every vehicle next to the party</translation>
    </message>
    <message>
        <source>現在表示しているページの内容を全てファイルの内容に戻す(元に戻すで取り消せる)</source>
        <translation>Revert this page to the file (Undo brings the edits back)</translation>
    </message>
    <message>
        <source>ダブルクリックで99個&lt;-&gt;0個にする</source>
        <translation>Double-click: 99 &lt;-&gt; 0</translation>
    </message>
    <message>
        <source>ダブルクリックかEnter,F2でアイテムを変更する</source>
        <translation>Double-click, Enter or F2 to change an item</translation>
    </message>
    <message>
        <source>ダブルクリックで最大にする&lt;-&gt;0にする&lt;-&gt;戻す</source>
        <translation>Double-click: maximum &lt;-&gt; 0 &lt;-&gt; restore</translation>
    </message>
</context>
<context>
    <name>StatusSection</name>
    <message>
        <source>最強</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>ジョブレベル&#x3000;AP</source>
        <translation>Job Lv / AP</translation>
    </message>
    <message>
        <source>全</source>
        <translation>All</translation>
    </message>
    <message>
        <source>状態 全</source>
        <translation>All Conditions</translation>
    </message>
</context>
<context>
    <name>UnusedEntries</name>
    <message>
        <source>ゲームでは使われない項目</source>
        <translation>not used by the game</translation>
    </message>
</context>
<context>
    <name>VehicleSection</name>
    <message>
        <source>第%1世界</source>
        <translation>World %1</translation>
    </message>
</context>
<context>
    <name>WorldPage</name>
    <message>
        <source>キャラクタ位置変更</source>
        <translation>Move Party</translation>
    </message>
    <message>
        <source>乗り物を周りに集める</source>
        <translation>Gather Vehicles</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>現在フィールドにいません</source>
        <translation>The party is not on a world map.</translation>
    </message>
</context>
</TS>
