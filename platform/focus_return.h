#pragma once

class QDialog;

// Once `dialog` closes, the window that was active when this was called (or, when none
// was, the dialog's own parent window) is made active again and the keyboard focus goes
// back to the control that held it, if that control can still take it. The program does
// this itself rather than leave it to a window manager, which may activate another
// window or none at all; a screen reader then says where the user is. Call it right
// before the dialog is shown. A dialog without a parent widget is also made to stand in
// front of that window.
void ReturnFocusWhenClosed(QDialog &dialog);
