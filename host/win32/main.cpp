/*
 * Creates the engine, which outlives the whole run, and returns RunHost's result as the exit code.
 */
#include "engine.h"
#include "run_host.h"

#include <windows.h>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    std::unique_ptr<Engine> engine = CreateDefaultEngine();
    // The full line is passed because GetCommandLineArguments drops the first element as the
    // program's name.
    return RunHost(*engine, GetCommandLineW());
}
