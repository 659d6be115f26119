<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AdapterInfo</name>
    <message>
        <source>Firmware version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ブートローダーバージョン</translation>
    </message>
    <message>
        <source>Driver version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ドライバーバージョン</translation>
    </message>
    <message>
        <source>Vendor version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ベンダーバージョン</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ベンダー ID</translation>
    </message>
    <message>
        <source>Subvendor ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">サブベンダー ID</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイス ID</translation>
    </message>
    <message>
        <source>Subdevice ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">サブデバイス ID</translation>
    </message>
    <message>
        <source>Port count</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ポート数</translation>
    </message>
    <message>
        <source>Supported RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">サポートされる RAID</translation>
    </message>
    <message>
        <source>Supported stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">サポートされるストライプサイズ</translation>
    </message>
    <message>
        <source>Max disks / Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">最大ディスク数 / デバイス</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">シリアル番号</translation>
    </message>
    <message>
        <source>Device details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイスの詳細</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">閉じる</translation>
    </message>
</context>
<context>
    <name>AdapterSettingsWarning</name>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">警告</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayWizard</name>
    <message>
        <source>Add global spare to array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">グローバルスペアをアレイに追加</translation>
    </message>
    <message>
        <source>Are you sure you want to remove disk %1 as a global spare and add it to the array?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 をグローバルスペアから削除してアレイに追加してもよろしいですか?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">追加</translation>
    </message>
</context>
<context>
    <name>AddSparePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">追加</translation>
    </message>
    <message>
        <source>Add a spare drive</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペアドライブの追加</translation>
    </message>
    <message>
        <source>Click a hard drive to add it as a spare.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ハードドライブをクリックしてスペアとして追加します。</translation>
    </message>
</context>
<context>
    <name>AlarmMute</name>
    <message>
        <source>Audible alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アラーム音</translation>
    </message>
    <message>
        <source>Do you want to mute the alarm?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アラームを消音しますか?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Mute</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">消音</translation>
    </message>
</context>
<context>
    <name>ArrayInfoWizard</name>
    <message>
        <source>ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID レベル</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">状態</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">サイズ</translation>
    </message>
    <message>
        <source>Disk block</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクブロック</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ストライプサイズ</translation>
    </message>
    <message>
        <source>Array cache status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイキャッシュの状態</translation>
    </message>
    <message>
        <source>Disk cache status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクキャッシュの状態</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">閉じる</translation>
    </message>
</context>
<context>
    <name>AssignDisksPage</name>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">次へ</translation>
    </message>
    <message>
        <source>Assigning disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクの割り当て</translation>
    </message>
    <message>
        <source>For optimal performance, Nolva recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">最適なパフォーマンスを得るために、Nolva では 12 台のハード ドライブ、または 11 台のハード ドライブとスペア ディスク 1 台で単一のアレイを作成することをお勧めします。複数のアレイを作成する場合は、隣り合うハード ドライブを同じアレイに追加しないでください。</translation>
    </message>
    <message>
        <source>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">たとえば、ディスク 1 と 2 を同じアレイで使用しないでください。小さなアレイでは、偶数番号のハード ドライブを 1 つのアレイに、奇数番号のハード ドライブを別のアレイにまとめると、より良い結果が得られます。</translation>
    </message>
    <message>
        <source>Array examples:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイの例:</translation>
    </message>
</context>
<context>
    <name>BellNotificationsPopup</name>
    <message>
        <source>View all notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">すべての通知を表示</translation>
    </message>
</context>
<context>
    <name>BrokenAdapterSettingsFile</name>
    <message>
        <source>Unable to apply settings from the selected file.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">選択したファイルの設定を適用できません。</translation>
    </message>
</context>
<context>
    <name>ChoiceNotSaved</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">警告</translation>
    </message>
    <message>
        <source>Your choice could not be saved. It applies until Nolva RAID Manager closes.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">選択内容を保存できませんでした。Nolva RAID Manager を閉じるまで有効です。</translation>
    </message>
</context>
<context>
    <name>ChooseRaidPage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">次へ</translation>
    </message>
    <message>
        <source>Choose RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID レベルの選択</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect it for the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1. ハード ドライブをクリックして、アレイに使うかどうかを選択します。</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2. RAID を選択</translation>
    </message>
</context>
<context>
    <name>ClearAllNotificationsWarning</name>
    <message>
        <source>Delete notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">通知の削除</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">すべての通知を削除しますか?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">削除</translation>
    </message>
</context>
<context>
    <name>ConfigurationFileDialog</name>
    <message>
        <source>Load a file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファイルを読み込む</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファイルを保存</translation>
    </message>
    <message>
        <source>Nolva configuration files (*.cfg)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 構成ファイル (*.cfg)</translation>
    </message>
    <message>
        <source>All files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">すべてのファイル</translation>
    </message>
</context>
<context>
    <name>ConfigurePage</name>
    <message>
        <source>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">潜在的なセクター エラーを修正しません。アレイはすぐに使用できますが、データ破損の可能性があるため推奨されません。</translation>
    </message>
    <message>
        <source>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">潜在的なセクター エラーを最小限の処理で修正します。アレイはすぐに使用できますが、データ破損の可能性があるため推奨されません。</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">データ破損の原因となるセクター エラーを修正します。バックグラウンドより高速ですが、初期化中はアレイを使用できません。</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">データ破損の原因となるセクター エラーを修正します。バックグラウンド初期化は、アレイの容量によっては数時間から数日かかることがあります。</translation>
    </message>
    <message>
        <source>Initialize the array to optimize data handling.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">データの処理を最適化するためにアレイを初期化します。</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">次へ</translation>
    </message>
    <message>
        <source>Configure RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID の構成</translation>
    </message>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイ名</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">自動フォーマット</translation>
    </message>
    <message>
        <source>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID アレイの作成時にハード ドライブを自動的にフォーマットします。フォーマットは単一ボリュームでオペレーティング システム向けに最適化されます。</translation>
    </message>
    <message>
        <source>Spare drive</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペア ドライブ</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクキャッシュ</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</translation>
    </message>
    <message>
        <source>Optimize performance (default)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">パフォーマンスを最適化 (既定)</translation>
    </message>
    <message>
        <source>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャッシュを有効にするとパフォーマンスが最適化されます。ただし、停電やシステム エラーでキャッシュ内のデータがすべて消えるため、保護は低下します。</translation>
    </message>
    <message>
        <source>Optimize protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">保護を最適化</translation>
    </message>
    <message>
        <source>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">システム エラーや停電によるデータ損失を防ぐには、ディスクのキャッシュを無効にします。パフォーマンスに影響する場合があります。</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ストライプサイズ</translation>
    </message>
    <message>
        <source>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">大きなファイル (例: ビデオ) には大きなストライプ サイズを使用
小さなファイル (例: データベース) には小さなストライプ サイズを使用</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">初期化</translation>
    </message>
</context>
<context>
    <name>ConfirmationPage</name>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">変更</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">戻る</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the array? All files will be deleted.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイを変更しますか？すべてのファイルが削除されます。</translation>
    </message>
</context>
<context>
    <name>CreateArrayWizard</name>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1</translation>
    </message>
</context>
<context>
    <name>DataUsePolicies</name>
    <message>
        <source>Nolva&apos;s application and data policies</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva のアプリケーションおよびデータに関するポリシー</translation>
    </message>
    <message>
        <source>I accept the</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">同意する:</translation>
    </message>
    <message>
        <source>Continue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">続行</translation>
    </message>
    <message>
        <source>Please read Nolva&apos;s policies regarding app use and privacy. Policies must be accepted to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アプリの使用とプライバシーに関する Nolva のポリシーをお読みください。続行するにはポリシーに同意する必要があります。</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">利用規約</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">エンドユーザー使用許諾契約</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">プライバシーに関する声明</translation>
    </message>
</context>
<context>
    <name>DeletePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">削除</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 を削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>DiskManagementLauncher</name>
    <message>
        <source>Disk Management</source>
        <comment>Windows Disk Management application</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクの管理</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateWizard</name>
    <message>
        <source>Downloading</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ダウンロード中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップデート</translation>
    </message>
</context>
<context>
    <name>DuplicateNamePage</name>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">名前の重複</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">このアレイ名はすでに存在します。</translation>
    </message>
