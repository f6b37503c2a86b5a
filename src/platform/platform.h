// The porting seam: every Windows service the game relies on, as the game sees it.
// Nothing above src/platform includes SDL, GTK or POSIX headers; it calls these.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_bindings.h"

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kScreenPixels = kScreenWidth * kScreenHeight;

// Virtual-key codes as the window handlers receive them; letters and main-keyboard
// digits are their own character codes.
enum VirtualKey : int {
    kVkBack = 0x08,
    kVkReturn = 0x0D,
    kVkEscape = 0x1B,
    kVkLeft = 0x25,
    kVkUp = 0x26,
    kVkRight = 0x27,
    kVkDown = 0x28,
    kVkNumpad0 = 0x60,
    kVkLButton = 0x01,
    kVkRButton = 0x02,
    kVkControl = 0x11,
    kVkSpace = 0x20,
    kVkPrior = 0x21,  // Page Up
    kVkNext = 0x22,   // Page Down
    kVkF5 = 0x74,
    kVkF9 = 0x78,
    kVkF12 = 0x7B,
};

// MM_MCINOTIFY wParam for a tune that reached its natural end.
constexpr int kMciNotifySuccessful = 1;

// The window procedure of the main window: the message handlers the game installs.
// Every member may be null; null handlers ignore their message.
struct WindowHandlers {
    void (*idle)() = nullptr;                 // OnIdle: one frame tick
    void (*paint)() = nullptr;                // WM_PAINT: copy the bitmap to the window
    void (*leftButtonDown)(int x, int y) = nullptr;
    void (*leftButtonUp)(int x, int y) = nullptr;
    void (*rightButtonDown)(int x, int y) = nullptr;
    void (*mouseMove)(int x, int y) = nullptr;  // picture (client) coordinates
    void (*keyDown)(int vk) = nullptr;
    void (*keyUp)(int vk) = nullptr;
    void (*command)(int id) = nullptr;        // WM_COMMAND from the menu or postCommand
    void (*musicNotify)(int code) = nullptr;  // MM_MCINOTIFY
    // The mouse wheel over the picture: steps > 0 away from the player (up), < 0 towards.
    void (*mouseWheel)(int steps) = nullptr;
};

// What the command line chose for the platform.
struct Options {
    bool headless = false;
    long frames = 600;          // headless: frame ticks before the run ends
    unsigned msPerFrame = 16;   // headless: virtual clock step per frame
    std::string inputFile;      // headless: scripted input
    std::vector<std::pair<long, std::string>> snaps;  // frame -> PNG path
    int scale = 0;              // 0: pick from the desktop size
    bool uncapped = false;      // no frame limiter
    std::string fontFile;       // empty: find AR PL UMing
    std::string dialogSnap;     // headless: PNG of each message or About box, as drawn
};

// The main window's resources, as the game's resource file would give them: the menu (each
// label with '&' before its access key), the title, and the caption and text of the boxes.
struct MenuItem {
    std::string label;
    int commandId = 0;
    bool checked = false;  // the check mark as the menu starts
};
struct MenuPopup {
    std::string title;
    std::vector<MenuItem> items;
};
struct WindowResources {
    std::string windowTitle;  // the main window's title bar
    std::string boxCaption;   // the About box's caption, and of the platform's own boxes
    std::string aboutText;    // the About box's lines, "\n" apart
    std::vector<MenuPopup> menu;
};

// ---- start-up and the message loop (CWinApp / CFrameWnd) ----

// Chooses the real (window) or the headless backend; before any other call.
void selectBackend(bool headless);
// FindWindow on the game's title: if another instance runs, it raises its window and this
// returns true (this process should then exit). Headless runs never meet each other.
bool raiseRunningInstance();
// Colour depth of the display in bits per pixel (headless: 16).
int displayBitsPerPixel();
// Height of the display in pixels; 0 when unknown (headless, no display).
int displayHeight();
// LoadMenu, LoadString and the About dialog template: the game's resources, before startup.
void setWindowResources(WindowResources resources);
// Creates the main window (or none, headless), the text font and audio. Returns an empty
// string on success, otherwise a message naming what failed and where it was looked for.
std::string startup(const Options& options);
// Runs the message loop until the main window closes; idle runs one frame tick
// whenever no message waits. Returns the process exit status.
int runMessageLoop(const WindowHandlers& handlers);
// Destroys the window and closes audio (the CMainWnd destructor's platform work).
void shutdown();
// PostMessage(WM_COMMAND, id) to the main window: handled on a later loop pass.
void postCommand(int id);
// DestroyWindow on the main window (the framework's answer to the exit command and the
// close box): the message loop ends after the current pass.
void closeMainWindow();

// ---- the off-screen bitmap (DIB section) ----

