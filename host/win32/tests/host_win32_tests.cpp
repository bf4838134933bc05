// The Windows host's windows with a test engine, run under Wine. Prints one line per
// failed check and a summary; the exit code is the number of failures (0: all passed).

#include "entry_arguments.h"
#include "host_window.h"
#include "run_host.h"
#include "test_engine.h"
#include "title_bar_theme.h"
#include "win32_window.h"

#include <windows.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

int failures = 0;
int checks = 0;
// Names the case under test in each failure line; it stays in force until the next assignment.
std::string scope;

// Counts every check but prints only failures, and returns either way, so one run reports all of
// them.
void Check(bool ok, const char* what, const char* file, int line, const std::string& detail = {})
{
    ++checks;
    if (ok)
        return;
    ++failures;
    std::printf("FAIL %s:%d [%s] %s %s\n", file, line, scope.c_str(), what, detail.c_str());
}

#define CHECK(condition) Check((condition), #condition, __FILE__, __LINE__)
// Evaluates each argument once, so an expression with side effects is safe to pass. Both values go
// through std::to_string and must therefore be numbers; texts are compared with CHECK.
#define CHECK_EQ(actual, expected)                                                                      \
    do {                                                                                                \
        const auto a_ = (actual);                                                                       \
        const auto e_ = (expected);                                                                     \
        Check(a_ == e_, #actual " == " #expected, __FILE__, __LINE__,                                   \
              "(got " + std::to_string(a_) + ", expected " + std::to_string(e_) + ")");                 \
    } while (0)

// Runs the thread's messages until the condition holds or the time is up.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = 3000)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        // The unsigned difference stays right even when the tick counter wraps past zero.
        if (GetTickCount() - start > timeoutMs)
            return false;
        MSG message;
        // Empties the queue before the condition is tested again, so several messages may be
        // handled in between.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Gives up the processor for a moment instead of spinning on an empty queue.
        Sleep(1);
    }
    return true;
}

// Asks Windows itself, which makes it a second opinion beside Win32Window::ClassRegistered().
bool ClassExists()
{
    WNDCLASSEXW info{};
    info.cbSize = sizeof(info);
    return GetClassInfoExW(GetModuleHandleW(nullptr), Win32Window::kClassName, &info) != 0;
}

// The DWM call, observed.
struct AttributeCall {
    HWND window;
    DWORD attribute;
    BOOL value;
    DWORD size;
};
// Grows in call order; a test clears it just before the step whose calls it wants to count.
std::vector<AttributeCall> attributeCalls;

// Copies the value during the call, because the pointer need not stay valid after it.
HRESULT WINAPI RecordAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size)
{
    attributeCalls.push_back({window, attribute, *static_cast<const BOOL*>(value), size});
    return S_OK;
}

constexpr const wchar_t* kPersonalize = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Takes the registry type as a parameter so that tests can also store the setting with a wrong
// type. It writes to the current user's real settings.
void SetLightSetting(DWORD type, const void* data, DWORD size)
{
    RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", type, data, size);
}

// The result is ignored, so removing a value that is already absent is fine.
void RemoveLightSetting()
{
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme");
}

// Does not check that Open succeeded; a test that cares looks at the handle. Callers declare the
// engine before the window, so the window is destroyed first and never refers to a dead engine.
std::unique_ptr<HostWindow> OpenHost(TestEngine& engine)
{
    auto window = std::make_unique<HostWindow>(engine, EngineProject(L"data"));
    window->Open(L"Kestova", {10, 10}, {1280, 720});
    return window;
}

