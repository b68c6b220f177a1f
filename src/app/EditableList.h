#pragma once
// Editable drop-down lists whose text is exactly what the user left in them. Qt's default completer
// completes inline ("maxhp" becomes "maxhp_mod" before the click) and, when focus leaves, swaps the
// text for a list item that differs only in letter case ("counselor" becomes "Counselor"); a command
// typed from such a list would not be the one the game master wrote.
class QComboBox;

namespace qmk {

void KeepTypedText(QComboBox* list);

}  // namespace qmk
