#pragma once

#include <windows.h>

#include <functional>
#include <string>

// The host's top-level window: registers its window class once per process, opens scaled
// for the DPI of the monitor it opens on, follows the system's light or dark setting in
// its title bar, keeps an embedded child window filling its client area, and can end the
// message loop when it is destroyed.
class Win32Window {
public:
    struct Point {
        unsigned int x;
        unsigned int y;
    };
    struct Size {
        unsigned int width;
        unsigned int height;
    };
    // The DPI of a monitor (the engine tells it).
    using MonitorDpi = std::function<UINT(HMONITOR)>;

    static constexpr const wchar_t* kClassName = L"HOST_RUNNER_WIN32_WINDOW";
    static constexpr int kIconResource = 101;

    explicit Win32Window(MonitorDpi monitorDpi);
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Opens the window, hidden; origin and size in logical pixels. False when the window,
    // or what AfterOpen builds in it, could not be created.
    bool Open(const std::wstring& title, const Point& origin, const Size& size);
    // Lets the subclass clean up, destroys the window, and unregisters the class once no
    // window object is alive.
    void Close();
    void SetQuitOnClose(bool quitOnClose) { _quitOnClose = quitOnClose; }
    void EmbedChild(HWND child);
    RECT ClientArea() const;
    // Shows the window; whether it was visible before.
    bool Reveal();
    HWND GetHandle() const { return _window; }

    // Sets the title bar's dark mode from "AppsUseLightTheme" (a 32-bit value only).
    static void ApplyTitleBarTheme(HWND window);

    // Process-wide state, for tests.
    static int LiveCount() { return _liveCount; }
    static bool ClassRegistered() { return _classRegistered; }

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    virtual bool AfterOpen() { return true; }
    virtual void BeforeClose() {}

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;

private:
    static void RegisterWindowClass();

    MonitorDpi _monitorDpi;
    HWND _window = nullptr;
    HWND _child = nullptr;
    bool _quitOnClose = false;

    static int _liveCount;
    static bool _classRegistered;
};