void PlacementFollowsTheMonitorDpi()
{
    struct Case {
        UINT dpi;
        LONG left, top, width, height;
    };
    // Expected values are the logical ones times dpi / 96. At 120 dpi, 1280 becomes 1600 and 720
    // becomes 900, while 10 becomes 12.5 and is expected as 12. At 144 dpi the factor is 1.5, so
    // 10 becomes 15.
    const Case cases[] = {{96, 10, 10, 1280, 720}, {120, 12, 12, 1600, 900}, {144, 15, 15, 1920, 1080}};
    for (const Case& c : cases) {
        scope = "placement at " + std::to_string(c.dpi) + " dpi";
        TestEngine engine;
        engine.dpi = c.dpi;
        HostWindow window(engine, EngineProject(L"data"));
        CHECK(window.Open(L"Kestova", {10, 10}, {1280, 720}));
        RECT frame{};
        GetWindowRect(window.GetHandle(), &frame);
        CHECK_EQ(frame.left, c.left);
        CHECK_EQ(frame.top, c.top);
        CHECK_EQ(frame.right - frame.left, c.width);
        CHECK_EQ(frame.bottom - frame.top, c.height);
        // The scaled size is that of the outer frame; the view must have been created with the
        // client area inside it.
        const RECT client = window.ClientArea();
        CHECK_EQ(engine.viewWidth, client.right - client.left);
        CHECK_EQ(engine.viewHeight, client.bottom - client.top);
        wchar_t title[32] = {};
        GetWindowTextW(window.GetHandle(), title, 32);
        CHECK(std::wstring(title) == L"Kestova");
    }
}

void HiddenUntilTheFirstFrame()
{
    scope = "hidden until the first frame";
    TestEngine engine;
    auto window = OpenHost(engine);
    HWND handle = window->GetHandle();
    CHECK(handle != nullptr);
    // These checks come before any messages are pumped, so they see the state that Open leaves
    // behind: a window that exists, is hidden and has no frame drawn.
    CHECK(!IsWindowVisible(handle));
    CHECK_EQ(engine.framesDrawn, 0);
    // Waits for the frame, whose callback reveals the window; the visibility checks below depend
    // on it.
    CHECK(PumpUntil([&] { return engine.framesDrawn > 0; }));
    CHECK(IsWindowVisible(handle));
    CHECK(IsWindowVisible(engine.lastView));
    CHECK(GetParent(engine.lastView) == handle);
    // Compares the order as well as the names, so it follows the list in DefaultNativeServices().
    CHECK(engine.registrars == (std::vector<std::string>{"NativeFileSelector", "NativePrinting"}));
}

