#pragma once
// Dialog templates only the Windows tests carry, in shapes the program's
// own templates do not have.

#define IDD_TEST_MENU_ORDINAL 9001
#define IDD_TEST_NAMED_CLASS_AND_MENU 9002
#define IDD_TEST_NO_CAPTION 9003
