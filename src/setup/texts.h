// The installer's own texts, UTF-8 as they appear on the screen.
#pragma once

namespace setup::texts {

// Holds the installer's wording as compile-time UTF-8 strings, the encoding Prompter expects, so
// message texts and titles can be passed on without conversion.
constexpr const char* kGameWindowTitle = "Tamsivel2";
constexpr const char* kFrameTitle = "Lumenbrookvale for Windows 9x 安装程序";
// The text quotes the label of the No button, so it has to change together with kNo.
constexpr const char* kReinstall = "Lumenbrookvale Velmoranth 已经安装完成,请按'否'放弃安装!";
constexpr const char* kReinstallTitle = "Lumenbrookvale Velmoranth";
constexpr const char* kNotStandalone = "请不要独立执行该文件进行安装!";
constexpr const char* kErrorTitle = "Error";

constexpr const char* kDialogTitle = "Lumenbrookvale 安装步骤";
constexpr const char* kStartInstall = "开始安装";
constexpr const char* kGiveUp = "放弃";
constexpr const char* kAskFolder = "请确定游戏的安装路径:";
constexpr const char* kBrowse = "浏览";
constexpr const char* kCurrentFolder = "当前目录:";
// In GTK's mnemonic syntax the underscore makes V the access key; a label set without mnemonics
// would show the underscore itself.
constexpr const char* kDrives = "驱动器(_V):";
constexpr const char* kConfirm = "确定";
constexpr const char* kYes = "是";
constexpr const char* kNo = "否";

constexpr const char* kWarningTitle = "警告";
// This message and the next three are Japanese among Chinese ones, so the font in use needs kana
// as well.
constexpr const char* kNoDriveName = "ドライブ名が指定されていません。再度入力してください。";
constexpr const char* kBadDrive = "ドライブ指定が異常です。再度入力してください。";
constexpr const char* kDriveUnusable = "そのドライブは使用できません。別のドライブをご指定下さい。";
constexpr const char* kNotFromRoot =
    "ディレクトリ指定はルートディレクトリ( \\ )から指定してください。";
constexpr const char* kInstallTitle = "游戏安装提示";
constexpr const char* kIllegalCharacter = "输入字符及文件名中包含有非法字符,请确认其正确性.";
// The limit is written into the sentence and has to agree with the length the folder check
// accepts.
constexpr const char* kTooLong = "安装路径不能超过225个字符,请重新输入.";
constexpr const char* kDiskFull = "剩余硬盘空间不足";
constexpr const char* kParentFailed = "目录创建错误,请检查目录的属性及写入情况.";
constexpr const char* kFolderFailed = "目录创建失败";

// Beyond the original: the installer's own checks, the uninstaller and the command line.
constexpr const char* kStoreDamaged = "安装记录无法读取或已损坏:";
constexpr const char* kRecordFailed = "安装记录无法写入";
constexpr const char* kGameRunning = "游戏正在执行中,请先结束游戏再安装.";
constexpr const char* kInstallerRunning = "安装程序已经在执行中.";
constexpr const char* kUninstallTitle = "Lumenbrookvale Velmoranth 卸载";
// Yes deletes the saves and No, the default answer, keeps them; a rewording must not turn the
// question round.
constexpr const char* kDeleteSaves = "要删除存档目录吗?";
constexpr const char* kUninstalled = "Lumenbrookvale Velmoranth 已经卸载.";

}  // namespace setup::texts
