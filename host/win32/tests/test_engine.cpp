/*
 * Plays the engine's part with real child windows and records on the engine what is done to them.
 * A controller reaches its view by window handle, and the view finds its controller through the
 * window's user data. A redraw request is posted as a message and comes back through the window
 * procedure to the controller, which counts a frame and runs the pending callback. Controllers
 * write to the engine by reference, even in their destructor, so the engine must outlive them.
 */
#include "test_engine.h"

namespace {

constexpr const wchar_t* kViewClass = L"KESTOVA_TEST_ENGINE_VIEW";
constexpr UINT kDrawFrame = WM_APP + 1;

// Where a view lives until the host embeds it.
HWND ParkingWindow()
{
    // Created at the first call and never shown; a WS_CHILD view needs some parent from the start.
    static HWND parking = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
    return parking;
}

class TestController : public EngineViewController {
public:
    TestController(TestEngine& engine, HWND view) : _engine(engine), _view(view)
    {
        SetWindowLongPtrW(_view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~TestController() override
    {
        ++_engine.controllersReleased;
        if (_view) {
            // Cleared first, so a draw message that arrives during DestroyWindow finds no
            // controller.
            SetWindowLongPtrW(_view, GWLP_USERDATA, 0);
            DestroyWindow(_view);
        }
    }

    bool HasEngine() const override { return _engine.failure != TestEngine::Failure::noEngine; }
    // The failure is read at each call, so a test can also set it after creation; the view window
    // still exists and is destroyed as usual.
    HWND ViewWindow() const override { return _engine.failure == TestEngine::Failure::noView ? nullptr : _view; }
    void* PluginRegistrar(const char* name) override
    {
        _engine.registrars.emplace_back(name);
        return this;
    }
    void SetNextFrameCallback(std::function<void()> callback) override { _nextFrame = std::move(callback); }
    // Posted, not sent: the frame is drawn when the message loop gets to it, after the caller has
    // returned.
    void ForceRedraw() override { PostMessageW(_view, kDrawFrame, 0, 0); }
    std::optional<LRESULT> HandleTopLevelWindowProc(HWND, UINT, WPARAM, LPARAM) override
    {
        ++_engine.topLevelMessages;
        return std::nullopt;
    }
    void ReloadSystemFonts() override { ++_engine.fontReloads; }

    void DrawFrame()
    {
        ++_engine.framesDrawn;
        if (_nextFrame) {
            // Each callback runs once. The member is emptied before the call, so a callback that
            // asks for another frame keeps its new request.
            auto callback = std::move(_nextFrame);
            _nextFrame = nullptr;
            callback();
        }
    }

private:
    TestEngine& _engine;
    HWND _view;
    std::function<void()> _nextFrame;
};

LRESULT CALLBACK ViewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == kDrawFrame) {
        if (auto* controller = reinterpret_cast<TestController*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            controller->DrawFrame();
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void RegisterViewClass()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ViewProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kViewClass;
    RegisterClassW(&windowClass);
    registered = true;
}

}  // namespace

std::unique_ptr<EngineViewController> TestEngine::CreateViewController(int width, int height,
                                                                       const EngineProject& project)
{
    // Recorded before the failure check, so the arguments can be read even when no controller is
    // made; the counters change only once the view exists.
    entryArguments = project.entryArguments;
    if (failure == Failure::noController)
        return nullptr;
    RegisterViewClass();
    HWND view = CreateWindowExW(0, kViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height, ParkingWindow(),
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!view)
        return nullptr;
    ++controllersCreated;
    viewWidth = width;
    viewHeight = height;
    lastView = view;
    return std::make_unique<TestController>(*this, view);
}
