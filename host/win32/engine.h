#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the host hands the UI engine when it creates it: where the application is, and the
// entry-point arguments. The paths are relative to the program's folder.
struct EngineProject {
    explicit EngineProject(const std::wstring& dataFolder);

    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring applicationLibraryPath;
    // UTF-8 texts; the application ignores them.
    std::vector<std::string> entryArguments;
};

// A running engine with its view, as the host window uses it. Destroying it releases the
// view and shuts the engine down.
class EngineViewController {
public:
    virtual ~EngineViewController() = default;

    virtual bool HasEngine() const = 0;
    // The view's native window; null when there is no view.
    virtual HWND ViewWindow() const = 0;
    // The registrar through which a native service named `name` registers itself.
    virtual void* PluginRegistrar(const char* name) = 0;
    // Runs `callback` once, when the engine has drawn its next frame.
    virtual void SetNextFrameCallback(std::function<void()> callback) = 0;
    virtual void ForceRedraw() = 0;
    // A message of the top-level window, offered to the engine first; a result means the
    // engine answered it.
    virtual std::optional<LRESULT> HandleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam,
                                                            LPARAM lparam) = 0;
    virtual void ReloadSystemFonts() = 0;
};

// The UI engine library, as the host calls it.
class Engine {
public:
    virtual ~Engine() = default;

    // Creates the view of width by height physical pixels and runs the engine; null on failure.
    virtual std::unique_ptr<EngineViewController> CreateViewController(int width, int height,
                                                                       const EngineProject& project) = 0;
    virtual UINT GetDpiForMonitor(HMONITOR monitor) = 0;
    // After the process's standard streams changed.
    virtual void ResyncOutputStreams() = 0;
};

// The engine this program is built with.
std::unique_ptr<Engine> CreateDefaultEngine();
