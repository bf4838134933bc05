#include "run_host.h"

#include "engine.h"
#include "entry_arguments.h"
#include "host_window.h"

#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <io.h>
#include <iostream>

namespace {

// Only when no parent console can be attached and a debugger is present.
void PrepareConsole(Engine& engine)
{
    if (AttachConsole(ATTACH_PARENT_PROCESS) || !IsDebuggerPresent())
        return;
    if (!AllocConsole())
        return;
    FILE* unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stdout) != 0)
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&unused, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    engine.ResyncOutputStreams();
}

}  // namespace

int RunHost(Engine& engine, const wchar_t* commandLine)
{
    PrepareConsole(engine);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineProject project(L"data");
    project.entryArguments = GetCommandLineArguments(commandLine);

    HostWindow window(engine, project);
    if (!window.Open(L"Kestova", {10, 10}, {1280, 720})) {
        // The hidden window, if any, goes with the object; COM stays as it is.
        window.Close();
        return 1;
    }
    window.SetQuitOnClose(true);

    MSG message;
    // GetMessageW gives -1 on an error; that ends the loop too instead of spinning on it.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CoUninitialize();
    window.Close();
    return 0;
}
