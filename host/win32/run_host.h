#pragma once

class Engine;

// The host program's start and message loop: console, COM, the engine's project, the
// entry-point arguments, the main window and the loop. 0 when the window was opened and
// closed; 1 when it (or the engine, or its view) could not be created.
int RunHost(Engine& engine, const wchar_t* commandLine);
