/*
 * Chooses which function sets window attributes: the replacement kept in one process-wide pointer,
 * or DwmSetWindowAttribute while that is null.
 */
#include "title_bar_theme.h"

#include <dwmapi.h>

namespace {

SetWindowAttributeFunction replacement = nullptr;

}  // namespace

void SetWindowAttributeFunctionForTesting(SetWindowAttributeFunction function)
{
    replacement = function;
}

SetWindowAttributeFunction CurrentSetWindowAttributeFunction()
{
    return replacement ? replacement : &DwmSetWindowAttribute;
}