</context>
<context>
    <name>FormattingStoragePopup</name>
    <message>
        <source>Formatting Nolva storage</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva ストレージをフォーマット中</translation>
    </message>
    <message>
        <source>Please do not disconnect your Nolva storage device during the format and do not connect another storage device.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フォーマット中は Nolva ストレージデバイスを取り外したり、別のストレージデバイスを接続したりしないでください。</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイスなし</translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">新しいデバイスをスキャン</translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ミュートのオン/オフ</translation>
    </message>
    <message>
        <source>Identify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">識別</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スリープ</translation>
    </message>
</context>
<context>
    <name>Helpers::ActualVersionHelper</name>
    <message>
        <source>Never</source>
        <comment>Last update checking date time format</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">なし</translation>
    </message>
</context>
<context>
    <name>Helpers::PDItemManageFunctionHelper</name>
    <message>
        <source>You can run disk check after the current operation is complete.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">現在の操作が完了した後でディスクチェックを実行できます。</translation>
    </message>
    <message>
        <source>Checking disk (%1%)</source>
        <comment>For example: Checking disk (85%)</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクをチェック中 (%1%)</translation>
    </message>
    <message>
        <source>Checking disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 をチェック中</translation>
    </message>
    <message>
        <source>Rebuild in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">再構築を実行中</translation>
    </message>
    <message>
        <source>Consistency check and fix in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">整合性チェックと修復を実行中</translation>
    </message>
    <message>
        <source>Consistency check in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">整合性チェックを実行中</translation>
    </message>
    <message>
        <source>Initialization in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">初期化を実行中</translation>
    </message>
    <message>
        <source>Upgrade in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップグレードを実行中</translation>
    </message>
    <message>
        <source>Disk check in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクチェックを実行中</translation>
    </message>
</context>
<context>
    <name>InitializeArraySingleWizard</name>
    <message>
        <source>Initialize %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 を初期化</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">バックグラウンド初期化</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">初期化</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイを初期化すると、データ処理中のエラーを防ぐことができます。また、データエラーを確認して修復する整合性チェックは、初期化されたアレイでのみ利用できます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;注意:&lt;/b&gt; 初期化中に既存のデータは削除されるため、開始する前にアレイをバックアップしてください。ただし、初期化の実行中も新しいデータを安全に書き込み、アクセスできます。</translation>
    </message>
</context>
<context>
    <name>LicenseDetails</name>
    <message>
        <source>Licence details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ライセンスの詳細</translation>
    </message>
    <message>
        <source>Software Legal Notices</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ソフトウェアに関する法的通知</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
</context>
<context>
    <name>LoginWizard</name>
    <message>
        <source>Log into %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 にログイン</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">サインイン</translation>
    </message>
    <message>
        <source>Enter the computer&apos;s administrator username and password.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">コンピューターの管理者のユーザー名とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Username</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ユーザー名</translation>
    </message>
    <message>
        <source>Computer administrator</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">コンピューターの管理者</translation>
    </message>
    <message>
        <source>Password</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">パスワード</translation>
    </message>
</context>
<context>
    <name>MailServerUnreachable</name>
    <message>
        <source>Email notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">メール通知</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">今後表示しない</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Nolva RAID Manager users did not enable email notifications.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">メール通知機能は削除されました。ご不便をおかけして申し訳ありませんが、記録によると Nolva RAID Manager のユーザーはメール通知を有効にしていませんでした。</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDWizard</name>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">詳細</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">閉じる</translation>
    </message>
    <message>
        <source>HEALTH:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">状態:</translation>
    </message>
    <message>
        <source>Running disk check...</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクチェックを実行中...</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクチェックを実行</translation>
    </message>
    <message>
        <source>SIZE:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">サイズ:</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペアから削除</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPdIsRunningWarning</name>
    <message>
        <source>Unable to start %1 due to a Disk check in progress. 
You can schedule the %1 for another day or return here once the disk check is complete.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクチェックの実行中のため、%1 を開始できません。 
%1 を別の日にスケジュールするか、ディスクチェックの完了後にここに戻ってください。</translation>
    </message>
    <message>
        <source>Later</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">後で</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スケジュール</translation>
    </message>
</context>
<context>
    <name>MenuPage</name>
    <message>
        <source>Manage array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイの管理</translation>
    </message>
    <message>
        <source>UPGRADE RAID LEVEL</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID レベルをアップグレード</translation>
    </message>
    <message>
        <source>Improve data protection.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">データ保護を強化します。</translation>
    </message>
    <message>
        <source>ADD A SPARE DRIVE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペアドライブを追加</translation>
    </message>
    <message>
        <source>A spare drive automatically replaces a failed hard drive.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペアドライブは故障したハードドライブを自動的に置き換えます。</translation>
    </message>
    <message>
        <source>DELETE ARRAY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイを削除</translation>
    </message>
    <message>
        <source>Warning: Deleting the array deletes all of its data. It cannot be undone.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">警告: アレイを削除すると、そのデータはすべて削除されます。元に戻すことはできません。</translation>
    </message>
