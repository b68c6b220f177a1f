#include "EditableList.h"

#include <QComboBox>

namespace qmk {

void KeepTypedText(QComboBox* list) {
    // Without a completer nothing completes inline, and the list's own match on leaving the edit is
    // case-sensitive, so it can only pick an item whose text is already exactly the typed one.
    list->setCompleter(nullptr);
}

}  // namespace qmk
