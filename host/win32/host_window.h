#pragma once

#include "engine.h"
#include "win32_window.h"

#include <memory>
#include <vector>

// A native service the application reaches through the engine, registered by its name.
struct NativeService {
    const char* registrationName;
    void (*registerWith)(void* registrar);
};

// The native file selector (the picture picker's dialog) and the printing and sharing
// service, in that order. They are libraries outside this program.
std::vector<NativeService> DefaultNativeServices();

// The top-level window with the engine's view inside: starts the engine when the window
// exists, embeds its view, shows the window at the engine's first frame and lets the engine
// see every window message first.
class HostWindow : public Win32Window {
public:
    HostWindow(Engine& engine, const EngineProject& project,
               std::vector<NativeService> services = DefaultNativeServices());
    ~HostWindow() override;

    EngineViewController* Controller() const { return _controller.get(); }

protected:
    bool AfterOpen() override;
    void BeforeClose() override;
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;

private:
    void RegisterNativeServices();

    Engine& _engine;
    EngineProject _project;
    std::vector<NativeService> _services;
    std::unique_ptr<EngineViewController> _controller;
};