</context>
<context>
    <name>Models::AdapterSerialText</name>
    <message>
        <source>a space at the start</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">先頭に空白 1 個</translation>
    </message>
    <message>
        <source>spaces at the start: %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">先頭の空白: %1 個</translation>
    </message>
    <message>
        <source>%1 at position %2 cannot be shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">位置 %2 の %1 は表示できません</translation>
    </message>
    <message>
        <source>a space at the end</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">末尾に空白 1 個</translation>
    </message>
    <message>
        <source>spaces at the end: %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">末尾の空白: %1 個</translation>
    </message>
    <message>
        <source>No serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">シリアル番号なし</translation>
    </message>
    <message>
        <source>enclosure %1 of %2 without a serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">シリアル番号のない筐体 %2 台中 %1 台目</translation>
    </message>
    <message>
        <source>enclosure %1 of %2 with this serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">このシリアル番号の筐体 %2 台中 %1 台目</translation>
    </message>
    <message>
        <source>direction control %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">方向制御文字 %1</translation>
    </message>
    <message>
        <source>zero-width character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ゼロ幅文字 %1</translation>
    </message>
    <message>
        <source>format character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">書式制御文字 %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln spaces</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln 個の空白</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln direction controls %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln 個の方向制御文字 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero-width characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln 個のゼロ幅文字 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln format characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln 個の書式制御文字 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln × %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln × %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at positions %2 to %3 cannot be shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">位置 %2～%3 の %1 は表示できません</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more characters that are not shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>ほかに表示されない文字が %Ln 個あります</numerusform>
        </translation>
    </message>
    <message>
        <source>space %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">空白文字 %1</translation>
    </message>
    <message>
        <source>combining mark %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">結合文字 %1</translation>
    </message>
    <message>
        <source>variation selector %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">異体字セレクタ %1</translation>
    </message>
    <message>
        <source>filler character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フィラー文字 %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln spaces %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln 個の空白文字 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln combining marks %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln 個の結合文字 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln variation selectors %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln 個の異体字セレクタ %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln filler characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln 個のフィラー文字 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">たった今</translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">数秒前</translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">数分前</translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">数時間前</translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">数日前</translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">機能が見つかりません</translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 破損</translation>
    </message>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">保護なし</translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK (未初期化)</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message numerus="yes">
        <source>No protection (%n disk(s))</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>保護なし (%n 台のディスク)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::RangeModel</name>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Thunderbolt 接続</translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">USB 接続</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">再開始</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">再開</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">中止</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">なし</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">実行中</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">中止</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">一時停止中</translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">自動一時停止中</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">失敗</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">準備完了</translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">チェックのみ</translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">チェックして修復</translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ダイレクトアクセスブロック</translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">シーケンシャルアクセス</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">プリンター</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">プロセッサー</translation>
    </message>
    <message>
        <source>Write once</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ライトワンス</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">CD/DVD</translation>
    </message>
    <message>
        <source>Optical memory</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">光メモリー</translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">メディアチェンジャー</translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ストレージアレイコントローラー</translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">エラーはありません。</translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">失敗しました。</translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">リソースを使用できません。</translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">データが範囲外です。</translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">無効な要求です。</translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">要求のパラメーターが無効です。</translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイ ID が無効です。</translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク ID が無効です。</translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">エクスパンダー ID が無効です。</translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ポートマルチプライヤー ID が無効です。</translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ブロックディスク ID が無効です。</translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイス ID が無効です。</translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID モードが無効です。</translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">サポートされていません。</translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ターゲットがビジー状態のため、コマンドを渡せませんでした。</translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクはアレイの一部であり、正常に動作しています。</translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ターゲットのサイズをソースより小さくすることはできません。</translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクはスペアドライブではありません。</translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクはスペアドライブです。</translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">要求されたディスクは存在しません。</translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクは既に割り当てられています。</translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクの数が指定された RAID レベルの要件を満たしていません。</translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイは要求を受け付ける準備ができていません。</translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイは存在しません。</translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイは準備完了です。</translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイでバックグラウンド処理を実行中です。</translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイでバックグラウンド処理が実行されていません。</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">バックグラウンド処理を実行中です。</translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">内部エラー。アレイ ID を使用できません。</translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ATAPI ハードドライブではアレイを作成できません。</translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 6 のパリティディスク数が無効です。</translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ブロックサイズが無効です。</translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップグレードは不要です。</translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ストライプブロックサイズが一致しません。</translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップグレードはサポートされていません。</translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイの初期化が完了していません。</translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイ名が無効です。</translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクの種類が同じではありません。</translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクのブロックサイズが同じではありません。</translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">別のアレイをアップグレード中です。一度にアップグレードできるアレイは 1 つだけです。</translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイでバックグラウンド処理を実行しています。</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">一度に複数のディスクチェックは実行できません。</translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイス ID と製品 ID が一致しません。</translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク数が無効です。</translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">無効なバックグラウンド処理です。</translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">選択したディスクは別のデバイスの一部です。</translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュの種類が無効です。</translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュ操作が無効です。</translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイで実行中のオペレーティングシステムがあります。</translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクで実行中のオペレーティングシステムがあります。</translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイスはビジー状態です。</translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュ記述子のデータが無効です。</translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">複数のディスクチェックは実行できません。現在のディスクチェックが終了してから、次のディスクチェックを実行してください。</translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペアディスクは使用中です。</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイス</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイ</translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ハードドライブ</translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュメモリー</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">その他</translation>
    </message>
    <message>
        <source>OEM</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OEM</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">不明</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">その他</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">警告</translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">軽度</translation>
    </message>
    <message>
        <source>Major</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">重度</translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">重大</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">致命的</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>Quintor Bridge API: File type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェア</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quintor Bridge API: Init type cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">高速</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フォアグラウンド</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">バックグラウンド</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">なし</translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">低電力モードが選択されました。</translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アラーム音をミュートしました。</translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイスの識別。</translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アラーム音のミュートを解除しました。</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">なし</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクチェック</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">無効</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">有効</translation>
    </message>
    <message>
        <source>NCQ</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NCQ</translation>
    </message>
    <message>
        <source>TCQ</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">TCQ</translation>
    </message>
    <message>
        <source>%1G</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1G</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイキャッシュ</translation>
    </message>
    <message>
        <source>48Bits</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">48Bits</translation>
    </message>
    <message>
        <source>SMART</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">空き</translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">割り当て済み</translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペア</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">オフライン</translation>
    </message>
    <message>
        <source>Offline (free)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">オフライン (空き)</translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">オフライン (割り当て済み)</translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART 実行中</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクチェック</translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクチェック (割り当て済み)</translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクチェック (スペア)</translation>
    </message>
    <message>
        <source>RAID 0</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 0</translation>
    </message>
    <message>
        <source>RAID 1</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 1</translation>
    </message>
    <message>
        <source>RAID 5</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 5</translation>
    </message>
    <message>
        <source>RAID 6</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 6</translation>
    </message>
    <message>
        <source>RAID 10</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 10</translation>
    </message>
    <message>
        <source>RAID 50</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 50</translation>
    </message>
    <message>
        <source>RAID 60</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 60</translation>
    </message>
    <message>
        <source>JBOD</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">JBOD</translation>
    </message>
    <message>
        <source>No GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">GB 丸めなし</translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1 GB 単位で丸める</translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">10 GB 単位で丸める</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1 回</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">毎月</translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">未開始</translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">サポートされていないスケジュール</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">実行</translation>
    </message>
    <message>
        <source>32 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">32 K</translation>
    </message>
    <message>
        <source>64 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">64 K</translation>
    </message>
    <message>
        <source>128 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">128 K</translation>
    </message>
    <message>
        <source>256 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">256 K</translation>
    </message>
    <message>
        <source>512 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">512 K</translation>
    </message>
    <message>
        <source>1024 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1024 K</translation>
    </message>
    <message>
        <source>Nolva 8tarn Thunderbolt 2</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 8tarn Thunderbolt 2</translation>
    </message>
    <message>
        <source>Nolva 5tarn Thunderbolt 2</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 5tarn Thunderbolt 2</translation>
    </message>
    <message>
        <source>Nolva 6tarn Thunderbolt 3</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 6tarn Thunderbolt 3</translation>
    </message>
    <message>
        <source>Nolva 12tarn Thunderbolt 3</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 12tarn Thunderbolt 3</translation>
    </message>
    <message>
        <source>Nolva 2tarn Dock Thunderbolt 3</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 2tarn Dock Thunderbolt 3</translation>
    </message>
    <message>
        <source>Nolva Tundro RAID Pro</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva Tundro RAID Pro</translation>
    </message>
    <message>
        <source>Nolva 2tarn RAID</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 2tarn RAID</translation>
    </message>
    <message>
        <source>Nolva Tundro RAID Shuttle</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva Tundro RAID Shuttle</translation>
    </message>
    <message>
        <source>Nolva 2tarn RAID v2</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 2tarn RAID v2</translation>
    </message>
    <message>
        <source>2tarn Dock</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2tarn Dock</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">準備完了</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">再構築中</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">整合性チェックと修復</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">整合性チェック</translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">クイック初期化</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">バックグラウンド初期化</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップグレード中</translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フォアグラウンド初期化</translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクをチェック中</translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">パフォーマンス</translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">保護</translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">準備完了 (未初期化)</translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">縮退</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">オフライン</translation>
    </message>
    <message>
        <source>Partially optimized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">部分的に最適化</translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">外部</translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">外部 (インポート可能)</translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">外部 (インポート不可)</translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">競合</translation>
    </message>
    <message>
        <source>Plugin conflict</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">プラグインの競合</translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">準備完了 (初期化済み)</translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 で SMART が有効になりました。</translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 で SMART が無効になりました。</translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 でアラームが有効になりました。</translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 でアラームが無効になりました。</translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 で自動再構築が有効になりました。</translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 で自動再構築が無効になりました。</translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のディスクチェック速度が変更されました。</translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 はロックされているため、アクセスできません。</translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のロックが解除され、使用できるようになりました。</translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 で %2 件のイベントが失われました / %3 は %4 件のイベントを含みます。</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 はオフラインです。</translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 はオンラインです。</translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 を作成しました。</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 を削除しました。</translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 は縮退状態です。</translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の冗長ディスクがありません。</translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のキャッシュモードが変更されました。</translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の同期に成功しました。</translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性チェックを開始しました。</translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性チェックを再開始しました。</translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性チェックを一時停止しました。</translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性チェックを再開しました。</translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性チェックを中止しました。</translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性チェックが完了しました。</translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性チェック: %2% 完了。</translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性チェックに失敗しました。</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性チェックを自動的に一時停止しました。</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性チェックを自動的に再開しました。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性修復を開始しました。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性修復を再開始しました。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性修復を一時停止しました。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性修復を再開しました。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性修復を中止しました。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性修復が完了しました。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性修復: %2% 完了。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性修復に失敗しました。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性修復を自動的に一時停止しました。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の整合性修復を自動的に再開しました。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の高速初期化を開始しました。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の高速初期化を再開始しました。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の高速初期化を一時停止しました。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の高速初期化を再開しました。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の高速初期化を中止しました。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の高速初期化が完了しました。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の高速初期化: %2% 完了。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の高速初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の高速初期化を自動的に一時停止しました。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の高速初期化を自動的に再開しました。</translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の完全初期化を開始しました。</translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の完全初期化を再開始しました。</translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の完全初期化を一時停止しました。</translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の完全初期化を再開しました。</translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の完全初期化を中止しました。</translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の完全初期化が完了しました。</translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の完全初期化: %2% 完了。</translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の完全初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の完全初期化を自動的に一時停止しました。</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の完全初期化を自動的に再開しました。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のフォアグラウンド初期化を開始しました。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のフォアグラウンド初期化を再開始しました。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のフォアグラウンド初期化を一時停止しました。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のフォアグラウンド初期化を再開しました。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のフォアグラウンド初期化を中止しました。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のフォアグラウンド初期化が完了しました。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のフォアグラウンド初期化: %2% 完了。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のフォアグラウンド初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のフォアグラウンド初期化を自動的に一時停止しました。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のフォアグラウンド初期化を自動的に再開しました。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のディスク再構築を開始しました。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のディスク再構築を再開始しました。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のディスク再構築を一時停止しました。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のディスク再構築を再開しました。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のディスク再構築を中止しました。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のディスク再構築が完了しました。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のディスク再構築: %2% 完了。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のディスク再構築に失敗しました。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のディスク再構築を自動的に一時停止しました。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のディスク再構築を自動的に再開しました。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のRAID アップグレードを開始しました。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のRAID アップグレードを再開始しました。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のRAID アップグレードを一時停止しました。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のRAID アップグレードを再開しました。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のRAID アップグレードを中止しました。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のRAID アップグレードが完了しました。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のRAID アップグレード: %2% 完了。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のRAID アップグレードに失敗しました。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のRAID アップグレードを自動的に一時停止しました。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のRAID アップグレードを自動的に再開しました。</translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">整合性チェックで %1 に重大なエラーが見つかりました (不整合な LBA %2 %3)。</translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 を %2 に変更しました。</translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 はロックされています。</translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のロックが解除されました。</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 はオフラインです。</translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 はオンラインです。</translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 が見つかりません。</translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 の読み取り/書き込みエラー。</translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 の SMART を開始しました。</translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のエラーを修正しています。</translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 が接続されました。</translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 は接続されていません。</translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 をスペアドライブとして割り当てました。</translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 をスペアドライブから削除しました。</translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 で SMART がしきい値を超えました。</translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 の SMART ポーリングに失敗しました。</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 の不良ブロックテーブルが 80% に達しました。</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 の不良ブロックテーブルがいっぱいです。</translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 の不良ブロックを再割り当てしました。</translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のキャッシュモードが変更されました。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のチェックを開始しました。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のチェックを再開始しました。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のチェックを一時停止しました。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のチェックを再開しました。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のチェックを中止しました。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のチェックが完了しました。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のチェック: %2% 完了。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のチェックに失敗しました。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のチェックを自動的に一時停止しました。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のチェックを自動的に再開しました。</translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のコマンド [0x%2] に失敗しました。Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 の LBA 0x%2%08x で不良セクターを検出しました。カウント=%3。</translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 の LBA 0x%2%08x の不良セクターを修正しました。カウント=%3。</translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 を空きディスクに変更しました。</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">AES が有効なポートに暗号化されていないディスクがあるため、ディスク %1 はオフラインです。</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">AES が無効なポートに暗号化ディスクがあるため、ディスク %1 はオフラインです。</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクとポートの暗号が一致しないため、ディスク %1 はオフラインです。</translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペアディスク %1 がアレイ %2 で使用されました。</translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 の読み取り中に LBA 0x%2%08x で不良セクターを検出しました。カウント=%3。</translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 への書き込み中に LBA 0x%2%08x で不良セクターを検出しました。カウント=%3。</translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 はロックされています。</translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 のロックが解除されました。</translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ダウンロードしたフラッシュイメージが破損しています。</translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュの消去エラー。</translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュの消去中にタイムアウトしました。</translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュエラー。</translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">イメージを書き込み中: %1。</translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">新しいファームウェアイメージの書き込みが完了しました。</translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュのプログラミングエラー。</translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュのプログラミング中にタイムアウトしました。</translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュチップの種類が不明です。</translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュのコマンドセットが不明です。</translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュの検証に失敗しました。</translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュレートを %1 秒に変更しました。</translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">通常のフラッシュ書き込み操作に失敗しました。</translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">通常のフラッシュ読み取り操作に失敗しました。</translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">イメージの更新に成功しました。</translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">イメージのバックアップに成功しました。</translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">イメージの更新に失敗しました。</translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">イメージのバックアップに失敗しました。</translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">イメージの世代が無効です。</translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デュアルイメージの世代が無効です。</translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">イメージヘッダーが破損しています (無効な署名)。</translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュイメージのデータが無効です。</translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">データとイメージヘッダーが無効です。</translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成を消去しました。</translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">バックグラウンド処理の速度を %1% に変更しました。</translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェアの致命的なエラー: %1。</translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">工場出荷時の設定に戻しました。</translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ホストから休止状態コマンドを受信しました。</translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">マルチビット ECC エラー: ECAR=%x ELOG=%x, (%1)。</translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">シングルビット ECC エラー: ECAR=%x ELOG=%x, (%1)。</translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ホストからシャットダウンコマンドを受信しました。</translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">時刻を %1 に設定しました (電源投入から %2 秒)。</translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ユーザーがファームウェアデバッガーに入りました。</translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のフォーマットが完了しました。</translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のフォーマットを開始しました。</translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の書き込み再割り当て: %2%。</translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">予期しない Sense: %1, CDB%2, Sense: %3。</translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイ %2 の行 %3 で欠落を %1 として置き換えました。</translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 は互換性のあるデバイスではありません。</translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">起動時にアレイ %1 の構成からディスクが欠落しています。</translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクが欠落しているため、アレイ %1 は起動時にオフラインになります。</translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">起動時にアレイ %1 が見つかりません。</translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">起動時に以前の構成が見つかりません。</translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 は小さすぎるため、自動再構築に使用できません。</translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">同期速度を %1% に変更しました。</translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">初期化速度を %1% に変更しました。</translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">再構築速度を %1% に変更しました。</translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップグレード速度を %1% に変更しました。</translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクチェック速度を %1% に変更しました。</translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アダプターのアラームをミュートに設定しました。</translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID %1 の作成を要求しました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID %1 の作成の要求を受け付けました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID %1 の作成の要求をキャンセルしました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID %1 の作成の要求がタイムアウトしました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID %1 の作成の要求が完了しました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID %1 の削除を要求しました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID %1 の削除の要求を受け付けました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID %1 の削除の要求をキャンセルしました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID %1 の削除の要求がタイムアウトしました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID %1 の削除の要求が完了しました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更を要求しました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求を受け付けました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求をキャンセルしました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求がタイムアウトしました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求が完了しました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更を要求しました。</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求を受け付けました。</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求をキャンセルしました。</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求が完了しました。</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更を要求しました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求を受け付けました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求をキャンセルしました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求がタイムアウトしました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求が完了しました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更を要求しました。</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求を受け付けました。</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求をキャンセルしました。</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求が完了しました。</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更を要求しました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求を受け付けました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求をキャンセルしました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求がタイムアウトしました (電源ボタン)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">構成の変更の要求が完了しました (電源ボタン)。</translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: 温度チェックに合格しました。</translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: 高温です。</translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: 温度が危険な状態です。直ちに対処してください。</translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: ファン %2 のチェックに合格しました。</translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: ファン %2 の故障が見つかりました。</translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: ファン %2 がありません。</translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: 電源装置 %2 の警告。</translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: 電源装置 %2 は準備完了です。</translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: ミュートが選択されました。</translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: 識別が選択されました。</translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: 識別がオンです。</translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: 識別がオフです。</translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: 筐体が開いています。</translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: 筐体が閉じています。</translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: 低電力状態です。</translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 はアイドル状態です。</translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 が接続されました。</translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 が切断されました。</translation>
    </message>
    <message>
        <source>%1 B</source>
        <comment>Byte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 B</translation>
    </message>
    <message>
        <source>KB</source>
        <comment>Kilobyte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">KB</translation>
    </message>
    <message>
        <source>MB</source>
        <comment>Megabytes abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">MB</translation>
    </message>
    <message>
        <source>GB</source>
        <comment>Gigabytes abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">GB</translation>
    </message>
    <message>
        <source>TB</source>
        <comment>Terabytes abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">TB</translation>
    </message>
    <message>
        <source>PB</source>
        <comment>Petabytes abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PB</translation>
    </message>
    <message>
        <source>EB</source>
        <comment>Exobytes abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">EB</translation>
    </message>
    <message>
        <source>KiB</source>
        <comment>Kibibyte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">KiB</translation>
    </message>
    <message>
        <source>MiB</source>
        <comment>Mebibyte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">MiB</translation>
    </message>
    <message>
        <source>GiB</source>
        <comment>Gibibytes abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">GiB</translation>
    </message>
    <message>
        <source>TiB</source>
        <comment>Tebibyte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">TiB</translation>
    </message>
    <message>
        <source>PiB</source>
        <comment>Pebibyte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PiB</translation>
    </message>
    <message>
        <source>EiB</source>
        <comment>Exbibyte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">EiB</translation>
    </message>
    <message>
        <source>RAID 1E</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 1E</translation>
    </message>
    <message>
        <source>16 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">16 K</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequest</name>
    <message>
        <source>Use the end of a small pointed object to push the RAID confirmation button.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">先の細いものを使って RAID 確認ボタンを押してください。</translation>
    </message>
    <message>
        <source>Push the power button to confirm the modification to the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">電源ボタンを押して、アレイの変更を確認してください。</translation>
    </message>
    <message>
        <source>Push to confirm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">押して確認</translation>
    </message>
    <message>
        <source>Modifying the array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイを変更しています</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">お待ちください</translation>
    </message>
    <message>
        <source>The request has been canceled due to a timeout.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">タイムアウトのため要求はキャンセルされました。</translation>
    </message>
