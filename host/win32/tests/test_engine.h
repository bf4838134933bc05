#pragma once

#include "engine.h"

#include <string>
#include <vector>

// An engine for the tests: its view is a plain child window that "draws" a frame when asked
// and then reports it. It tells the DPI it is set to, and can be made to fail.
class TestEngine : public Engine {
public:
    enum class Failure { none, noController, noEngine, noView };

    UINT dpi = 96;
    Failure failure = Failure::none;

    // What the host did with it.
    int controllersCreated = 0;
    int controllersReleased = 0;
    int framesDrawn = 0;
    int topLevelMessages = 0;
    int fontReloads = 0;
    int viewWidth = 0;
    int viewHeight = 0;
    std::vector<std::string> registrars;
    std::vector<std::string> entryArguments;
    HWND lastView = nullptr;

    std::unique_ptr<EngineViewController> CreateViewController(int width, int height,
                                                               const EngineProject& project) override;
    UINT GetDpiForMonitor(HMONITOR) override { return dpi; }
    void ResyncOutputStreams() override {}
};
