#pragma once

#include <windows.h>

// DwmSetWindowAttribute's shape; tests put an observer in its place.
using SetWindowAttributeFunction = HRESULT(WINAPI*)(HWND window, DWORD attribute, LPCVOID value, DWORD size);

// The attribute that turns the window frame dark.
inline constexpr DWORD kDarkModeAttribute = 20;

// The function ApplyTitleBarTheme calls; null restores DwmSetWindowAttribute.
void SetWindowAttributeFunctionForTesting(SetWindowAttributeFunction function);
SetWindowAttributeFunction CurrentSetWindowAttributeFunction();