</context>
<context>
    <name>NeedPermissions</name>
    <message>
        <source>Permission Required</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">許可が必要です</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">今後表示しない</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Nolva RAID Manager requires permission to manage compatible Nolva storage devices. Please go to Privacy &amp; Security Preferences to allow Nolva RAID Manager access removable volumes.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager が対応する Nolva ストレージデバイスを管理するには許可が必要です。「プライバシーとセキュリティ」の設定で、Nolva RAID Manager にリムーバブルボリュームへのアクセスを許可してください。</translation>
    </message>
</context>
<context>
    <name>NewDeviceDetected</name>
    <message>
        <source>New device detected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">新しいデバイスが検出されました</translation>
    </message>
    <message>
        <source>Do you want to go to %1?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 に移動しますか?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
</context>
<context>
    <name>NoProtectionOneDiskFailsWarning</name>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">保護なし</translation>
    </message>
    <message>
        <source>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクが見つからないか、エラーが発生しています。データは失われていませんが、RAID による保護は利用できなくなっています。データ損失を防ぐため、できるだけ早く不足しているディスクを交換してください。</translation>
    </message>
</context>
<context>
    <name>NoProtectionRAID0Warning</name>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">保護なし</translation>
    </message>
    <message>
        <source>RAID 0 does not protect data on the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 0 はアレイ上のデータを保護しません。</translation>
    </message>
