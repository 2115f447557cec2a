// The combo box: a drop-down list of texts with one current selection.
#pragma once

// Styles
#define CBS_DROPDOWNLIST 0x0003
#define CBS_SORT 0x0100

// Messages
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_ADDSTRING 0x0143
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_SETCURSEL 0x014E

// Answers
#define CB_OKAY 0
#define CB_ERR (-1)

// Notifications (high word of WM_COMMAND's wParam)
#define CBN_SELCHANGE 1
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8

// The stand-in's class name for combo boxes; registered with the other standard controls.
#define WC_COMBOBOXA "ComboBox"

// ---- Our API: a user's choice in a combo box (tests and minihost) ----
// Each opens the list (CBN_DROPDOWN), then closes it (CBN_CLOSEUP), sending WM_COMMAND to the
// parent with the box's id and window; the action hook runs first and the pump after, as for
// every simulated action.
// Chooses item index; CBN_SELCHANGE goes between the two only when the selection changes.
// FALSE, with nothing sent, for an index outside the items or a window that is no combo box.
BOOL Win32ChooseComboItem(HWND combo, int index);
// Opens and closes the list without a choice.
BOOL Win32OpenCloseCombo(HWND combo);