void TheViewFillsTheClientArea()
{
    scope = "view fills the client area";
    TestEngine engine;
    auto window = OpenHost(engine);
    HWND handle = window->GetHandle();
    const SIZE sizes[] = {{900, 640}, {1400, 800}, {500, 400}};
    for (const SIZE& size : sizes) {
        // The window belongs to this thread, so its size messages are handled before the call
        // returns and no pumping is needed.
        SetWindowPos(handle, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT client{};
        GetClientRect(handle, &client);
        RECT view{};
        GetWindowRect(engine.lastView, &view);
        // Treats the rectangle as two points and turns screen coordinates into client ones, so a
        // view that fills the area starts at 0, 0 and ends at the client's right and bottom.
        MapWindowPoints(HWND_DESKTOP, handle, reinterpret_cast<POINT*>(&view), 2);
        CHECK_EQ(view.left, 0L);
        CHECK_EQ(view.top, 0L);
        CHECK_EQ(view.right, client.right);
        CHECK_EQ(view.bottom, client.bottom);
    }

    scope = "a new DPI moves the window to the suggested rectangle";
    // A RECT holds edges, not sizes: left 40 and width 1600 give right 1640, top 50 and height 900
    // give bottom 950.
    RECT suggested{40, 50, 40 + 1600, 50 + 900};
    // SendMessageW returns only after the window has handled the message, so the frame can be read
    // at once.
    SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
    RECT frame{};
    GetWindowRect(handle, &frame);
    CHECK_EQ(frame.left, 40L);
    CHECK_EQ(frame.top, 50L);
    CHECK_EQ(frame.right - frame.left, 1600L);
    CHECK_EQ(frame.bottom - frame.top, 900L);

    scope = "messages reach the engine first";
    const int before = engine.topLevelMessages;
    SendMessageW(handle, WM_FONTCHANGE, 0, 0);
    // HostWindow reloads fonts only when the engine returns no result for the message, so this
    // also covers the path past the engine.
    CHECK_EQ(engine.fontReloads, 1);
    CHECK(engine.topLevelMessages > before);
}

void TitleBarFollowsAppsUseLightTheme()
{
    // Installed before the window opens, so every attribute call in this test is recorded.
    SetWindowAttributeFunctionForTesting(&RecordAttribute);
    TestEngine engine;
    auto window = OpenHost(engine);
    HWND handle = window->GetHandle();

    // The lambdas below hold these by reference and run later in the loop, so they must live as
    // long as the cases.
    const DWORD zero = 0;
    const DWORD one = 1;
    const wchar_t text[] = L"0";
    // A 64-bit zero would pass for the dark setting if the type were not checked.
    const ULONGLONG wide = 0;
    struct Case {
        const char* name;
        std::function<void()> set;
        // `dark` is compared only when `called` is true; in the other cases its value has no
        // meaning.
        bool called;
        BOOL dark;
    };
    const Case cases[] = {
        {"0 makes it dark", [&] { SetLightSetting(REG_DWORD, &zero, sizeof(zero)); }, true, TRUE},
        {"1 makes it light", [&] { SetLightSetting(REG_DWORD, &one, sizeof(one)); }, true, FALSE},
        {"missing changes nothing", [] { RemoveLightSetting(); }, false, FALSE},
        {"a string changes nothing", [&] { SetLightSetting(REG_SZ, text, sizeof(text)); }, false, FALSE},
        {"a 64-bit value changes nothing", [&] { SetLightSetting(REG_QWORD, &wide, sizeof(wide)); }, false, FALSE},
    };
    for (const Case& c : cases) {
        scope = std::string("title bar: ") + c.name;
        c.set();
        // Each setting is tried twice: by a direct call, then by the message Windows sends when
        // the colours change.
        for (int viaMessage = 0; viaMessage < 2; ++viaMessage) {
            attributeCalls.clear();
            if (viaMessage)
                SendMessageW(handle, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
            else
                Win32Window::ApplyTitleBarTheme(handle);
            CHECK_EQ(attributeCalls.size(), size_t(c.called ? 1 : 0));
            // The size is tested again because a failed check does not stop the test, and indexing
            // an empty list would.
            if (c.called && attributeCalls.size() == 1) {
                CHECK(attributeCalls[0].window == handle);
                CHECK_EQ(attributeCalls[0].attribute, kDarkModeAttribute);
                CHECK_EQ(attributeCalls[0].value, c.dark);
                CHECK_EQ(attributeCalls[0].size, DWORD(4));
            }
        }
    }

    scope = "title bar set when the window opens";
    // The setting is written before the window exists, so the single recorded call must come from
    // opening it.
    SetLightSetting(REG_DWORD, &zero, sizeof(zero));
    attributeCalls.clear();
    TestEngine second;
    auto another = OpenHost(second);
    CHECK_EQ(attributeCalls.size(), size_t(1));
    RemoveLightSetting();
    SetWindowAttributeFunctionForTesting(nullptr);
}

void ArgumentsArriveAsUtf8()
{
    // Longer than kMaxArgumentLength, so the result must be exactly 32767 letters, one UTF-8 byte
    // each.
    const std::wstring long40000 = L"kestova.exe " + std::wstring(40000, L'k');
    struct Case {
        const char* name;
        std::wstring commandLine;
        std::vector<std::string> expected;
    };
    // In the last case \xD800 is followed by z, which is no hex digit and ends the escape, leaving
    // a high surrogate without its partner. \xDC00 stands alone as well. Both become empty texts
    // but keep their places between "ok" and "last".
    const Case cases[] = {
        {"none", L"kestova.exe", {}},
        {"plain and quoted", L"kestova.exe one \"two words\" K\u00e4tzchen \U0001F431",
         {"one", "two words", "K\xC3\xA4tzchen", "\xF0\x9F\x90\xB1"}},
        {"40000 characters cut to 32767", long40000, {std::string(32767, 'k')}},
        {"an unpaired surrogate is the empty text", L"kestova.exe ok a\xD800z \xDC00 last", {"ok", "", "", "last"}},
    };
    for (const Case& c : cases) {
        scope = std::string("arguments: ") + c.name;
        const std::vector<std::string> arguments = GetCommandLineArguments(c.commandLine.c_str());
        CHECK_EQ(arguments.size(), c.expected.size());
        // Bounded by both lists, as a wrong count has been reported above but does not end the
        // test.
        for (size_t i = 0; i < arguments.size() && i < c.expected.size(); ++i)
            Check(arguments[i] == c.expected[i], "argument", __FILE__, __LINE__,
                  std::to_string(i) + " has " + std::to_string(arguments[i].size()) + " bytes");
    }
    scope = "arguments: null";
    CHECK(Utf8FromUtf16(nullptr).empty());
}

// Closes the main window as soon as it shows.
void CALLBACK CloseWhenShown(HWND, UINT, UINT_PTR timer, DWORD)
{
    // Looks the window up by class, because RunHost keeps its window to itself. Until it is
    // visible, a tick does nothing and the next one tries again.
    HWND window = FindWindowW(Win32Window::kClassName, nullptr);
    if (window && IsWindowVisible(window)) {
        // Stopped before the message is posted, so the window gets one WM_CLOSE. Posting lets the
        // callback return before the close is handled.
        KillTimer(nullptr, timer);
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
}

void ClosingEndsTheLoopWithZero()
{
    scope = "closing the window";
    TestEngine engine;
    // A timer without a window belongs to the thread, so RunHost's own message loop dispatches it
    // and calls CloseWhenShown every 20 ms or so.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, &CloseWhenShown);
    const int code = RunHost(engine, L"kestova.exe --from-the-test");
    // Covers a run that ended before the callback stopped the timer; otherwise the call just
    // fails.
    KillTimer(nullptr, timer);
    CHECK_EQ(code, 0);
    CHECK_EQ(engine.framesDrawn, 1);
    CHECK(engine.entryArguments == std::vector<std::string>{"--from-the-test"});
    // Equal counts show that each controller created was also destroyed.
    CHECK_EQ(engine.controllersReleased, engine.controllersCreated);
    CHECK_EQ(Win32Window::LiveCount(), 0);
    CHECK(!Win32Window::ClassRegistered());
    CHECK(!ClassExists());
}

void AFailingEngineEndsWithOneAndNoWindow()
{
    // One entry for each condition that HostWindow::AfterOpen tests after asking for a controller.
    // RunHost returns before its message loop here, so no timer is needed to end it.
    const std::pair<const char*, TestEngine::Failure> cases[] = {
        {"no controller", TestEngine::Failure::noController},
        {"no engine", TestEngine::Failure::noEngine},
        {"no view", TestEngine::Failure::noView},
    };
    for (const auto& [name, failure] : cases) {
        scope = std::string("failing engine: ") + name;
        TestEngine engine;
        engine.failure = failure;
        CHECK_EQ(RunHost(engine, L"kestova.exe"), 1);
        CHECK(FindWindowW(Win32Window::kClassName, nullptr) == nullptr);
        CHECK_EQ(engine.framesDrawn, 0);
        CHECK_EQ(engine.controllersReleased, engine.controllersCreated);
        CHECK_EQ(Win32Window::LiveCount(), 0);
        CHECK(!ClassExists());
    }
}

void TheClassGoesWithTheLastWindow()
{
    scope = "class registration";
    // One engine serves all the windows of this test, each with its own controller.
    TestEngine engine;
    auto first = OpenHost(engine);
    auto second = OpenHost(engine);
    CHECK_EQ(Win32Window::LiveCount(), 2);
    CHECK(ClassExists());
    first.reset();
    CHECK_EQ(Win32Window::LiveCount(), 1);
    // The class must outlast the first window, because the second still uses it.
    CHECK(ClassExists());
    CHECK(IsWindow(second->GetHandle()));
    second.reset();
    CHECK_EQ(Win32Window::LiveCount(), 0);
    CHECK(!Win32Window::ClassRegistered());
    CHECK(!ClassExists());

    scope = "reopening after the class went";
    // Shows that the class can be registered again once it has been removed.
    auto again = OpenHost(engine);
    CHECK(again->GetHandle() != nullptr);
    again.reset();
    CHECK(!ClassExists());
}

// Looks only in the 040904e4 text table, and gives an empty text when the name is not there. The
// value found points into the block, so it is copied.
std::wstring VersionText(const std::vector<char>& block, const wchar_t* name)
{
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
    if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
        return {};
    return std::wstring(value);
}

#pragma pack(push, 2)
// Packing to 2 bytes makes this 14 bytes, as stored in the resource; default alignment would pad
// it to 16 and shift every entry after the first. Unlike the icon file's entry, it ends in a
// 2-byte id and not a 4-byte offset.
struct IconGroupEntry {
    BYTE width, height, colors, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
struct IconGroupHeader {
    WORD reserved, type, count;
};
#pragma pack(pop)

void ResourcesNameTheProgram()
{
    scope = "version block";
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    // The size is asked for first, because the block has to be allocated before it can be filled.
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    CHECK(size > 0);
    std::vector<char> block(size);
    CHECK(GetFileVersionInfoW(path, 0, size, block.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedLength = 0;
    CHECK(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedLength) && fixed);
    if (fixed) {
        CHECK_EQ(fixed->dwFileVersionMS, DWORD(MAKELONG(0, 1)));
        CHECK_EQ(fixed->dwFileVersionLS, DWORD(MAKELONG(1, 0)));
        CHECK_EQ(fixed->dwProductVersionMS, DWORD(MAKELONG(0, 1)));
        CHECK_EQ(fixed->dwProductVersionLS, DWORD(MAKELONG(1, 0)));
    }
    const std::pair<const wchar_t*, const wchar_t*> texts[] = {
        {L"CompanyName", L"Dunmere / Veltrane"}, {L"FileDescription", L"Kestova"}, {L"FileVersion", L"1.0.0+1"},
        {L"InternalName", L"kestova"},          {L"OriginalFilename", L"kestova.exe"}, {L"ProductName", L"Kestova"},
        {L"ProductVersion", L"1.0.0+1"},
    };
    // The wide name does not fit the narrow detail text, so its length stands for it, such as 16
    // for OriginalFilename.
    for (const auto& [name, expected] : texts)
        Check(VersionText(block, name) == expected, "version text", __FILE__, __LINE__, std::to_string(wcslen(name)));
    CHECK(!VersionText(block, L"LegalCopyright").empty());

    scope = "icon group 101";
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(Win32Window::kIconResource), RT_GROUP_ICON);
    CHECK(found != nullptr);
    if (found) {
        const auto* header = static_cast<const IconGroupHeader*>(LockResource(LoadResource(nullptr, found)));
        CHECK_EQ(header->count, WORD(7));
        // The entries follow the 6-byte header directly.
        const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 1);
        const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
        // Limited by the header's count too, so a smaller group is not read past its end.
        for (int i = 0; i < 7 && i < header->count; ++i) {
            // A width byte of 0 stands for 256, just as make_icons writes it.
            CHECK_EQ(entries[i].width == 0 ? 256 : int(entries[i].width), sizes[i]);
            CHECK_EQ(entries[i].bitCount, WORD(32));
        }
    }
    scope = "manifest";
    CHECK(FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST) != nullptr);
}

}  // namespace

int wmain()
{
    // Must come before the first window is created; otherwise Windows may report scaled
    // coordinates and the pixel checks would not hold.
    SetProcessDPIAware();
    PlacementFollowsTheMonitorDpi();
    HiddenUntilTheFirstFrame();
    TheViewFillsTheClientArea();
    TitleBarFollowsAppsUseLightTheme();
    ArgumentsArriveAsUtf8();
    // This test and the next search by window class, so they rely on earlier tests having
    // destroyed their windows on return.
    ClosingEndsTheLoopWithZero();
    AFailingEngineEndsWithOneAndNoWindow();
    TheClassGoesWithTheLastWindow();
    ResourcesNameTheProgram();
    std::printf("%d checks, %d failed\n", checks, failures);
    // The exit code is 1 for one failure or many; the count is in the summary line.
    return failures == 0 ? 0 : 1;
}