</context>
<context>
    <name>NotDoneOnTwin</name>
    <message>
        <source>Not done</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">実行されませんでした</translation>
    </message>
    <message>
        <source>This was not done, and nothing on the enclosure has changed.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">この操作は実行されず、筐体は何も変わっていません。</translation>
    </message>
</context>
<context>
    <name>NotOptimalSlidersSetting</name>
    <message>
        <source>Moving multiple sliders to High can affect performance.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">複数のスライダーを「高」に設定すると、パフォーマンスに影響する場合があります。</translation>
    </message>
</context>
<context>
    <name>NotOptimizedPage</name>
    <message>
        <source>Continue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">続行</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">戻る</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">警告</translation>
    </message>
    <message>
        <source>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">このアレイはパフォーマンスが最適化されていません。単一のアレイにすべてのディスクを選択するか、奇数番号のディスクのみ、または偶数番号のディスクのみでアレイを作成してください。</translation>
    </message>
</context>
<context>
    <name>NotReadNotice</name>
    <message>
        <source>cannot be read now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">現在読み取れません</translation>
    </message>
</context>
<context>
    <name>NoticeWizard</name>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
</context>
<context>
    <name>PDDetailsBlock</name>
    <message>
        <source>ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">種類</translation>
    </message>
    <message>
        <source>Model</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">モデル</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">サイズ</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">状態</translation>
    </message>
    <message>
        <source>Current speed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">現在の速度</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイス ID</translation>
    </message>
    <message>
        <source>Feature support</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">サポートされる機能</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">シリアル番号</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェアバージョン</translation>
    </message>
</context>
<context>
    <name>PageApplicationSettings</name>
    <message>
        <source>App Settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アプリの設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">言語</translation>
    </message>
    <message>
        <source>Send usage information</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">使用状況の情報を送信</translation>
    </message>
    <message>
        <source>Help Nolva improve your user experience.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva のユーザーエクスペリエンス向上にご協力ください。</translation>
    </message>
    <message>
        <source>Anonymous usage data is reported when you are connected to the internet.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">インターネットに接続しているときに、匿名の使用状況データが送信されます。</translation>
    </message>
    <message>
        <source>Version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">バージョン</translation>
    </message>
    <message>
        <source>Nolva RAID Manager is built with Qt framework under LGPL v.3 license.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager は LGPL v.3 ライセンスの Qt フレームワークで構築されています。</translation>
    </message>
    <message>
        <source>License details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ライセンスの詳細</translation>
    </message>
</context>
<context>
    <name>PageArray</name>
    <message>
        <source>Disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">メンテナンス</translation>
    </message>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n 台のディスク</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n 台のスペア</numerusform>
        </translation>
    </message>
    <message>
        <source>spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペア</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 + %2</translation>
    </message>
    <message>
        <source>Missing</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">欠落</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 (%2%)</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクチェック</translation>
    </message>
    <message>
        <source>SMART running</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART 実行中</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">容量</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">状態</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">(未初期化)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">管理</translation>
    </message>
    <message>
        <source>Array details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイの詳細</translation>
    </message>
    <message>
        <source>DISK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">容量</translation>
    </message>
    <message>
        <source>SMART</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">状態</translation>
    </message>
    <message>
        <source>RAID broken.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 破損。</translation>
    </message>
    <message>
        <source>No protection.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">保護なし。</translation>
    </message>
    <message>
        <source>More info.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">詳細情報。</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 (スペア)</translation>
    </message>
    <message>
        <source>Disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">詳細</translation>
    </message>
    <message>
        <source>Info</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">情報</translation>
    </message>
</context>
<context>
    <name>PageArrayMaintenance</name>
    <message>
        <source>Background initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">バックグラウンド初期化</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">整合性チェック</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">整合性チェックと修復</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 %2</translation>
    </message>
    <message>
        <source>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">次のいずれかの理由で使用できません: アレイは既に初期化されているか、別のディスク処理を実行中です。</translation>
    </message>
    <message>
        <source>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイを消去し、データ破損の原因となるセクターエラーを修正します。初期化には、アレイの容量に応じて数時間から数日かかる場合があります。初期化中も新しいデータを安全に書き込めます。</translation>
    </message>
    <message>
        <source>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">次の 1 つ以上の理由で使用できません: 先にバックグラウンド初期化を実行する必要がある、別のディスク処理を実行中である、RAID が縮退しているか破損しているか部分的にしか最適化されていない。</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイをスキャンしてデータの整合性をチェックします。このテストでは、エラーを修正せずにアレイの状態をチェックします。</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイをスキャンしてデータの整合性をチェックし、エラーを修復します。アレイに変更が加えられるため、データが失われる危険があります。</translation>
    </message>
    <message>
        <source>Run</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">実行</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スケジュール</translation>
    </message>
    <message>
        <source>JOB NAME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ジョブ名</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">対象</translation>
    </message>
    <message>
        <source>TIME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">時刻</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">頻度</translation>
    </message>
    <message>
        <source>Edit</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">削除</translation>
    </message>
