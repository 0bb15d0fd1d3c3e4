#pragma once

namespace quorbel {

// Makes Qt give a screen reader this program's view of its windows and controls: a window as a frame (a dialog
// for one framed as a dialog) named by its caption, a line as a separator, a panel or picture box as
// AccessibleClickableControl describes, a classic button as AccessibleClassicButton does. Installs once however often
// it is called; the window and control constructors call it.
void installAccessibleInterfaces();

} // namespace quorbel
