#pragma once
// The header fields of a dialog template resource, plain or extended.

#include "Win32.h"

struct DialogTemplateHeader {
    DWORD style;
    DWORD exStyle;
    int itemCount;
    short x, y, cx, cy;
    bool extended;
    // The caption as the template holds it, in UTF-16; it points into the
    // loaded resource and lives as long as the module.
    const wchar_t* caption;
};

bool ReadDialogTemplateHeader(HINSTANCE instance, UINT nIDTemplate, DialogTemplateHeader* header);
