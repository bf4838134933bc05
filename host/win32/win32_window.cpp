/*
 * Runs a top-level window whose messages are routed to a C++ object. Opening passes the object's
 * pointer through window creation; the window procedure stores it in the window's user data and
 * from then on hands messages to the virtual handler. Closing can start from the object or from
 * the window's own destruction, and both ways meet in the same method. All objects share one
 * window class, and a count of live objects decides when it is unregistered.
 */
#include "win32_window.h"

#include "title_bar_theme.h"

int Win32Window::_liveCount = 0;
bool Win32Window::_classRegistered = false;

namespace {

constexpr const wchar_t* kPersonalizeKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

int Scaled(unsigned int value, double scale)
{
    // Truncates toward zero: 10 at a scale of 1.25 gives 12.
    return static_cast<int>(value * scale);
}

// Scales the frame for the monitor's DPI where the system offers it (Windows 10 1607 on).
void EnableFrameDpiScaling(HWND window)
{
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32)
        return;
    using EnableNonClientDpiScaling = BOOL(WINAPI*)(HWND);
    // Looked up at run time, so the program still starts on systems whose User32 lacks the
    // function.
    auto enable = reinterpret_cast<EnableNonClientDpiScaling>(
        reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable)
        enable(window);
    FreeLibrary(user32);
}

}  // namespace

Win32Window::Win32Window(MonitorDpi monitorDpi) : _monitorDpi(std::move(monitorDpi))
{
    ++_liveCount;
}

Win32Window::~Win32Window()
{
    // Counted down before Close, so that the last object sees zero there and unregisters the
    // class. The subclass part is already gone at this point, so Close reaches the empty
    // BeforeClose of this class; a subclass that needs its own cleanup must call Close from its
    // own destructor.
    --_liveCount;
    Close();
}

void Win32Window::RegisterWindowClass()
{
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(kIconResource));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
    _classRegistered = true;
}

bool Win32Window::Open(const std::wstring& title, const Point& origin, const Size& size)
{
    // Opening again replaces the earlier window.
    Close();
    if (!_classRegistered)
        RegisterWindowClass();

    const POINT target{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    // 96 DPI is a scale of 1. At 144 DPI the scale is 1.5, so a size of 1280 by 720 opens as 1920
    // by 1080 pixels.
    const UINT dpi = _monitorDpi ? _monitorDpi(monitor) : 96;
    const double scale = dpi / 96.0;

    // The last argument comes back as lpCreateParams in WM_NCCREATE, which sets _window before
    // this call returns.
    HWND window = CreateWindowExW(0, kClassName, title.c_str(), WS_OVERLAPPEDWINDOW, Scaled(origin.x, scale),
                                  Scaled(origin.y, scale), Scaled(size.width, scale), Scaled(size.height, scale),
                                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    ApplyTitleBarTheme(window);
    // When AfterOpen fails, the window itself stays until Close or the destructor.
    return AfterOpen();
}

void Win32Window::Close()
{
    // DestroyWindow sends WM_DESTROY before it returns, and that handler calls Close again.
    // BeforeClose therefore runs twice for one close, and also when no window was ever opened, so
    // overrides must tolerate repeated calls.
    BeforeClose();
    if (_window) {
        HWND window = _window;
        DestroyWindow(window);
        _window = nullptr;
    }
    // Also while the window is being destroyed (when the class cannot go yet); the call
    // after DestroyWindow then removes it.
    if (_liveCount == 0) {
        UnregisterClassW(kClassName, nullptr);
        _classRegistered = false;
    }
}

void Win32Window::EmbedChild(HWND child)
{
    _child = child;
    SetParent(child, _window);
    const RECT frame = ClientArea();
    // Sized here at once, because WM_SIZE fits the child only at the next resize.
    MoveWindow(child, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(child);
}

RECT Win32Window::ClientArea() const
{
    RECT frame{};
    GetClientRect(_window, &frame);
    return frame;
}

bool Win32Window::Reveal()
{
    return ShowWindow(_window, SW_SHOWNORMAL) != 0;
}

void Win32Window::ApplyTitleBarTheme(HWND window)
{
    DWORD light = 0;
    DWORD size = sizeof(light);
    // Only a REG_DWORD is read; a value of any other type changes nothing.
    const LSTATUS read = RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", RRF_RT_REG_DWORD,
                                      nullptr, &light, &size);
    if (read != ERROR_SUCCESS)
        return;
    // A stored 0 turns the dark frame on and any other number turns it off; a failed read has
    // already returned and leaves the frame as it was.
    const BOOL dark = light == 0 ? TRUE : FALSE;
    CurrentSetWindowAttributeFunction()(window, kDarkModeAttribute, &dark, sizeof(dark));
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        EnableFrameDpiScaling(window);
        // Set this early because messages handled during creation, such as WM_SIZE, may already
        // need the handle.
        if (auto* self = static_cast<Win32Window*>(create->lpCreateParams))
            self->_window = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages arrive before WM_NCCREATE, when no object is stored yet.
    if (!self)
        return DefWindowProcW(window, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
        // The object may outlive its window; nothing more reaches it from here.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return DefWindowProcW(window, message, wparam, lparam);
    }
    return self->HandleMessage(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    switch (message) {
    case WM_DESTROY:
        // Forgotten first, so that the nested Close does not call DestroyWindow on a window
        // already being destroyed.
        _window = nullptr;
        Close();
        if (_quitOnClose)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        // Windows proposes a rectangle that suits the new DPI. Taking it changes the size, and the
        // WM_SIZE that follows refits the child.
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        if (_child) {
            const RECT frame = ClientArea();
            MoveWindow(_child, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
        }
        return 0;
    case WM_ACTIVATE:
        if (_child)
            SetFocus(_child);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        ApplyTitleBarTheme(window);
        return 0;
    }
    // The window's own handle may already be forgotten while it is being destroyed.
    return DefWindowProcW(_window ? _window : window, message, wparam, lparam);
}
