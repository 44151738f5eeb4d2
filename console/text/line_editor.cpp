/*
 * Keeps the text of a typed line and changes it by a key's meaning, not its code, reporting how
 * many characters went so that the caller can erase as many.
 */
#include "console/text/line_editor.h"

LineEdit LineEditor::apply(int key, KeyMeaning meaning, std::size_t& removed) {
    removed = 0;
    switch (meaning) {
    case KeyMeaning::Interrupt: return LineEdit::Interrupt;
    case KeyMeaning::EraseBack:
        if (text_.empty()) return LineEdit::Ignored;
        text_.pop_back();
        removed = 1;
        return LineEdit::Removed;
    case KeyMeaning::EraseLine:
        if (text_.empty()) return LineEdit::Ignored;
        removed = text_.size();
        text_.clear();
        return LineEdit::Removed;
    case KeyMeaning::Character:
        // With 126 characters held, the next is dropped, while erasing still works.
        if (text_.size() >= LINE_LENGTH) return LineEdit::Ignored;
        text_ += static_cast<char>(key);
        return LineEdit::Kept;
    default: return LineEdit::Ignored;  // line ends are the console's to see
    }
}
