/*
 * Derives the engine's paths by appending fixed names to the data folder, so L"data" gives
 * data\assets; the entry arguments start empty.
 */
#include "engine.h"

EngineProject::EngineProject(const std::wstring& dataFolder)
    : assetsPath(dataFolder + L"\\assets"),
      icuDataPath(dataFolder + L"\\icudtl.dat"),
      applicationLibraryPath(dataFolder + L"\\app.so")
{
}