</context>
<context>
    <name>PageDisk</name>
    <message>
        <source>Run disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクチェックを実行</translation>
    </message>
    <message>
        <source>Check disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクをチェック</translation>
    </message>
    <message>
        <source>Add to array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイに追加</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペアを追加</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペアから削除</translation>
    </message>
    <message>
        <source>Remove as global spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">グローバルスペアから削除</translation>
    </message>
    <message>
        <source>Global spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">グローバルスペア</translation>
    </message>
    <message>
        <source>Disk %1 (Global spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 (グローバルスペア)</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 (スペア)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">操作</translation>
    </message>
    <message>
        <source>Apply</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">適用</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">詳細</translation>
    </message>
    <message>
        <source>please choose</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">選択してください</translation>
    </message>
</context>
<context>
    <name>PageNotifications</name>
    <message>
        <source>%1 at %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 %2</translation>
    </message>
    <message>
        <source>Download events log</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">イベントログをダウンロード</translation>
    </message>
    <message>
        <source>Nolva log files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva ログファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">すべてのファイル</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">通知</translation>
    </message>
    <message>
        <source>Download log</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ログをダウンロード</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">すべてクリア</translation>
    </message>
    <message>
        <source>Filter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フィルター</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">カテゴリー</translation>
    </message>
    <message>
        <source>DATE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">日付</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">削除</translation>
    </message>
    <message>
        <source>Informational</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">エラー</translation>
    </message>
</context>
<context>
    <name>PageOverview</name>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>RAID ARRAYS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID アレイ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">名前</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">容量</translation>
    </message>
    <message>
        <source>RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID</translation>
    </message>
    <message>
        <source>DISTRIBUTION</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">配分</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">状態</translation>
    </message>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">変更</translation>
    </message>
    <message>
        <source>Create array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイを作成</translation>
    </message>
    <message>
        <source>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">複数のアレイを作成できますが、USB 接続ではディスク 1 を含むアレイにしかアクセスできません。Thunderbolt 接続では、%1 から複数のアレイにアクセスできます。</translation>
    </message>
    <message>
        <source>Mac</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mac</translation>
    </message>
    <message>
        <source>PC</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PC</translation>
    </message>
    <message>
        <source>For details on disk capacity, see</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク容量の詳細については、次を参照してください:</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">(未初期化)</translation>
    </message>
    <message>
        <source>Info</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">情報</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップグレード</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペアを追加</translation>
    </message>
    <message>
        <source>Rename</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">削除</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクキャッシュ</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイキャッシュ</translation>
    </message>
    <message>
        <source>Rebuild array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイを再構築</translation>
    </message>
</context>
<context>
    <name>PageOverviewDeviceEncrypted</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アダプター</translation>
    </message>
    <message>
        <source>Your device is locked.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイスはロックされています。</translation>
    </message>
    <message>
        <source>Unlock with Pellore.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pellore でロックを解除してください。</translation>
    </message>
    <message>
        <source>Your %1 is locked and cannot be accessed. Unlock the device with %2.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 はロックされているため、アクセスできません。%2 でデバイスのロックを解除してください。</translation>
    </message>
</context>
<context>
    <name>PageOverviewEmpty</name>
    <message>
        <source>Create an array to get started</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">まずアレイを作成してください</translation>
    </message>
    <message>
        <source>Create array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイを作成</translation>
    </message>
</context>
<context>
    <name>PageOverviewFirmwareOutOfDate</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アダプター</translation>
    </message>
    <message>
        <source>RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID ファームウェア</translation>
    </message>
    <message>
        <source>System Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">システムファームウェア</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェア</translation>
    </message>
    <message>
        <source>Incompatible firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">互換性のないファームウェア</translation>
    </message>
    <message>
        <source>The version of %1 on your %2 is not compatible with this version of Nolva RAID Manager.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%2 の %1 のバージョンは、このバージョンの Nolva RAID Manager と互換性がありません。</translation>
    </message>
    <message>
        <source>To use Nolva RAID Manager, please</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager を使用するには、</translation>
    </message>
    <message>
        <source>update the firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェアを更新してください</translation>
    </message>
</context>
<context>
    <name>PageOverviewLowPower</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アダプター</translation>
    </message>
    <message>
        <source>Low power mode.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">低電力モード。</translation>
    </message>
    <message>
        <source>More info.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">詳細情報。</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1&lt;/b&gt; はアイドルモードです。ストレージにアクセスするには、電源ボタンを短く押してください。</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1&lt;/b&gt; はアイドルモードです。&lt;b&gt;%1&lt;/b&gt; がアイドル状態のときは、Thunderbolt 3 デバイスをデイジーチェーン接続できます。ストレージにアクセスするには、電源ボタンを短く押してください。</translation>
    </message>
</context>
<context>
    <name>PageOverviewRescan</name>
    <message>
        <source>Connect your Nolva storage device to get started.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">まず Nolva ストレージデバイスを接続してください。</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">再スキャン</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Please wait...</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">お待ちください...</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイス名</translation>
    </message>
    <message>
        <source>PERFORMANCE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">パフォーマンス</translation>
    </message>
    <message>
        <source>Device details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイスの詳細</translation>
    </message>
    <message>
        <source>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スライダーを動かして CPU レベルを割り当てます。CPU レベルを高くすると、パフォーマンスが低下する場合があります。</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">既定値に戻す</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">初期化</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">同期</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">再構築</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップグレード</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクチェック</translation>
    </message>
    <message>
        <source>Low</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">低</translation>
    </message>
    <message>
        <source>High</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">高</translation>
    </message>
    <message>
        <source>Poll SMART status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART 状態をポーリング</translation>
    </message>
    <message>
        <source>Auto rebuild</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">自動再構築</translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アラーム音</translation>
    </message>
    <message>
        <source>Mute alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アラームをミュート</translation>
    </message>
    <message>
        <source>Save device settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイスの設定を保存</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファイルに保存</translation>
    </message>
    <message>
        <source>Restore</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">復元</translation>
    </message>
    <message>
        <source>Register your device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイスを登録</translation>
    </message>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Until you detach one, only the name can be changed here: type a name of its own for this enclosure and press Enter, and its other settings can be changed again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">接続されている別の筐体が同じシリアル番号、名前、内容を持つため、このプログラムはどちらがどちらかを区別できません。どちらかを取り外すまで、ここで変更できるのは名前だけです。この筐体に固有の名前を入力して Enter キーを押すと、ほかの設定も再び変更できるようになります。</translation>
    </message>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed here until you detach one.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">接続されている別の筐体が同じシリアル番号、名前、内容を持つため、このプログラムはどちらがどちらかを区別できません。どちらかを取り外すまで、ここでは何も変更できません。</translation>
    </message>
</context>
<context>
    <name>PageUpdates</name>
    <message>
        <source>Updates</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップデート</translation>
    </message>
    <message>
        <source>Check now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">今すぐ確認</translation>
    </message>
    <message>
        <source>Checking</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">確認中</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">手動アップデート</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">システムのプロキシ設定を使用</translation>
    </message>
    <message>
        <source>Download installer</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">インストーラーをダウンロード</translation>
    </message>
    <message>
        <source>SYSTEM FIRMWARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">システムファームウェア</translation>
    </message>
    <message>
        <source>RAID FIRMWARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID ファームウェア</translation>
    </message>
    <message>
        <source>Download and update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ダウンロードしてアップデート</translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">次へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">前へ</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n 件のジョブが準備完了</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n 件のジョブを実行中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n 件のジョブを一時停止中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n 件のジョブを中止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n 件のジョブが失敗</numerusform>
        </translation>
    </message>
    <message>
        <source>Show more</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">さらに表示</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイス</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイ</translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">未定義のイベント</translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">イベントのパラメーターが壊れています</translation>
    </message>
    <message>
        <source>Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイス</translation>
    </message>
    <message>
        <source>Array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイ</translation>
    </message>
    <message>
        <source>HDD</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">HDD</translation>
    </message>
    <message>
        <source>Flash</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フラッシュ</translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>Undefined property, undefined name and etc. It&apos;s key for broken parameters.</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">未定義</translation>
    </message>
    <message>
        <source>Minimum 2 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">最低 2 台のハードドライブが必要です。</translation>
    </message>
    <message>
        <source>2 hard drives required.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2 台のハードドライブが必要です。</translation>
    </message>
    <message>
        <source>Minimum 3 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">最低 3 台のハードドライブが必要です。</translation>
    </message>
    <message>
        <source>Minimum 4 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">最低 4 台のハードドライブが必要です。</translation>
    </message>
    <message>
        <source>Minimum 6 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">最低 6 台のハードドライブが必要です。</translation>
    </message>
    <message>
        <source>Minimum 8 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">最低 8 台のハードドライブが必要です。</translation>
    </message>
</context>
<context>
    <name>RAIDBrokenWarning</name>
    <message>
        <source>RAID broken</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 破損</translation>
    </message>
    <message>
        <source>The RAID array has failed due to missing hard drives or disk errors.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ハードドライブが見つからないか、ディスクエラーのため、RAID アレイに障害が発生しました。</translation>
    </message>
    <message>
        <source>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Nolva RAID Manager for the array&apos;s status.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">残念ながら、RAID アレイに障害が発生するとすべてのデータが失われます。RAID が壊れていることを確認するには、デバイスの電源を切り、すべてのハードドライブを挿し直してください。デバイスの電源を入れ、Nolva RAID Manager でアレイの状態を確認してください。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">後で</translation>
    </message>
    <message>
        <source>Power off</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">電源オフ</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">閉じる</translation>
    </message>
</context>
<context>
    <name>RAIDLegendArea</name>
    <message>
        <source>Available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">使用可能</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ミラー</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">パリティ</translation>
    </message>
</context>
<context>
    <name>RAIDSelectorV2</name>
    <message>
        <source>Disk %1</source>
        <extracomment>placeholder is the disk ID</extracomment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1</translation>
    </message>
</context>
<context>
    <name>RaidChoicePage</name>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">変更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">次へ</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">現在の構成:</translation>
    </message>
    <message>
        <source>Modify RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID の変更</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSpareWizard</name>
    <message>
        <source>Remove disk %1 as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 をスペアから削除</translation>
    </message>
    <message>
        <source>Are you sure you want to remove Disk %1 as a spare drive?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 をスペアドライブから削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Remove</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">削除</translation>
    </message>
</context>
<context>
    <name>RenameArrayWizard</name>
    <message>
        <source>Array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイ</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の名前を変更</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">名前の重複</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">このアレイ名はすでに存在します。</translation>
    </message>
</context>
<context>
    <name>SMARTPollingReducePerformanceWarning</name>
    <message>
        <source>Enabling SMART polling can reduce performance. Do you want to enable SMART?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART ポーリングを有効にすると、パフォーマンスが低下する場合があります。SMART を有効にしますか?</translation>
    </message>
    <message>
        <source>No</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">はい</translation>
    </message>
</context>
<context>
    <name>ScheduleNeedsOwnSerialWarning</name>
    <message>
        <source>Schedule not added</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スケジュールは追加されませんでした</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not added.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">接続されている別のデバイスがこのデバイスと同じシリアル番号を報告しているため、スケジュールで両者を区別できません。スケジュールは追加されませんでした。</translation>
    </message>
    <message>
        <source>Schedule not changed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スケジュールは変更されませんでした</translation>
    </message>
    <message>
        <source>Schedule cannot be saved</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スケジュールを保存できません</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not changed.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">接続されている別のデバイスがこのデバイスと同じシリアル番号を報告しているため、スケジュールで両者を区別できません。スケジュールは変更されませんでした。</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. A schedule for this device can be saved once the other one is disconnected.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">接続されている別のデバイスがこのデバイスと同じシリアル番号を報告しているため、スケジュールで両者を区別できません。もう一方のデバイスを取り外すと、このデバイスのスケジュールを保存できます。</translation>
    </message>
</context>
<context>
    <name>ScheduleNotSavedWarning</name>
    <message>
        <source>Schedule not changed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スケジュールは変更されませんでした</translation>
    </message>
    <message>
        <source>Schedule not added</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スケジュールは追加されませんでした</translation>
    </message>
    <message>
        <source>The schedule could not be saved, and the scheduled jobs are unchanged. You can try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スケジュールを保存できませんでした。スケジュール済みのジョブは変更されていません。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Mon</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">土</translation>
    </message>
    <message>
        <source>Sun</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">日</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">保存</translation>
    </message>
    <message>
        <source>Create</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">作成</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">繰り返し: </translation>
    </message>
    <message>
        <source>Start date</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">開始日</translation>
    </message>
    <message>
        <source>at</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">時刻</translation>
    </message>
</context>
<context>
    <name>ScheduleWizard</name>
    <message>
        <source>Edit schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スケジュールの編集</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">新しいスケジュール</translation>
    </message>
</context>
<context>
    <name>ScreenLogin</name>
    <message>
        <source>Welcome to %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 へようこそ</translation>
    </message>
    <message>
        <source>Sign into Nolva RAID Manager to review and manage settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager にサインインして、設定を確認および管理します。</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">サインイン</translation>
    </message>
</context>
<context>
    <name>SetupTypePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">次へ</translation>
    </message>
    <message>
        <source>RAID setup</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID のセットアップ</translation>
    </message>
    <message>
        <source>Quick</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">クイック</translation>
    </message>
    <message>
        <source>Nolva RAID Manager automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager は、使用可能なディスクの数に基づいてアレイを自動的に作成します:
ディスク 2 台 = RAID 1
ディスク 3 台以上 = RAID 5</translation>
    </message>
    <message>
        <source>Custom</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">カスタム</translation>
    </message>
    <message>
        <source>Choose the RAID level and array settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID レベルとアレイの設定を選択します。</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed on either of them until you detach one, or give one a name of its own in Device settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">接続されている別の筐体が同じシリアル番号、名前、内容を持つため、このプログラムはどちらがどちらかを区別できません。どちらかを取り外すか、デバイスの設定でどちらかに固有の名前を付けるまで、どちらの筐体も変更できません。</translation>
    </message>
    <message>
        <source>This enclosure cannot be read now, so this program cannot be sure it is the same enclosure as before. Nothing is done on it until it can be read again; it comes back by itself as soon as it can. A sounding alarm can still be muted.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">この筐体は現在読み取れないため、このプログラムは以前と同じ筐体であるかを確認できません。再び読み取れるようになるまで、この筐体では何も実行されません。読み取れるようになれば自動的に元に戻ります。鳴っているアラームは消音できます。</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>OVERVIEW</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">概要</translation>
    </message>
    <message>
        <source>ARRAYS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイ</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 (スペア)</translation>
    </message>
    <message>
        <source>GLOBAL SPARES</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">グローバルスペア</translation>
    </message>
    <message>
        <source>GLOBAL SPARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">グローバルスペア</translation>
    </message>
    <message>
        <source>AVAILABLE DISKS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">使用可能なディスク</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">管理</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイスの設定</translation>
    </message>
    <message>
        <source>App settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アプリの設定</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">通知</translation>
    </message>
    <message>
        <source>Updates</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップデート</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoWizard</name>
    <message>
        <source>Disk %1 details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク %1 の詳細</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">閉じる</translation>
    </message>
</context>
<context>
    <name>SleepModeWarning</name>
    <message>
        <source>Nolva adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva アダプター</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スリープモード</translation>
    </message>
    <message>
        <source>Are you sure you want to place %1 into sleep mode?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 をスリープモードにしてもよろしいですか?</translation>
    </message>
    <message>
        <source>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">進行中のデータ転送はすべて失われます。ただし、初期化と同期のタスクはデバイスの電源を入れると再開されます。</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スリープ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
</context>
<context>
    <name>SmartStatusInfo</name>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">失敗</translation>
    </message>
    <message>
        <source>SMART status - Drive [%1]</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART 状態 - ドライブ [%1]</translation>
    </message>
    <message>
        <source>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART は Self-Monitoring, Analysis, and Reporting Technology (自己監視・分析・報告技術) の略です。SMART 状態は、ハードドライブの診断の参考情報としてのみ使用してください。</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">状態</translation>
    </message>
    <message>
        <source>ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID</translation>
    </message>
    <message>
        <source>ATTRIBUTE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">属性</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">値</translation>
    </message>
    <message>
        <source>WORST</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">最低値</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">しきい値</translation>
    </message>
    <message>
        <source>RAW VALUE 0</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">生の値 0</translation>
    </message>
    <message>
        <source>RAW VALUE 1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">生の値 1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>No connection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">接続なし</translation>
    </message>
    <message>
        <source>Hardware: OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ハードウェア: OK</translation>
    </message>
    <message>
        <source>Hardware: Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ハードウェア: 警告</translation>
    </message>
    <message>
        <source>Hardware: Serious</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ハードウェア: 重大</translation>
    </message>
</context>
<context>
    <name>StorageView</name>
    <message>
        <source>Spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペア</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>Mirror, parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ミラー、パリティ</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ミラー</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">パリティ</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">戻る</translation>
    </message>
    <message>
        <source>Finish</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">完了</translation>
    </message>
    <message>
        <source>Summary</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">概要</translation>
    </message>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイ名</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID レベル</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク数</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">使用可能な容量</translation>
    </message>
    <message>
        <source>Format</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">フォーマット</translation>
    </message>
    <message>
        <source>You must format the drives using your operating system&apos;s format utility.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">オペレーティング システムのフォーマット ユーティリティでドライブをフォーマットする必要があります。</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">自動 (%1)</translation>
    </message>
    <message>
        <source>Manual format required</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">手動フォーマットが必要</translation>
    </message>
    <message>
        <source>Spare disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">スペア ディスク</translation>
    </message>
    <message>
        <source>1 (%1)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1 (%1)</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">冗長性</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクキャッシュ</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ストライプサイズ</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">初期化</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Show less</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">表示を減らす</translation>
    </message>
</context>
<context>
    <name>TaskViewItem</name>
    <message>
        <source>Aborted</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">中止</translation>
    </message>
    <message>
        <source>Failed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">失敗</translation>
    </message>
    <message>
        <source>%1%</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1%</translation>
    </message>
</context>
<context>
    <name>TelemetryNotification</name>
    <message>
        <source>Help us improve %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の改善にご協力ください</translation>
    </message>
    <message>
        <source>Send anonymous usage data</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">匿名の使用状況データを送信する</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">匿名データの収集を有効にすると、より良いアプリケーションの開発にご協力いただけます。個人データは収集せず、位置情報を追跡することもありません。</translation>
    </message>
</context>
<context>
    <name>UnableToPerformConsistencyCheckWarning</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">警告</translation>
    </message>
    <message>
        <source>Unable to perform consistency check.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">整合性チェックを実行できません。</translation>
    </message>
    <message>
        <source>If applicable, perform a background initialization before trying a consistency check.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">必要に応じて、整合性チェックを行う前にバックグラウンド初期化を実行してください。</translation>
    </message>
</context>
<context>
    <name>UnableToPerformDiskCheckWarning</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">警告</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">一度に複数のディスクチェックは実行できません。最初のディスクチェックが終了するまでお待ちください。</translation>
    </message>
</context>
<context>
    <name>UnableToPerformMigratePackageVDWarning</name>
    <message>
        <source>Cannot upgrade RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID をアップグレードできません</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>There is a problem upgrading the RAID. Please check the array for errors and try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID のアップグレード中に問題が発生しました。アレイにエラーがないか確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>UnableToRebuildArrayWarning</name>
    <message>
        <source>No spare disk is available to rebuild the array. Add a spare disk, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイの再構築に使用できるスペアディスクがありません。スペアディスクを追加してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The array does not need a rebuild.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">このアレイは再構築の必要がありません。</translation>
    </message>
    <message>
        <source>Another task is running on the array. Wait for it to finish, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイで別のタスクが実行中です。完了するまで待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The spare disk chosen for the rebuild cannot be used. Check the array&apos;s disks, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">再構築用に選ばれたスペアディスクは使用できません。アレイのディスクを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The device cannot be reached. Check its connection, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイスに接続できません。接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The device did not start the rebuild (error %1). Check the array and its disks, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">デバイスが再構築を開始しませんでした (エラー %1)。アレイとそのディスクを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">警告</translation>
    </message>
    <message>
        <source>Unable to rebuild the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイを再構築できません。</translation>
    </message>
</context>
<context>
    <name>UnableToRenameToExistingName</name>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">名前の重複</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">このアレイ名はすでに存在します。</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWizard</name>
    <message>
        <source>Update available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップデートがあります</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップデート</translation>
    </message>
    <message>
        <source>An update for %1 is available.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 のアップデートがあります。</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressWizard</name>
    <message>
        <source>Update in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップデート中</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Please wait for the update to finish before quitting the application.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェアのアップデート中です。アプリケーションを終了する前に、アップデートが完了するまでお待ちください。</translation>
    </message>
</context>
<context>
    <name>UpdateInfoItem</name>
    <message>
        <source>(v %1)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">(v %1)</translation>
    </message>
    <message>
        <source>checking</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">確認中</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">最新</translation>
    </message>
    <message>
        <source>Update available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップデートがあります</translation>
    </message>
    <message>
        <source>Cannot reach the update server</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップデートサーバーに接続できません</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">不明</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualWizard</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1&lt;/b&gt; を選択しました</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェアファイルが無効です。</translation>
    </message>
    <message>
        <source>Select the firmware file.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェアファイルを選択してください。</translation>
    </message>
    <message>
        <source>Update RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID ファームウェアのアップデート</translation>
    </message>
    <message>
        <source>Select RAID firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID ファームウェアの選択</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">バイナリファイル (*.bin)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップデート</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID ファームウェアのアップデート</translation>
    </message>
    <message>
        <source>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID ファームウェアファイルのダウンロードが完了しました。&lt;br&gt;続行するには［アップデート］を選択してください。</translation>
    </message>
    <message>
        <source>Error downloading the RAID firmware. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID ファームウェアのダウンロード中にエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1&lt;/b&gt; を選択しました</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェアファイルが無効です。</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDManagerWizard</name>
    <message>
        <source>Update Nolva RAID Manager</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager のアップデート</translation>
    </message>
    <message>
        <source>The installer file is ready. Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">インストーラーファイルの準備ができました。続行するには［アップデート］を選択してください。</translation>
    </message>
    <message>
        <source>Error downloading the installer. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">インストーラーのダウンロード中にエラーが発生しました。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwareWizard</name>
    <message>
        <source>Update System Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">システムファームウェアのアップデート</translation>
    </message>
    <message>
        <source>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">システムファームウェアファイルのダウンロードが完了しました。&lt;br&gt;続行するには［アップデート］を選択してください。</translation>
    </message>
    <message>
        <source>Error downloading the system firmware. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">システムファームウェアのダウンロード中にエラーが発生しました。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">次へ</translation>
    </message>
    <message>
        <source>Upgrade RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID レベルのアップグレード</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect for the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1. ハードドライブをクリックして、アレイ用に選択または選択解除します。</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2. RAID を選択</translation>
    </message>
</context>
<context>
    <name>UpgradeSummaryPage</name>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アレイ名</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID レベル</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスク数</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">使用可能な容量</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">冗長性</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクキャッシュ</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ストライプサイズ</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">初期化</translation>
    </message>
    <message>
        <source>Mirror, parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ミラー、パリティ</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ミラー</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">パリティ</translation>
    </message>
    <message>
        <source>Summary</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">概要</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">戻る</translation>
    </message>
    <message>
        <source>Finish</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">完了</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwareWizard</name>
    <message>
        <source>Updating (%1%).</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップデート中 (%1%)。</translation>
    </message>
    <message>
        <source>Error updating the firmware.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェアのアップデート中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>To complete the update, please eject the Nolva volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.

The firmware update is applied when the device powers on.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">アップデートを完了するには、%1 で Nolva ボリュームを取り出してから、デバイス背面の %2 ケーブルを外してください。デバイスの電源が切れるまで 10 秒待ってから、ケーブルを再接続してください。

ファームウェアのアップデートはデバイスの電源を入れたときに適用されます。</translation>
    </message>
    <message>
        <source>Finder</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Finder</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">エクスプローラー</translation>
    </message>
    <message>
        <source>Thunderbolt</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Thunderbolt</translation>
    </message>
    <message>
        <source>USB</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">USB</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェアのアップデート</translation>
    </message>
    <message>
        <source>Firmware successfully installed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェアのインストールが完了しました</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">閉じる</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
</context>
<context>
    <name>VolumeNamePage</name>
    <message>
        <source>Volume name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ボリューム名</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">戻る</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">確認</translation>
    </message>
    <message>
        <source>Name the volumes that appear in %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 に表示されるボリュームの名前を付けてください。</translation>
    </message>
    <message>
        <source>Name the volume that appears in %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 に表示されるボリュームの名前を付けてください。</translation>
    </message>
    <message>
        <source>Volume 1 name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ボリューム 1 の名前</translation>
    </message>
    <message>
        <source>Volume 2 name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ボリューム 2 の名前</translation>
    </message>
</context>
<context>
    <name>WrongAdapterSettingsFile</name>
    <message>
        <source>Nolva adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva アダプター</translation>
    </message>
    <message>
        <source>Unable to apply settings for %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 の設定を適用できません。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Nolva RAID Manager is already open. Do you want to close the current session and then open Nolva RAID Manager again?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager は既に開いています。現在のセッションを閉じて、Nolva RAID Manager を開き直しますか?</translation>
    </message>
    <message>
        <source>Unable to close Nolva RAID Manager. Check the current session to see if there is a problem.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager を閉じることができません。現在のセッションに問題がないか確認してください。</translation>
    </message>
    <message>
        <source>Nolva RAID Manager cannot be closed while a firmware update is in progress. Wait for the update to finish, then open Nolva RAID Manager again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ファームウェアのアップデート中は Nolva RAID Manager を閉じることができません。アップデートが完了するまで待ってから、Nolva RAID Manager をもう一度開いてください。</translation>
    </message>
    <message>
        <source>Nolva RAID Manager cannot be closed while disks are being formatted. Wait for the formatting to finish, then open Nolva RAID Manager again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ディスクのフォーマット中は Nolva RAID Manager を閉じることができません。フォーマットが完了するまで待ってから、Nolva RAID Manager をもう一度開いてください。</translation>
    </message>
</context>
</TS>