// 640x480 16-bit 5-5-5 pixels, rows bottom-up: element y*640+x is shown in window row 479-y.
uint16_t* screenBits();
// BitBlt of the whole bitmap to the window now (used by effects that animate inside a call).
void present();
// InvalidateRect(NULL, FALSE): the next loop pass repaints through the paint handler.
void invalidate();
// InvalidateRect of a window-coordinate rectangle [left, right) x [top, bottom).
void invalidateRect(int left, int top, int right, int bottom);
// Copy the bitmap to the window from inside the paint handler (the paint DC's BitBlt).
void paintFromBitmap();

// ---- GDI text on the off-screen DC (fixed-pitch, 32 pixels high, transparent) ----

// TextOutA: GBK text at window position (x, y) (top-left of the first cell), in colour.
void textOut(int x, int y, std::string_view gbk, uint16_t colour);
// ExtTextOutA with ETO_CLIPPED: as textOut, drawing nothing outside the window-coordinate
// rectangle [left, right) x [top, bottom).
void textOutClipped(int x, int y, std::string_view gbk, uint16_t colour, int left, int top,
                    int right, int bottom);

// ---- time (timeGetTime, Sleep) ----

uint32_t clockMs();  // milliseconds, wraps modulo 2^32
// From now on clockMs() counts on from ms: a game brought back from a file, whose deadlines
// stand on the clock of the run that saved it, goes on with that clock.
void continueClockFrom(uint32_t ms);
void sleepMs(uint32_t ms);

// ---- input state (GetAsyncKeyState) ----

// True if the key or button (kVkLButton, kVkRButton) is down at the moment of the call.
bool keyStillDown(int vk);

// ---- game controllers, touch and the player's own keys (none of them in the original) ----

// What each controller button and each key the player bound stands for (input_bindings.h);
// each reaches the game as the click, key or wheel step of its action.
void setInputBindings(const InputBindings& bindings);
// The controller's and the touch screen's switches: off, their input is not read (a finger
// is then the pointer, as the system makes it).
void setInputSwitches(bool controller, bool touch);

// ---- menu bar, display mode, dialogs ----

void setMenuCheck(int commandId, bool checked);  // CheckMenuItem
void setMenuEnabled(int commandId, bool enabled);  // EnableMenuItem: a disabled item is grey
void setMenuBarShown(bool shown);                // SetMenu(menu) / SetMenu(NULL)
void setFullScreen(bool fullScreen);             // ChangeDisplaySettings + window style
// A passing note in the window's title bar; empty: the game's own title again.
void setTitleNote(std::string_view noteUtf8);
// MessageBox with an OK button; texts in UTF-8. Before the window exists the message goes to
// standard error and to a plain box that shows englishAscii (or the text when it is ASCII).
void messageBox(std::string_view textUtf8, std::string_view captionUtf8,
                std::string_view englishAscii = {});
// Where a message box goes when no screen shows it (a headless run): the game's report of
// the run. Null: the box is only kept among the recent dialogs.
void setUnseenMessageReport(void (*report)(std::string_view textUtf8));
void showAbout();  // the modal About box
// WinHelp(HELP_FINDER) on the program's help file.
void openHelp();

// ---- sound (sndPlaySoundA, the MCI sequencer) ----

// Plays a WAV file asynchronously on the one sound channel, cutting any sound that plays.
// hostFile empty: stop the playing sound.
void playWav(const std::string& hostFile);
// Opens a MIDI file on the music device, closing any open one. False if it cannot be opened.
bool musicOpen(const std::string& hostFile);
// Plays the open tune from its start; its natural end posts MM_MCINOTIFY(successful).
// loop: the game restarts the tune from its beginning on that notification. A backend may
// instead loop it seamlessly itself and post nothing at the wraps: the game's answer to
// the notification would only have restarted the same tune from its beginning.
void musicPlay(bool loop);
// True while the WAV channel still plays what playWav started.
bool wavPlaying();
// Closes the music device; never posts a notification.
void musicClose();
// Output volume of the open tune, 0 to 127; each newly opened tune starts at 127.
void setMusicVolume(int volume);

// ---- speech (a synthesizer's voice reading text aloud) ----

// Whether a voice can speak: the synthesizer's library and its Mandarin voice are there.
bool speechAvailable();
// Speaks the text (UTF-8), cutting off what was being spoken; nothing when no voice can.
void speak(std::string_view textUtf8);
// Stops speaking; nothing when nothing is spoken.
void stopSpeaking();
// How fast the voice speaks, in words per minute.
void setSpeechRate(int wordsPerMinute);
// Whether each message box's text is spoken while the box shows (off at first).
void setMessageBoxesSpoken(bool spoken);

// ---- the registry (profile strings under Software\Quillmarsh\SETUP) ----

// GetProfileString: the stored value, or def when the section or entry is missing.
std::string profileString(std::string_view section, std::string_view entry,
                          std::string_view def);
// WriteProfileString, written atomically. False on failure.
bool writeProfileString(std::string_view section, std::string_view entry,
                        std::string_view value);
// Several entries of one section in a single atomic write: all of them or, on failure, none;
// problem, when given, then receives what failed.
struct ProfileEntry {
    std::string_view entry, value;
};
bool writeProfileStrings(std::string_view section, std::span<const ProfileEntry> entries,
                         std::string* problem = nullptr);

