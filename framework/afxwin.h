#pragma once
// The framework in one include.

#include "AfxString.h"
#include "DataExchange.h"
#include "Dpi.h"
#include "Dialog.h"
#include "DropList.h"
#include "ExactText.h"
#include "File.h"
#include "FolderBrowser.h"
#include "Gdi.h"
#include "Menu.h"
#include "MessageBox.h"
#include "Static.h"
#include "ToolTipCtrl.h"
#include "WideString.h"
#include "WinApp.h"
#include "Wnd.h"
