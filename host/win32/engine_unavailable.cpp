#include "engine.h"

#include <cstdio>

namespace {

// This build carries no UI engine library: every view fails, so the program ends with
// exit code 1 without showing a window.
class UnavailableEngine : public Engine {
public:
    std::unique_ptr<EngineViewController> CreateViewController(int, int, const EngineProject&) override
    {
        std::fputs("Kestova: the UI engine is not part of this build; no view can be created.\n", stderr);
        std::fflush(stderr);
        return nullptr;
    }
    UINT GetDpiForMonitor(HMONITOR) override { return 96; }
    void ResyncOutputStreams() override {}
};

}  // namespace

std::unique_ptr<Engine> CreateDefaultEngine()
{
    return std::make_unique<UnavailableEngine>();
}