// Empty when the profile store can be read (or does not exist yet); otherwise a line saying
// what is wrong with it (no home folder, a file that cannot be read or is too large), for
// telling a store that cannot be read from one that holds nothing.
std::string profileStoreProblem();

// Whether this run reads and keeps the player's settings: a real window does; a headless run
// does not, so that every test run starts alike.
bool settingsKept();

// ---- Windows paths ----

// Maps a Windows path ("C:\GAME\SYSTEM\MAINWND.BMP", or relative "SYSTEM\X.DAT") to the
// host file that exists with that name, matched case-insensitively component by
// component. A path whose last component does not exist maps to its would-be location.
// nullopt when a drive letter is not mapped, the path is malformed or longer than 259 bytes.
std::optional<std::string> hostPath(std::string_view windowsPath);
// Reads a whole file named by a Windows path, at most maxBytes. nullopt if missing,
// unreadable or larger than maxBytes.
std::optional<std::vector<uint8_t>> readWholeFile(std::string_view windowsPath,
                                                  size_t maxBytes);
// The Windows path under which the game sees a host folder ("/home/a/m" -> "Z:\home\a\m"),
// through the drive whose folder holds it; a relative folder is taken from the current one.
// Empty when no drive holds it or a name in it has no GBK spelling.
std::string windowsPathFor(const std::string& hostFolder);
// Free bytes on the drive of a Windows path ("C:"); nullopt when unknown.
std::optional<uint64_t> freeDiskSpace(std::string_view drive);

// ---- the player's folders and files named by host paths ----

enum class UserFolder { Pictures, Data, Config };
// SHGetFolderPath (My Pictures, Local AppData, AppData): the player's folder of that kind
// from the XDG variables, else under the home folder; empty when neither is known.
std::string userFolder(UserFolder kind);
// PathCombine: a name inside a host folder.
std::string joinPath(std::string_view folder, std::string_view name);
// CreateDirectory of a host folder and its missing parents. False (errno set) on failure.
bool makeFolders(const std::string& hostFolder);

enum class ReadStatus { Ok, Missing, NotAFile, TooLarge, Unreadable, ReadFailed };
// ReadFile of a whole regular host file of at most maxBytes, its size checked before anything
// is read. fileSize, when given, receives the file's size (also of one too large).
ReadStatus readHostFile(const std::string& hostFile, size_t maxBytes, std::vector<uint8_t>& out,
                        uint64_t* fileSize = nullptr);
// A short description of a failed read, for trace lines ("does not exist", "is too large").
const char* describe(ReadStatus status);
// GetFileTime and GetFileSize of a regular host file: what a write changes. nullopt when the
// path names no regular file.
struct FileStamp {
    int64_t writtenNs = 0;
    uint64_t size = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> fileStamp(const std::string& hostFile);
// MoveFileEx(MOVEFILE_WRITE_THROUGH) of a fully flushed temporary file over a host file: the
// old contents stay whole when anything fails, and error says what failed.
bool replaceFileAtomically(const std::string& hostFile, std::string_view bytes, std::string& error);
// CreateFile(CREATE_ALWAYS) and WriteFile of a report written once; not atomic, so it may
// name a pipe or a terminal. False on failure.
bool writeHostFile(const std::string& hostFile, std::string_view bytes);

// ---- save files (CreateFile, ReadFile, WriteFile, FindFirstFile) ----

enum class BlockWrite { Done, CannotCreate, WriteFailed };
// Writes the blocks, each with one write, into the file tempPath and renames it over path
// only when every block is written and flushed to the disk. On any failure the temporary
// file is removed and the old file stays as it was. Both are Windows paths of one folder.
BlockWrite writeFileInBlocks(std::string_view windowsPath, std::string_view tempWindowsPath,
                             const std::vector<std::string_view>& blocks);
enum class StartRead { Done, CannotOpen, ReadFailed };
// Reads the first maxBytes of a regular file (all of it when shorter) into out;
// fileSize receives the file's whole size.
StartRead readFileStart(std::string_view windowsPath, size_t maxBytes, std::vector<uint8_t>& out,
                        uint64_t& fileSize);
// The names (GBK) of the regular files in a folder; nullopt when it cannot be listed.
std::optional<std::vector<std::string>> listFiles(std::string_view windowsFolder);

// ---- debug output ----

// One debug-trace or trace-hook line, printf-style; written to the --trace file only.
void trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Empty: traces go nowhere. False when the file cannot be written.
bool openTraceFile(const std::string& path);
// True while trace lines go somewhere: a caller may skip composing a line otherwise.
bool traceOn();
void closeTraceFile();
// frameNumbers: each line starts with "[N] ", N the message-loop pass, or "[start] ".
// everyFrame: lines a waiting routine would repeat every frame are all written.
void setTraceOptions(bool frameNumbers, bool everyFrame);
bool traceEveryFrame();
// The pass of the message loop that trace lines now belong to.
void setTraceFrame(long frame);

}  // namespace platform
