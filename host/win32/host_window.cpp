/*
 * Ties the engine's controller to the life of a top-level window. Once the base class has opened
 * the window, the controller is created at the client size, services are registered, the view is
 * embedded and the window waits for a frame to be revealed. Messages go to the controller while
 * there is one, and closing releases it before the base class does its part.
 */
#include "host_window.h"

namespace {

void RegisterNothing(void*) {}

}  // namespace

std::vector<NativeService> DefaultNativeServices()
{
    return {{"NativeFileSelector", &RegisterNothing}, {"NativePrinting", &RegisterNothing}};
}

// The base class is built before the members, so the DPI lambda captures the parameter and not
// `_engine`. The engine must outlive the window.
HostWindow::HostWindow(Engine& engine, const EngineProject& project, std::vector<NativeService> services)
    : Win32Window([&engine](HMONITOR monitor) { return engine.GetDpiForMonitor(monitor); }),
      _engine(engine),
      _project(project),
      _services(std::move(services))
{
}

HostWindow::~HostWindow()
{
    _controller.reset();
}

bool HostWindow::AfterOpen()
{
    if (!Win32Window::AfterOpen())
        return false;
    const RECT frame = ClientArea();
    // Releases an earlier controller before the new one is made; assignment alone would do so only
    // afterwards.
    _controller.reset();
    _controller = _engine.CreateViewController(frame.right - frame.left, frame.bottom - frame.top, _project);
    // No controller at all is a failure like one without engine or view.
    if (!_controller || !_controller->HasEngine() || !_controller->ViewWindow())
        return false;
    RegisterNativeServices();
    EmbedChild(_controller->ViewWindow());
    _controller->SetNextFrameCallback([this] { Reveal(); });
    // The first frame may have been drawn before the callback was set.
    _controller->ForceRedraw();
    return true;
}

void HostWindow::RegisterNativeServices()
{
    for (const NativeService& service : _services)
        service.registerWith(_controller->PluginRegistrar(service.registrationName));
}

void HostWindow::BeforeClose()
{
    _controller.reset();
    Win32Window::BeforeClose();
}

LRESULT HostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    // Messages can arrive before the controller exists or after it is released, so it is tested
    // each time.
    if (_controller) {
        if (const std::optional<LRESULT> result = _controller->HandleTopLevelWindowProc(window, message, wparam, lparam))
            return *result;
    }
    // Reached only when the engine gave no result; the base class still gets the message
    // afterwards.
    if (message == WM_FONTCHANGE && _controller)
        _controller->ReloadSystemFonts();
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}
